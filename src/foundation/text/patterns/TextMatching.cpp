/*
 * Compares texts, without regard to case unless StartsWith is told otherwise: a wildcard score, a
 * prefix test and a substring test. MatchStr cuts the pattern at its stars, finds the pieces in
 * the text from left to right, and rates how tightly they sit.
 */
#include "foundation/text/patterns/TextMatching.h"

#include "foundation/text/casing/CaseConversion.h"

#include <string>
#include <vector>

double MatchStr(CString text, CString pattern)
{
    const std::wstring t = LowString(text).str();
    const std::wstring p = LowString(pattern).str();
    if (p.empty())
        return t.empty() ? 1.0 : 0.0;
    size_t literals = 0;
    for (wchar_t ch : p)
        if (ch != L'*')
            ++literals;
    // Stars alone match any text, the empty one too. Past this point there is at least one piece,
    // so the divisor at the end is above zero.
    if (literals == 0)
        return 1.0;
    if (t.empty())
        return 0.0;

    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= p.size())
    {
        const size_t star = p.find(L'*', start);
        const size_t end = star == std::wstring::npos ? p.size() : star;
        // Neighbouring stars leave an empty piece, which is dropped: "a**c" gives "a" and "c".
        if (end > start)
            parts.push_back(p.substr(start, end - start));
        if (star == std::wstring::npos)
            break;
        start = star + 1;
    }

    const bool openStart = p.front() == L'*';
    const bool openEnd = p.back() == L'*';
    size_t position = 0;
    size_t firstMatch = 0;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const size_t found = t.find(parts[i], position);
        if (found == std::wstring::npos)
            return 0.0;
        if (i == 0)
        {
            if (!openStart && found != 0)
                return 0.0;
            firstMatch = found;
        }
        position = found + parts[i].size();
    }
    if (!openEnd && position != t.size())
        return 0.0;
    // With both ends fixed, gaps cost nothing: "axbyc" against "a*c" scores 1, not 2/5.
    if (!openStart && !openEnd)
        return 1.0;
    // Pieces never overlap, so the score is at most 1: "xaycz" against "*a*c*" gives 2 / (4 - 1).
    return static_cast<double>(literals) / static_cast<double>(position - firstMatch);
}

bool StartsWith(CString text, CString prefix, bool ignoreCase)
{
    if (ignoreCase)
    {
        ToUpper(text);
        ToUpper(prefix);
    }
    if (text.GetLength() < prefix.GetLength())
        return false;
    return text.str().compare(0, prefix.str().size(), prefix.str()) == 0;
}

bool ContainsNoCase(CString text, CString part)
{
    ToUpper(text);
    ToUpper(part);
    // An empty part is found at position 0, so the answer is then true.
    return text.str().find(part.str()) != std::wstring::npos;
}
