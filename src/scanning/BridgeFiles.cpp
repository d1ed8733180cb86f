/*
 * Provides the paths, argument lists and result decoding for running the bridge program. A run
 * takes the program's path, makes a work directory and passes it and the info file's path as
 * arguments; after the end, the wait status becomes an exit code and the info file's bytes become
 * text. The functions share no state except the program folder, which a mutex guards.
 */
#include "scanning/BridgeFiles.h"

#include "foundation/system/processes/Exec.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
std::mutex g_folderLock;
CString g_programFolder;

constexpr std::uintmax_t MaximumInfoBytes = 65535;
} // namespace

void SetBridgeProgramFolder(const CString& folder)
{
    std::lock_guard<std::mutex> guard(g_folderLock);
    g_programFolder = folder;
}

CString GetBridgeExePath()
{
    // The folder is copied under the lock and used after it is released, so GetProgramFolder runs
    // without the lock held.
    CString folder;
    {
        std::lock_guard<std::mutex> guard(g_folderLock);
        folder = g_programFolder;
    }
    if (folder.IsEmpty())
        folder = GetProgramFolder();
    // No separator is put in between, so the folder must end in one: "/opt/app/" gives
    // "/opt/app/OrvaTwain32".
    return folder.IsEmpty() ? CString() : folder + L"OrvaTwain32";
}

bool BridgeProgramExists(const CString& path)
{
    // Asks just whether something exists at the path. Whether it can be run shows when it is
    // started.
    struct stat status{};
    return !path.IsEmpty() && stat(ToUTF8(path).c_str(), &status) == 0;
}

CString CreateBridgeWorkDir()
{
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    // mkdtemp makes the directory itself, so a name made beforehand by someone else is
    // never taken over.
    std::string pattern = (temp / ("ORVA_TWAIN32_" + std::to_string(getpid()) + "_XXXXXX")).string();
    // mkdtemp replaces the six X in place, so the pattern has to be a writable buffer and holds
    // the real name afterwards.
    if (!mkdtemp(pattern.data()))
        return {};
    return FromUTF8(pattern);
}

CString BridgeInfoFilePath(const CString& workDirectory)
{
    return workDirectory + L"/info.txt";
}

CString ReadBridgeInfoFile(const CString& path)
{
    std::ifstream file(ToUTF8(path), std::ios::binary);
    if (!file)
        return {};
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // A failed tellg gives -1, which the first test catches before the conversion to unsigned
    // would make it a huge number.
    if (size < 1 || std::uintmax_t(size) > MaximumInfoBytes)
        return {};
    file.seekg(0);
    std::string bytes(std::size_t(size), '\0');
    file.read(bytes.data(), size);
    // Drops the unread rest if the file became shorter after its size was taken.
    bytes.resize(std::size_t(file.gcount()));
    return Utf8BytesToString(bytes);
}

CString Utf8BytesToString(const std::string& bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t length = bytes.size();
    std::size_t i = 0;
    while (i < length)
    {
        const unsigned char lead = s[i];
        if (lead < 0x80)
        {
            text.push_back(wchar_t(lead));
            ++i;
            continue;
        }
        // The number of continuation bytes the lead byte calls for. It is 0 for stray continuation
        // bytes (80 to BF), for C0 and C1, which could start only overlong forms, and for F5 to
        // FF; these become U+FFFD one by one.
        const int extra = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                          : lead >= 0xF0 && lead <= 0xF4                          ? 3
                                                                                  : 0;
        // Keeps the lead byte's payload bits, and each continuation byte adds six more. E2 82 AC
        // starts with 2, becomes 0x82 and then 0x20AC, the euro sign.
        char32_t cp = extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        std::size_t used = 1;
        bool valid = extra > 0;
        for (int k = 1; valid && k <= extra; ++k)
        {
            const std::size_t at = i + std::size_t(k);
            // The second byte's range also rules out overlong forms, surrogates and
            // values above U+10FFFF.
            const unsigned char low = k == 1 && lead == 0xE0 ? 0xA0 : k == 1 && lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = k == 1 && lead == 0xED ? 0x9F : k == 1 && lead == 0xF4 ? 0x8F : 0xBF;
            if (at >= length || s[at] < low || s[at] > high)
                valid = false;
            else
            {
                cp = (cp << 6) | (s[at] & 0x3F);
                ++used;
            }
        }
        // A broken sequence counts as one, as far as it was well-formed.
        text.push_back(valid ? wchar_t(cp) : L'\xFFFD');
        // Moves on by the bytes that fitted, at least one, so the loop advances on bad input too.
        // E2 82 41 gives one U+FFFD for the first two bytes, and 41 is then read afresh as "A".
        i += used;
    }
    return CString(text);
}

std::vector<CString> BridgeSelectArguments(std::uint64_t parent, const CString& infoPath, const CString& source)
{
    std::vector<CString> arguments = {L"--select", L"--parent", FromUTF8(std::to_string(parent)), L"--info", infoPath};
    // An empty source leaves the option out altogether rather than passing an empty name.
    if (!source.IsEmpty())
        arguments.insert(arguments.end(), {CString(L"--source"), source});
    return arguments;
}

std::vector<CString> BridgeAcquireArguments(std::uint64_t parent, std::uint32_t parentProcess, const CString& outDir,
                                            const CString& infoPath, const CString& source)
{
    std::vector<CString> arguments = {L"--acquire",
                                      L"--parent",
                                      FromUTF8(std::to_string(parent)),
                                      L"--parent-process",
                                      FromUTF8(std::to_string(parentProcess)),
                                      L"--out-dir",
                                      outDir,
                                      L"--info",
                                      infoPath};
    if (!source.IsEmpty())
        arguments.insert(arguments.end(), {CString(L"--source"), source});
    return arguments;
}

int BridgeExitCode(int waitStatus, bool endedByCancel)
{
    // A normal exit is looked at first, so a bridge that ends by itself with code 3 after a cancel
    // still gives 3; the cancel turns just a death by signal into 0. Without a cancel, signal 9
    // gives 128 + 9 = 137.
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return endedByCancel ? 0 : 128 + WTERMSIG(waitStatus);
    return 1;
}
