#include "export/ExportText.h"

#include "platform/Archive.h"

#include <string>
#include <vector>

void WriteExportText(CArchive& ar, const CString& text)
{
    // Built here rather than through WriteString, which would end a text at its first
    // NUL character.
    const std::u16string units = ToUTF16(text);
    std::vector<BYTE> bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units)
    {
        bytes.push_back(static_cast<BYTE>(unit & 0xFF));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    if (!bytes.empty())
        ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}
