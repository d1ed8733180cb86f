#pragma once
// The program's string-table texts. LoadResString reads the one installed table:
// the built-in German table, until the shell installs a language module's table.

#include "platform/CString.h"

#include <memory>

class IStringTable
{
public:
    virtual ~IStringTable() = default;
    // FALSE when the table holds no entry of that id.
    virtual BOOL Lookup(UINT id, CString& text) const = 0;
};

// The text of the entry; the empty text when there is none.
CString LoadResString(UINT id);
// Installs the table that LoadResString reads; null installs the built-in table again.
void SetStringTable(std::shared_ptr<const IStringTable> table);
std::shared_ptr<const IStringTable> GetStringTable();
// Lets the id form of AfxMessageBox show string-table texts.
void ConnectMessageBoxToStringTable();

// Whether the German texts are loaded: entry 19077 reads "Datumsformat".
BOOL IsGermanLanguage();

// Installs a table for its lifetime and then puts the previous one back.
class ScopedStringTable
{
public:
    explicit ScopedStringTable(std::shared_ptr<const IStringTable> table);
    ~ScopedStringTable();
    ScopedStringTable(const ScopedStringTable&) = delete;
    ScopedStringTable& operator=(const ScopedStringTable&) = delete;

private:
    std::shared_ptr<const IStringTable> m_previous;
};
