/*
 * Ties "*.orp" to the program by three classes-root values and two generated text files.
 * RegisterShellFileType records the values first, then passes each path with its text to
 * WriteWhenDifferent, and starts xdg-mime only when a file was really written. The desktop entry,
 * the MIME package and that call must name the same type, which is why they share one constant.
 */
#include "app/ShellFileType.h"

#include "foundation/system/desktop/RegistryKey.h"
#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/ShellFolders.h"
#include "foundation/system/processes/Exec.h"
#include "platform/AppProfile.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystemCalls.h"

#include <fstream>
#include <sstream>

namespace
{
constexpr const wchar_t* MimeType = L"application/x-orva-project";

// A file that is missing or cannot be opened reads as an empty string, which differs from the
// texts built here and so leads to a write.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file)
        text << file.rdbuf();
    return text.str();
}

// True when the file was written because its content differed.
bool WriteWhenDifferent(const CString& path, const CString& text)
{
    const std::string bytes = ToUTF8(text);
    const std::string native = NativePath(path);
    if (ReadWholeFile(native) == bytes)
        return false;
    // The folder must exist before the file is written into it. The slash is kept:
    // "/a/b/orva.desktop" gives "/a/b/".
    WriteDir(path.Left(path.ReverseFind(L'/') + 1), TRUE);
    return WriteFileAtomically(native, bytes) == 0;
}

// The desktop entry's Exec key quotes an argument that holds blanks or quotes.
CString DesktopExecArgument(const CString& path)
{
    CString quoted = path;
    // Backslashes come first; in the other order the backslash put before a quote would itself be
    // doubled. So a"b becomes a\"b.
    quoted.Replace(L"\\", L"\\\\");
    quoted.Replace(L"\"", L"\\\"");
    return L"\"" + quoted + L"\"";
}
} // namespace

CString ShellDesktopEntryPath(const CString& dataFolder)
{
    return BuildFilename(dataFolder, L"applications/orva.desktop");
}

CString ShellMimeTypePath(const CString& dataFolder)
{
    return BuildFilename(dataFolder, L"mime/packages/orva-orp.xml");
}

CString ShellDesktopEntryText(const CString& programPath)
{
    // "%f" is where the desktop puts the opened file; it stands outside the quoted program path
    // because field codes are not expanded reliably within quotes.
    return CString(L"[Desktop Entry]\n"
                   L"Type=Application\n"
                   L"Name=ORVA-Dokumentenmanagement\n"
                   L"Exec=") +
           DesktopExecArgument(programPath) +
           L" %f\n"
           L"MimeType=" +
           MimeType +
           L";\n"
           L"Terminal=false\n"
           L"NoDisplay=true\n";
}

CString ShellMimeTypeText()
{
    return CString(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   L"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                   L"  <mime-type type=\"") +
           MimeType +
           L"\">\n"
           L"    <comment>ORVA-Dokumentenmanagement-orp-Projekt</comment>\n"
           L"    <glob pattern=\"*.orp\"/>\n"
           L"  </mime-type>\n"
           L"</mime-info>\n";
}

bool RegisterShellFileType(const CString& programPath)
{
    {
        // One save of the profile for the three keys.
        CAppProfileBatch batch;
        // The extension names the class "orpFile", and the description and the open command hang
        // below that class, so the name must agree in all three calls.
        SetClassesRootString(L".orp", CString(), L"orpFile");
        SetClassesRootString(L"orpFile", CString(), L"ORVA-Dokumentenmanagement-orp-Projekt");
        SetClassesRootString(L"orpFile\\shell\\open\\command", CString(), L"\"" + programPath + L"\" \"%1\"");
    }

    const CString dataFolder = GetAppDataFolder();
    if (dataFolder.IsEmpty())
        return false;
    // Both results are fetched before they are tested; joined in one condition, a first success
    // would skip the second file.
    const bool entryWritten = WriteWhenDifferent(ShellDesktopEntryPath(dataFolder), ShellDesktopEntryText(programPath));
    const bool mimeWritten = WriteWhenDifferent(ShellMimeTypePath(dataFolder), ShellMimeTypeText());
    if (!entryWritten && !mimeWritten)
        return false;
    // Not waited for: a desktop without xdg-utils only misses the association.
    Exec(L"xdg-mime", {L"default", L"orva.desktop", MimeType}, FALSE);
    return true;
}
