/*
 * Finds resource bytes by type and id in a chosen table. FindResourceData takes the module it is
 * given, else the current one, which is the program's own until another is set. One table is
 * searched per call.
 */
#include "platform/Resources.h"

#include <atomic>

namespace
{
// Folds only a to z, independent of the locale; a null type counts as the empty name.
std::wstring TypeKey(LPCWSTR type)
{
    std::wstring key = type ? type : L"";
    for (wchar_t& ch : key)
        if (ch >= L'a' && ch <= L'z')
            ch = static_cast<wchar_t>(ch - L'a' + L'A');
    return key;
}

std::atomic<const ResourceModule*> g_currentModule{nullptr};
} // namespace

void ResourceModule::Add(LPCWSTR type, UINT id, std::span<const BYTE> bytes)
{
    m_entries[{TypeKey(type), id}] = bytes;
}

std::span<const BYTE> ResourceModule::Find(LPCWSTR type, UINT id) const
{
    auto it = m_entries.find({TypeKey(type), id});
    return it == m_entries.end() ? std::span<const BYTE>() : it->second;
}

const ResourceModule& ProgramResourceModule()
{
    // Filled once, on first use; C++ makes other threads wait until the table is complete.
    static const ResourceModule module = []
    {
        ResourceModule m;
        for (const EmbeddedResource& entry : EmbeddedResources())
            m.Add(entry.type, entry.id, {entry.data, entry.size});
        return m;
    }();
    return module;
}

const ResourceModule& CurrentResourceModule()
{
    const ResourceModule* module = g_currentModule.load();
    return module ? *module : ProgramResourceModule();
}

void SetCurrentResourceModule(const ResourceModule* module)
{
    // Only the pointer is kept; the caller still owns the module.
    g_currentModule.store(module);
}

std::span<const BYTE> FindResourceData(LPCWSTR type, UINT id, const ResourceModule* module)
{
    return (module ? *module : CurrentResourceModule()).Find(type, id);
}
