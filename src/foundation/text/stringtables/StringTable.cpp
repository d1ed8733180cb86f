/*
 * Keeps one program-wide string table behind a mutex, with the built-in table standing in while
 * none is set; text lookups and the message box resolver go through it.
 */
#include "foundation/text/stringtables/StringTable.h"

#include "foundation/text/stringtables/BuiltInStringTable.h"
#include "platform/MessageBox.h"

#include <mutex>

namespace
{
std::mutex g_mutex;
std::shared_ptr<const IStringTable> g_table;
} // namespace

std::shared_ptr<const IStringTable> GetStringTable()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_table)
            return g_table;
    }
    // Reached with the lock released, so parsing the built-in table holds up no other caller.
    return BuiltInStringTable();
}

void SetStringTable(std::shared_ptr<const IStringTable> table)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_table = std::move(table);
}

CString LoadResString(UINT id)
{
    CString text;
    if (!GetStringTable()->Lookup(id, text))
        return CString();
    return text;
}

void ConnectMessageBoxToStringTable()
{
    SetMessageBoxStringResolver([](UINT id) { return LoadResString(id); });
}

BOOL IsGermanLanguage()
{
    // The language is told by this one text of the current table.
    return LoadResString(19077) == L"Datumsformat";
}

ScopedStringTable::ScopedStringTable(std::shared_ptr<const IStringTable> table)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // May be null, which brings the built-in table back later. Nested scopes must end in reverse
    // order.
    m_previous = g_table;
    g_table = std::move(table);
}

ScopedStringTable::~ScopedStringTable()
{
    SetStringTable(std::move(m_previous));
}
