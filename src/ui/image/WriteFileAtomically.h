#pragma once
// Writes a whole file under a new unique name in the target's folder and renames it over
// the target, so that a failure or a crash leaves an old file whole. An existing file's
// permissions are kept.

#include <functional>
#include <string>

// write fills the open file descriptor and answers whether that worked; it does not close it.
bool WriteFileAtomically(const std::string& target, const std::function<bool(int fd)>& write);
