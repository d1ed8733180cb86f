#include "panes/SearchWords.h"

#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/splitting/SplitTexts.h"

namespace
{
// Long enough that no search text is ever cut.
constexpr int SearchWordBound = 32000;
} // namespace

void SplitSearchWords(const CString& text, CStringArray& words)
{
    words.RemoveAll();
    CString upper = text;
    ToUpper(upper);
    StringToStringArray(upper, &words, ' ', SearchWordBound);
}
