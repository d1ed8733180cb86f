#pragma once
// Every file the program writes for itself goes under a hidden unique name in the
// target's folder and is renamed over the target only when every byte is on disk, so a
// failure or a crash leaves the old file whole. A replaced file keeps its permissions.

#include <functional>
#include <string>
#include <sys/types.h>

// The mode an ordinary new file gets: the process's umask applied to 0666.
mode_t DefaultNewFileMode();

// write fills the open descriptor and answers whether that worked; it must not close it.
// Answers 0 on success, else the errno of the step that failed (EIO when write said no).
int WriteFileAtomically(const std::string& target, const std::function<bool(int fd)>& write,
                        mode_t newFileMode = DefaultNewFileMode());
int WriteFileAtomically(const std::string& target, const std::string& bytes,
                        mode_t newFileMode = DefaultNewFileMode());
