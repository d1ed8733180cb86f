// Where a document's file lies and what the record knows about the file itself.

#include "documents/Dokumentendatei.h"

#include "documents/FileBirthTime.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "model/UpWalkVisitors.h"
#include "platform/FileSystemCalls.h"

#include <tiffio.h>

#include <ctime>

namespace
{
// "C:\…" or "\\server\…": the name of a file on another system, which stays as it was.
bool IsWindowsAbsoluteName(const CString& name)
{
    if (name.GetLength() >= 2 && name[0] == L'\\' && name[1] == L'\\')
        return true;
    const bool driveLetter = name.GetLength() >= 3 && ((name[0] >= L'A' && name[0] <= L'Z') ||
                                                       (name[0] >= L'a' && name[0] <= L'z'));
    return driveLetter && name[1] == L':' && (name[2] == L'\\' || name[2] == L'/');
}

// libtiff reports every file it cannot read on stderr; the answer false says enough.
void SilenceTiffReports()
{
    static const bool silenced = []
    {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
        return true;
    }();
    (void)silenced;
}
} // namespace

CFilename CDokumentendatei::GetFilePath()
{
    if (m_Dateiname.Left(1) == L"/" || IsWindowsAbsoluteName(m_Dateiname))
        return CFilename(m_Dateiname);
    CttPfadstring directory;
    AcceptToTop(&directory);
    return CFilename(BuildFilename(directory.GetPath(), m_Dateiname));
}

CFilename CDokumentendatei::GetSanitizedFilePath()
{
    CString drive, folder, title, extension;
    SplitPath(GetFilePath(), drive, folder, title, extension);
    return CFilename(drive + folder + BezeichnerStr(title) + extension);
}

BOOL CDokumentendatei::HasFile()
{
    return FileExists(GetFilePath());
}

BOOL CDokumentendatei::DateinameContains(const CString& text)
{
    CString name = m_Dateiname;
    name.MakeUpper();
    // A match at the very start does not count.
    return name.Find(text, 1) >= 1;
}

BOOL CDokumentendatei::IsMultiPageTiff()
{
    if (!DateinameContains(L".TIF"))
        return FALSE;
    SilenceTiffReports();
    TIFF* pTiff = TIFFOpen(NativePath(GetFilePath()).c_str(), "r");
    if (pTiff == nullptr)
        return FALSE;
    const tdir_t pages = TIFFNumberOfDirectories(pTiff);
    TIFFClose(pTiff);
    return pages > 1;
}

void CDokumentendatei::SetScandatumFromFile()
{
    std::time_t seconds = 0;
    if (!GetFileBirthTime(GetFilePath(), seconds))
        return;
    std::tm local = {};
    if (localtime_r(&seconds, &local) == nullptr)
        return;
    m_Scandatum = COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
}
