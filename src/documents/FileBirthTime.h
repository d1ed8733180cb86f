#pragma once
// When a file came into being, as far as the file system tells: its birth time, or its
// last modification where the file system keeps no birth time. The document's scan
// date and the version list both read it.

#include "platform/CString.h"

#include <ctime>

// False when the file's status cannot be read.
bool GetFileBirthTime(const CString& path, std::time_t& seconds);
