#include "foundation/system/program/Log.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/ShellFolders.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "platform/Sync.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

BOOL LogEnabled = FALSE;

namespace
{
// The log folder is named after the program file.
constexpr const wchar_t* ApplicationName = L"orva";
constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

// Serialises whole lines between the threads of this program.
CMutex& LogLock()
{
    static CMutex lock;
    return lock;
}

CString EscapedLogText(CString text)
{
    text.Replace(L"\r", L"\\r");
    text.Replace(L"\t", L"\\t");
    text.Replace(L"\n", L"\\n");
    return text;
}

CString TimeText(const CLocalTime& now)
{
    CString time;
    time.Format(L"%02d:%02d:%02d", now.hour, now.minute, now.second);
    return time;
}

// The date and the time as the locale writes them; midnight shows the date alone.
CString DateTimeText(const CLocalTime& now)
{
    const CString date = FormatShortDate(now.year, now.month, now.day);
    if (now.hour == 0 && now.minute == 0 && now.second == 0)
        return date;
    return date + L" " + TimeText(now);
}

bool WriteWhole(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return true;
}

// A new day file starts with the byte-order mark and the date; creating it exclusively
// decides, also between two running programs, which line is the first.
void AppendLine(const std::string& path, const CString& escaped, const CLocalTime& now)
{
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    std::string bytes;
    if (fd >= 0)
        bytes = ByteOrderMark + EncodeUtf8((DateTimeText(now) + L" " + escaped + L"\r\n").str());
    else
    {
        if (errno != EEXIST)
            return;
        fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            return;
        bytes = EncodeUtf8((TimeText(now) + L" " + escaped + L"\r\n").str());
    }
    WriteWhole(fd, bytes);
    close(fd);
}
} // namespace

void WriteLog(const CString& text)
{
    if (!LogEnabled)
        return;
    CSingleLock lock(&LogLock(), TRUE);
    const CString escaped = EscapedLogText(text);
    const CLocalTime now = GetClock().GetLocalNow();
    const CString appData = GetAppDataFolder();
    if (appData.IsEmpty())
        return;
    const CString folder = BuildFilename(appData, ApplicationName) + L"/";
    if (!WriteDir(folder, TRUE))
        return;
    CString dayFile;
    dayFile.Format(L"log%04d_%02d_%02d.txt", now.year, now.month, now.day);
    AppendLine(ToUTF8(BuildFilename(folder, dayFile)), escaped, now);
}

void DeleteProgramLogFile()
{
    const CString folder = GetProgramFolder();
    if (!folder.IsEmpty())
        unlink(ToUTF8(BuildFilename(folder, L"log.txt")).c_str());
}
