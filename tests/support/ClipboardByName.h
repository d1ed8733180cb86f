#pragma once
// What another program sees on the clipboard: the data under a format's registered name,
// read through the toolkit and not through the program's own clipboard layer.
#include <wx/string.h>

#include <cstdint>
#include <vector>

// The bytes under the name; empty when the clipboard cannot be opened or holds none.
std::vector<std::uint8_t> ReadClipboardByName(const wxString& name);
