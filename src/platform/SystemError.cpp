#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>
#include <locale.h>

namespace
{
// The C library's text in the user's language: the messages locale that the environment
// names (LC_ALL, LC_MESSAGES, LANG), whether or not the process has taken its locale from
// the environment yet, and always as UTF-8 whatever the user's character set. Without
// that locale installed the text is the C library's own.
CString ReasonInUsersLanguage(int error)
{
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    const locale_t base =
        utf8 != static_cast<locale_t>(nullptr) ? duplocale(utf8) : static_cast<locale_t>(nullptr);
    const locale_t users = newlocale(LC_MESSAGES_MASK, "", base);
    if (users == static_cast<locale_t>(nullptr))
    {
        if (base != static_cast<locale_t>(nullptr))
            freelocale(base);
        char buffer[256];
        // The GNU form answers a pointer that may or may not be the buffer.
        return FromUTF8(strerror_r(error, buffer, sizeof buffer));
    }
    const CString text = FromUTF8(strerror_l(error, users));
    freelocale(users);
    return text;
}
} // namespace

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
    case EIO:
        return ERROR_IO_DEVICE;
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
    case ERROR_IO_DEVICE:
        error = EIO;
        break;
    default:
        break;
    }
    return ReasonInUsersLanguage(error);
}
