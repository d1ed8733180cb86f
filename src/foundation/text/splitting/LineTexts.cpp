/*
 * Reworks multi-line texts: OnlyOnce and SortMultilineText cut the text into lines and put it
 * together again, while Shift and TrimLeftSpace replace within the whole text.
 */
#include "foundation/text/splitting/LineTexts.h"

#include "foundation/text/splitting/SplitTexts.h"
#include "platform/Arrays.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace
{
constexpr int kNoWrap = 32000;

std::vector<CString> SplitLines(CString text)
{
    // Without this, "a\r\n" and "a\n" would give different lines and OnlyOnce would keep both.
    text.Remove(L'\r');
    CStringArray lines;
    // A text that ends in "\n" yields an empty last line.
    StringToStringArray(text, &lines, '\n', kNoWrap);
    std::vector<CString> result;
    result.reserve(static_cast<size_t>(lines.GetSize()));
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        result.push_back(lines[i]);
    return result;
}
} // namespace

CString OnlyOnce(CString text)
{
    CString result;
    if (text.IsEmpty())
        return result;
    std::unordered_set<CString> seen;
    // The set only tells whether a line is new; the order comes from walking the lines.
    for (const CString& line : SplitLines(text))
        if (seen.insert(line).second)
            result += line + L'\n';
    return result;
}

CString SortMultilineText(CString text, bool ascending)
{
    CString result;
    if (text.IsEmpty())
        return result;
    std::vector<CString> lines = SplitLines(text);
    if (ascending)
        std::sort(lines.begin(), lines.end());
    else
        std::sort(lines.begin(), lines.end(), std::greater<CString>());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (i > 0)
            result += L'\n';
        result += lines[i];
    }
    return result;
}

CString Shift(CString text)
{
    const CString indent(L"  ");
    if (text.Find(L'\r') >= 0)
        text.Replace(L"\r\n", L"\r\n  ");
    else
        text.Replace(L"\n", L"\n  ");
    text = indent + text;
    // After a final line end the replacement leaves two blanks with no line behind them; they are
    // cut here, and an empty text comes back empty.
    if (text.Right(indent.GetLength()) == indent)
        text.Truncate(text.GetLength() - indent.GetLength());
    return text;
}

CString TrimLeftSpace(CString text)
{
    // One pass takes one blank from each line end, so "a    \n" needs four.
    while (text.Find(L" \n") >= 0)
        text.Replace(L" \n", L"\n");
    while (text.Find(L" \r") >= 0)
        text.Replace(L" \r", L"\r");
    return text;
}
