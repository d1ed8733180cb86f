#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

DWORD WindowsErrorFromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    default:
        return static_cast<DWORD>(error);
    }
}

CString SystemErrorText(DWORD code)
{
    int error = static_cast<int>(code);
    switch (code)
    {
    case ERROR_FILE_NOT_FOUND:
        error = ENOENT;
        break;
    case ERROR_PATH_NOT_FOUND:
        error = ENOTDIR;
        break;
    case ERROR_ACCESS_DENIED:
        error = EACCES;
        break;
    case ERROR_ALREADY_EXISTS:
        error = EEXIST;
        break;
    default:
        break;
    }
    char buffer[256];
    // The GNU form answers a pointer that may or may not be the buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return FromUTF8(text);
}
