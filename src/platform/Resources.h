#pragma once
// The program's resource table: byte blocks found by resource type and numeric id.
// The files under resources/ are compiled in as the program's own module; a language
// module can later be made current so that its entries are found first.

#include "platform/WinTypes.h"

#include <map>
#include <span>
#include <string>
#include <utility>

// One entry compiled in from a file under resources/.
struct EmbeddedResource
{
    const wchar_t* type;
    UINT id;
    const BYTE* data;
    size_t size;
};

// The compiled-in entries; defined by the source generated from resources/.
std::span<const EmbeddedResource> EmbeddedResources();

// One table of resources. Type names compare without regard to case (A-Z), as
// resource types always have; the bytes are not copied and must outlive the table.
class ResourceModule
{
public:
    // A later entry of the same type and id replaces the earlier one.
    void Add(LPCWSTR type, UINT id, std::span<const BYTE> bytes);
    // The bytes of the entry, or an empty span when the table has none.
    std::span<const BYTE> Find(LPCWSTR type, UINT id) const;

private:
    std::map<std::pair<std::wstring, UINT>, std::span<const BYTE>> m_entries;
};

// The table of the files compiled into the program.
const ResourceModule& ProgramResourceModule();

// The module that resources are loaded from: the one set last, else the program's own.
const ResourceModule& CurrentResourceModule();
// Null returns to the program's own module. The module must stay alive while it is current.
void SetCurrentResourceModule(const ResourceModule* module);

// Looks the entry up in the given module, or in the current one when module is null.
std::span<const BYTE> FindResourceData(LPCWSTR type, UINT id, const ResourceModule* module = nullptr);
