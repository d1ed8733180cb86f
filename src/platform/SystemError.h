#pragma once
// System error codes as the program compares them. The codes that callers test keep
// the numbers Windows gives them; every other errno value is passed on as it is.

#include "platform/CString.h"

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_PATH_NOT_FOUND = 3;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_ALREADY_EXISTS = 183;
constexpr LONG ERROR_IO_DEVICE = 1117;
constexpr LONG ERROR_UNSUPPORTED_TYPE = 1630;

// ENOENT 2, ENOTDIR 3, EACCES and EPERM 5, EEXIST 183, and EIO 1117, since its own
// number is that of a denied access; others unchanged.
DWORD WindowsErrorFromErrno(int error);

// The system's message for a code made by WindowsErrorFromErrno (strerror of the
// errno it stands for) in the user's language, as the environment's LC_MESSAGES names
// it; code 0 has the system's text for success.
CString SystemErrorText(DWORD code);
