/*
 * Hands out numbers through Register, which both public registration functions share, and turns
 * them back into names. One mutex guards the map and the list, which grow together, so a name's
 * place in the list gives its number.
 */
#include "platform/RegisteredNames.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
constexpr UINT FirstNumber = 0xC000;
constexpr UINT LastNumber = 0xFFFF;

struct NameTable
{
    std::mutex mutex;
    std::map<std::wstring, UINT> numbersByKey;
    // The name of FirstNumber + i, in the spelling of its first registration.
    std::vector<CString> names;
};

NameTable& Table()
{
    static NameTable table;
    return table;
}

UINT Register(LPCWSTR name)
{
    if (name == nullptr || name[0] == L'\0')
        return 0;
    CString key(name);
    key.MakeUpper();
    NameTable& table = Table();
    std::lock_guard lock(table.mutex);
    // Looked up by the upper-case key, so "Abc" and "ABC" share a number.
    const auto found = table.numbersByKey.find(key.str());
    if (found != table.numbersByKey.end())
        return found->second;
    // The first name gets 0xC000, the second 0xC001. The limit is checked before either container
    // changes.
    const UINT number = FirstNumber + static_cast<UINT>(table.names.size());
    if (number > LastNumber)
        return 0;
    table.numbersByKey.emplace(key.str(), number);
    table.names.emplace_back(name);
    return number;
}
} // namespace

UINT RegisterClipboardFormatW(LPCWSTR name)
{
    return Register(name);
}

UINT RegisterWindowMessageW(LPCWSTR name)
{
    return Register(name);
}

CString GetRegisteredName(UINT number)
{
    NameTable& table = Table();
    std::lock_guard lock(table.mutex);
    // The lower bound is tested first, as the unsigned subtraction would wrap below it.
    if (number < FirstNumber || number - FirstNumber >= table.names.size())
        return CString();
    return table.names[number - FirstNumber];
}
