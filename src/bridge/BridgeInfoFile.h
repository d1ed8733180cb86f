#pragma once
// The info file: the result text as UTF-8, without byte-order mark or line end. It is
// written to a temporary file beside it and renamed over it, so a reader never sees half
// a text. An empty path writes nothing; a failure is not reported.

#include <string>

void WriteBridgeInfoFile(const std::string& path, const std::string& text);
