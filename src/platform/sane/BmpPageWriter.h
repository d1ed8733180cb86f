#pragma once
// Writes a bitmap block as a BMP file: the 14-byte file header and the whole block. The
// file is written as "<name>.part" and renamed, so a collected page file is never partial.

#include <cstdint>
#include <string>
#include <vector>

bool WriteBmpPage(const std::string& path, const std::vector<std::uint8_t>& dib);
