#pragma once
// Writes a whole file under a new unique name in the target's folder and renames it over
// the target, so that a failure or a crash leaves an old file whole. An existing file's
// permissions are kept.

#include <cstddef>
#include <string>

bool WriteFileAtomically(const std::string& target, const void* data, size_t size);
