/*
 * Turns the UTF-8 text of a string table into a map from id to text and answers lookups from such
 * a map. The parser goes line by line and gives each line that is neither empty nor a comment to
 * ParseEntry, which checks the id, decodes the rest and lets Unescape resolve the escapes. A bad
 * line does not stop the run; its number is collected beside the good entries.
 */
#include "foundation/text/stringtables/StringTableFile.h"

#include "foundation/text/encodings/Utf8Codec.h"

#include <sstream>

namespace
{
bool Unescape(const std::wstring& escaped, CString& text)
{
    std::wstring out;
    for (size_t i = 0; i < escaped.size(); ++i)
    {
        if (escaped[i] != L'\\')
        {
            out += escaped[i];
            continue;
        }
        if (i + 1 >= escaped.size())
            return false;
        // The escaped character is consumed with its backslash, so two backslashes and an n give
        // one backslash and an n, not a line feed.
        const wchar_t next = escaped[++i];
        if (next == L'n')
            out += L'\n';
        else if (next == L't')
            out += L'\t';
        else if (next == L'\\')
            out += L'\\';
        else
            return false;
    }
    text = CString(std::move(out));
    return true;
}

bool ParseEntry(const std::string& line, UINT& id, CString& text)
{
    const size_t tab = line.find('\t');
    // Ten digits are enough for the highest id, 4294967295, and keep the sum below far from
    // overflowing.
    if (tab == 0 || tab == std::string::npos || tab > 10)
        return false;
    unsigned long long number = 0;
    for (size_t i = 0; i < tab; ++i)
    {
        if (line[i] < '0' || line[i] > '9')
            return false;
        number = number * 10 + static_cast<unsigned>(line[i] - '0');
    }
    // Ten digits can still be too many: 4294967296 stops here.
    if (number > 0xFFFFFFFFull)
        return false;
    std::wstring escaped;
    if (!DecodeUtf8(line.substr(tab + 1), escaped))
        return false;
    id = static_cast<UINT>(number);
    return Unescape(escaped, text);
}
} // namespace

ParsedStringTable ParseStringTableText(const std::string& utf8)
{
    ParsedStringTable table;
    std::istringstream in(utf8);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The mark goes before the tests below, which would otherwise miss a "#" or digit behind
        // it.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (line.empty() || line[0] == '#')
            continue;
        UINT id = 0;
        CString text;
        // emplace keeps the entry already there, so the first text of a repeated id wins.
        if (!ParseEntry(line, id, text) || !table.entries.emplace(id, text).second)
            table.badLines.push_back(lineNumber);
    }
    return table;
}

BOOL CMapStringTable::Lookup(UINT id, CString& text) const
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return FALSE;
    text = found->second;
    return TRUE;
}
