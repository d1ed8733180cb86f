#pragma once
// Every file the program writes for itself goes under a hidden unique name in the
// target's folder (".name.XXXXXX", six letters or digits) and is renamed over the target
// only when every byte is on disk, so a failure or a crash leaves the old file whole. A
// replaced file keeps its permissions. A save that succeeds removes the temporary files
// that earlier saves of the same target left when they were killed.

#include <ctime>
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

// The name pattern of the temporary files beside the target, for mkstemp.
std::string TemporaryNameBeside(const std::string& target);
// Makes a new temporary file beside the target and answers its open descriptor, or -1
// with errno set. made receives the file's modification time: when the save began, as
// the file system counts time.
int CreateTemporaryBeside(const std::string& target, std::string& temporary, timespec& made);
// After a save of the target: removes the regular files beside it that carry exactly
// the temporary name pattern of that target, belong to this user and were last changed
// before made, the start of the save; a save still running elsewhere keeps its file.
// Nothing else is touched, and a file that cannot be removed is left.
void RemoveStaleTemporaries(const std::string& target, const timespec& made);
