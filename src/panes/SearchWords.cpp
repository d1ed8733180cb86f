#include "panes/SearchWords.h"

#include "foundation/text/splitting/SplitTexts.h"

namespace
{
// Long enough that no search text is ever cut.
constexpr int SearchWordBound = 32000;
} // namespace

CString UpperCaseAsciiLetters(const CString& text)
{
    CString upper = text;
    for (int i = 0; i < upper.GetLength(); ++i)
    {
        const wchar_t c = upper[i];
        if (c >= L'a' && c <= L'z')
            upper.SetAt(i, static_cast<wchar_t>(c - L'a' + L'A'));
    }
    return upper;
}

void SplitSearchWords(const CString& text, CStringArray& words)
{
    words.RemoveAll();
    StringToStringArray(UpperCaseAsciiLetters(text), &words, ' ', SearchWordBound);
}
