/*
 * Keeps a window placement in the application profile and writes texts to files as UTF-8. A read
 * hands back the saved rectangle only after it has passed the size and monitor tests, and a save
 * refuses by the same least size. Both file writers send their bytes through one loop, and a
 * failed close counts as a failed write.
 */
#include "ai/OllamaResultPlacement.h"

#include "platform/AppProfile.h"
#include "platform/FileSystemCalls.h"
#include "platform/PrivateTempFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr const wchar_t* Section = L"COllamaResultFrame";

int ReadValue(const wchar_t* entry, int nDefault)
{
    return static_cast<int>(GetProfileInt(Section, entry, nDefault));
}

// write may take fewer bytes than offered: with 4 of 10 taken, the next call starts at byte 4 with
// 6 left. A result of 0 ends the loop too, so it cannot spin.
bool WriteAll(int fd, const std::string& bytes)
{
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

ResultWindowPlacement ReadResultWindowPlacement(const std::function<bool(const ResultWindowRect&)>& liesOnMonitor)
{
    ResultWindowPlacement placement;
    if (ReadValue(L"HasSaved", 0) == 0)
        return placement;
    ResultWindowRect saved;
    saved.Bottom = ReadValue(L"Bottom", saved.Bottom);
    saved.Right = ReadValue(L"Right", saved.Right);
    saved.Top = ReadValue(L"Top", saved.Top);
    saved.Left = ReadValue(L"Left", saved.Left);
    // An entry missing from the profile keeps its default, so a lone Left of 800 meets Right 900
    // and the width of 100 is refused. Calling an empty function would throw, hence the test
    // before it.
    if (saved.Width() < ResultWindowMinWidth || saved.Height() < ResultWindowMinHeight || !liesOnMonitor ||
        !liesOnMonitor(saved))
        return placement;
    placement.Rect = saved;
    placement.Maximized = ReadValue(L"Maximized", 0) != 0;
    placement.Valid = true;
    return placement;
}

bool SaveResultWindowPlacement(const ResultWindowRect& normal, bool maximized)
{
    if (normal.Width() < ResultWindowMinWidth || normal.Height() < ResultWindowMinHeight)
        return false;
    CAppProfileBatch batch;
    WriteProfileInt(Section, L"HasSaved", 1);
    WriteProfileInt(Section, L"Left", normal.Left);
    WriteProfileInt(Section, L"Top", normal.Top);
    WriteProfileInt(Section, L"Right", normal.Right);
    WriteProfileInt(Section, L"Bottom", normal.Bottom);
    WriteProfileInt(Section, L"Maximized", maximized ? 1 : 0);
    return true;
}

bool WriteUtf8TextFile(const CString& path, const CString& text)
{
    const int fd = ::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool bWritten = WriteAll(fd, ToUTF8(text));
    // close stands first in the condition so that the descriptor is released after a failed write
    // too.
    return ::close(fd) == 0 && bWritten;
}

CString WriteResultPageFile(const CString& html)
{
    const CString folder = GetPrivateTempFolder();
    if (folder.IsEmpty())
        return CString();
    std::string pattern = NativePath(folder + L"ollama_result_XXXXXX.html");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // The 5 is the length of ".html", which stays behind the six replaced letters; the chosen name
    // is written into the buffer, hence the writable, terminated copy.
    const int fd = ::mkstemps(name.data(), 5);
    if (fd < 0)
        return CString();
    const bool bWritten = WriteAll(fd, ToUTF8(html));
    const bool bClosed = ::close(fd) == 0;
    const CString path = FromUTF8(std::string(name.data()));
    if (!bWritten || !bClosed)
    {
        DeleteFileEntry(path);
        return CString();
    }
    return path;
}
