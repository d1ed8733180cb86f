#pragma once
// Writing a whole file so that a failure never leaves it half written.

#include "platform/CString.h"

#include <string>

// Writes the bytes to a new file with a unique name in the target's folder and renames
// it over the target. A replaced file keeps its permissions; on failure the old file
// stays whole and no temporary file is left.
bool ReplaceFileWithBytes(const CString& path, const std::string& bytes);
