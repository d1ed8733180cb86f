#pragma once
// The resource text format of string tables: UTF-8, one entry per line, the decimal
// id, a tab, then the text with the escapes \n, \t and \\. Lines beginning with "#"
// and empty lines are skipped.

#include "foundation/text/stringtables/StringTable.h"

#include <map>
#include <string>
#include <vector>

struct ParsedStringTable
{
    std::map<UINT, CString> entries;
    std::vector<int> badLines; // 1-based numbers of lines that are no entry, or repeat an id
};

ParsedStringTable ParseStringTableText(const std::string& utf8);

class CMapStringTable : public IStringTable
{
public:
    CMapStringTable() = default;
    explicit CMapStringTable(std::map<UINT, CString> entries) : m_entries(std::move(entries)) {}
    BOOL Lookup(UINT id, CString& text) const override;

private:
    std::map<UINT, CString> m_entries;
};
