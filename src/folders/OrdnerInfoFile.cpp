// Reading and writing the info file, and the save job a change queues.

#include "folders/OrdnerInfoFile.h"

#include "folders/FolderHelpers.h"
#include "folders/JbSaveOrdner.h"
#include "folders/Ordner.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/program/Log.h"
#include "model/ErrorWindow.h"
#include "model/TreeDocument.h"
#include "model/ViewHints.h"
#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/File.h"
#include "platform/FileSystemCalls.h"
#include "platform/MemFile.h"
#include "platform/SystemError.h"
#include "project/ReconcileDocuments.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
InfoReloadCalendarWalk& CalendarWalk()
{
    static InfoReloadCalendarWalk walk;
    return walk;
}

// The framework's text of an exception, at most 1024 characters as in the log.
CString ErrorText(CException* e)
{
    return e->GetErrorMessageText().Left(1024);
}

CString Quoted(const CString& prefix, const CString& path, const CString& rest)
{
    return prefix + path + rest;
}

// A damaged file is told to the user as well: otherwise the folder would just stand
// there without what the file held. The folder is left as it was.
void ReportDamagedInfoFile(const CString& path, const CString& reason)
{
    ShowErrorWindow(L"Die Info-Datei \"" + path + L"\" ist beschädigt und wurde nicht gelesen.\n" + reason,
                    CString());
}

// FALSE after a failure of the read, which the log tells; the folder was not touched.
bool ReadLogged(const CString& path, const std::function<void()>& read)
{
    try
    {
        read();
        return true;
    }
    catch (CArchiveException* e)
    {
        WriteLog(Quoted(L"LoadInfData: Archiv-Fehler beim Lesen von '", path, L"'. Fehler: ") + ErrorText(e));
        ReportDamagedInfoFile(path, ErrorText(e));
        e->Delete();
    }
    catch (CFileException* e)
    {
        WriteLog(Quoted(L"LoadInfData: Dateifehler beim Öffnen/Lesen von '", path, L"'. Fehler: ") + ErrorText(e));
        e->Delete();
    }
    catch (CMemoryException* e)
    {
        WriteLog(Quoted(L"LoadInfData: Speicherfehler beim Lesen von '", path, L"'. Fehler: ") + ErrorText(e));
        e->Delete();
    }
    catch (CException* e)
    {
        WriteLog(L"LoadInfData: Allgemeiner MFC Fehler aufgetreten. Fehler: " + ErrorText(e));
        e->Delete();
    }
    catch (const std::bad_alloc& e)
    {
        WriteLog(L"LoadInfData: Speicherfehler (std::bad_alloc).\nFehler: " + FromUTF8(e.what()));
    }
    catch (...)
    {
        WriteLog(L"LoadInfData: Unbekannter Fehler aufgetreten.");
    }
    return false;
}

COleDateTime InfoFileTimeOf(const timespec& modified)
{
    COleDateTime time(static_cast<std::time_t>(modified.tv_sec));
    time.m_dt += static_cast<double>(modified.tv_nsec) / 1e9 / 86400.0;
    return time;
}

// The archive's buffer holds a small file of the size seen a moment ago whole, so that
// one read takes it in; a file that has changed since is read on as any other.
int ReadBufferFor(long long size)
{
    constexpr long long largest = 1 << 20;
    return static_cast<int>(std::clamp(size, 0LL, largest));
}

// The info file as a reconciliation nearly always finds it: a plain file under its
// absolute path, opened at once, never through a link, with the shared lock that
// CFile takes for shareDenyWrite. So the open itself tells that nothing is there, and
// no look at the entry goes before it. Anything else (a link, a folder, a lock held
// elsewhere, a relative path) is left to the general way.
class PlainInfoFile
{
public:
    explicit PlainInfoFile(const CString& path)
    {
        if (!IsNormalAbsolutePath(path))
            return;
        const int fd = ::open(ToUTF8(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
        {
            // A link, even a dangling one, would have refused to open instead.
            m_missing = errno == ENOENT || errno == ENOTDIR;
            return;
        }
        if (::fstat(fd, &m_status) != 0 || !S_ISREG(m_status.st_mode) || ::flock(fd, LOCK_SH | LOCK_NB) != 0)
        {
            ::close(fd);
            return;
        }
        m_fd = fd;
    }
    ~PlainInfoFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PlainInfoFile(const PlainInfoFile&) = delete;
    PlainInfoFile& operator=(const PlainInfoFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool IsMissing() const { return m_missing; }
    int Descriptor() const { return m_fd; }
    const struct stat& Status() const { return m_status; }

private:
    int m_fd = -1;
    bool m_missing = false;
    struct stat m_status
    {
    };
};

// Why the directory is not there: the system's answer to one more attempt.
CString DirectoryFailure(const CString& directory)
{
    const int error = ::mkdir(ToUTF8(directory).c_str(), 0777) == 0 ? 0 : errno;
    return L"Das Verzeichnis '" + directory + L"' konnte nicht angelegt werden: " +
           SystemErrorText(WindowsErrorFromErrno(error));
}
} // namespace

void SetInfoReloadCalendarWalk(InfoReloadCalendarWalk walk)
{
    CalendarWalk() = std::move(walk);
}

COleDateTime GetInfoFileTime(const CString& path)
{
    struct stat status
    {
    };
    if (::stat(ToUTF8(path).c_str(), &status) != 0)
    {
        COleDateTime none;
        none.SetStatus(COleDateTime::null);
        return none;
    }
    return InfoFileTimeOf(status.st_mtim);
}

bool WriteInfData(COrdner* pFolder, const CString& fileName, CString* pReason)
{
    CString reason;
    try
    {
        CMemFile image;
        CArchive ar(&image, CArchive::store);
        ar.m_strFileName = fileName;
        pFolder->Serialize(ar);
        ar.Close();
        const auto length = static_cast<size_t>(image.GetLength());
        std::unique_ptr<BYTE, decltype(&std::free)> bytes(image.Detach(), &std::free);
        const std::string data(reinterpret_cast<const char*>(bytes.get()), length);
        if (const int error = WriteFileAtomically(ToUTF8(fileName), data); error != 0)
            CFileException::ThrowOsError(error, fileName);
        return true;
    }
    catch (CFileException* e)
    {
        reason = e->m_lOsError != 0 ? SystemErrorText(WindowsErrorFromErrno(e->m_lOsError)) : ErrorText(e);
        WriteLog(L"WriteInfData: Datei-Fehler beim Schreiben von '" + fileName + L"'.\nFehler: " + ErrorText(e) +
                 L" (Code: " + CString(std::to_wstring(e->m_cause).c_str()) + L")");
        e->Delete();
    }
    catch (CArchiveException* e)
    {
        reason = ErrorText(e);
        WriteLog(L"WriteInfData: Archiv-Fehler beim Schreiben von '" + fileName + L"'.\nFehler: " + ErrorText(e) +
                 L" (Code: " + CString(std::to_wstring(e->m_cause).c_str()) + L")");
        e->Delete();
    }
    catch (CMemoryException* e)
    {
        reason = ErrorText(e);
        WriteLog(L"WriteInfData: Speicherfehler beim Schreiben von '" + fileName + L"'.\nFehler: " + ErrorText(e));
        e->Delete();
    }
    catch (CException* e)
    {
        reason = ErrorText(e);
        WriteLog(L"WriteInfData: Allgemeiner MFC-Fehler beim Schreiben von '" + fileName + L"'.\nFehler: " +
                 ErrorText(e));
        e->Delete();
    }
    catch (const std::bad_alloc& e)
    {
        reason = L"Nicht genügend Arbeitsspeicher.";
        WriteLog(L"WriteInfData: std::bad_alloc beim Schreiben von '" + fileName + L"'.\nFehler: " +
                 FromUTF8(e.what()));
    }
    catch (...)
    {
        reason = L"Unbekannter Fehler.";
        WriteLog(L"WriteInfData: Unbekannter Fehler beim Schreiben von '" + fileName + L"'.");
    }
    if (pReason != nullptr)
        *pReason = reason;
    return false;
}

bool LoadInfData(COrdner* pFolder, const CString& directoryName)
{
    if (pFolder == nullptr)
    {
        WriteLog(L"LoadInfData: Konnte temporäres Ordner-Objekt nicht erstellen.");
        return false;
    }
    return LoadInfDataFrom(*pFolder, directoryName, pFolder->GetInfFilePath());
}

bool LoadInfDataFrom(COrdner& folder, const CString& directoryName, const CString& path)
{
    COrdner* pFolder = &folder;
    if (path.IsEmpty())
    {
        WriteLog(L"LoadInfData: Konnte keinen gültigen Info-Dateinamen ermitteln.");
        return false;
    }
    const PlainInfoFile plain(path);
    if (plain.IsMissing())
        return false;
    // Otherwise the entry itself tells whether there is one and, for a plain file, its time.
    EntryInfo entry;
    if (!plain.IsOpen() && ExamineEntry(path, entry) != ERROR_SUCCESS)
        return false;
    COleDateTime fileTime = plain.IsOpen()                  ? InfoFileTimeOf(plain.Status().st_mtim)
                            : entry.kind == EntryKind::File ? InfoFileTimeOf(entry.modified)
                                                            : GetInfoFileTime(path);
    if (fileTime.GetStatus() != COleDateTime::valid)
    {
        WriteLog(L"LoadInfData: Warnung - Zeitstempel für Info-Datei '" + CFilename(path).GetFolder() +
                 L"' konnte nicht ermittelt werden.");
        fileTime = COleDateTime();
    }
    const COleDateTime stamp = pFolder->GetInfoReadTimeStamp();
    if (stamp.GetStatus() == COleDateTime::valid && fileTime.GetStatus() == COleDateTime::valid)
    {
        const double distance = fileTime.m_dt - stamp.m_dt;
        if (distance > -InfoFileTimeTolerance && distance < InfoFileTimeTolerance)
            return false;
    }
    // A damaged file must not empty the folder: the image goes into a fresh folder,
    // whose content the folder takes over only once it is read whole.
    auto pRead = std::make_unique<COrdner>();
    CTreeDocument* pDocument = FindTreeDocument(pFolder);
    const auto readFrom = [&](CFile& file, long long size)
    {
        CArchive ar(&file, CArchive::load, ReadBufferFor(size));
        pRead->SetDocumentOnly(pDocument);
        pRead->Serialize(ar);
        ar.Close();
    };
    const bool read = ReadLogged(path,
                                 [&]
                                 {
                                     if (plain.IsOpen())
                                     {
                                         CFile file(plain.Descriptor(), path);
                                         readFrom(file, plain.Status().st_size);
                                         return;
                                     }
                                     CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
                                     readFrom(file, entry.size);
                                 });
    if (!read)
        return false;
    pFolder->TakeOverContent(*pRead);
    pFolder->SetDocument(pDocument);
    try
    {
        if (directoryName != pFolder->GetPfad())
            pFolder->SetPfad(directoryName);
        pFolder->CheckDirectoryName(path);
    }
    catch (CException* e)
    {
        WriteLog(L"LoadInfData: Fehler bei Datenübernahme/Verarbeitung für '" + path + L"'. Fehler: " +
                 ErrorText(e));
        e->Delete();
        return false;
    }
    try
    {
        pFolder->RebuildDocumentCache();
        pFolder->SetInfoReadTimeStampValue(fileTime);
    }
    catch (CException* e)
    {
        WriteLog(L"LoadInfData: Fehler bei abschließenden Updates für '" + path + L"'. Fehler: " + ErrorText(e));
        e->Delete();
        pFolder->SetInfoReadTimeStampValue(COleDateTime());
        return false;
    }
    return true;
}

void COrdner::ReloadInfData(const CString& directoryName)
{
    if (LoadInfData(this, directoryName) && CalendarWalk())
        CalendarWalk()(*this);
}

BOOL COrdner::EnsureDirectoryAndSaveInf(CString* pReason)
{
    if (!HasPfad())
        return TRUE;
    const CString path = GetInfFilePath();
    if (path.IsEmpty())
    {
        WriteLog(L"WriteInfData: Konnte keinen gültigen Info-Dateinamen ermitteln.");
        return TRUE;
    }
    // A failure leaves modified set, so the next CspWriteInf tries again.
    const CDirectory directory(CFilename(path).GetFolder());
    if (!directory.Create())
    {
        if (pReason != nullptr)
            *pReason = DirectoryFailure(directory.GetPathWithoutBackslash());
        return FALSE;
    }
    if (!WriteInfData(this, path, pReason))
        return FALSE;
    m_modified = 0;
    SetInfoReadTimeStamp(CFilename(path));
    return TRUE;
}

void COrdner::SetInfoReadTimeStamp(const CFilename& file)
{
    COleDateTime time = GetInfoFileTime(file);
    if (time.GetStatus() != COleDateTime::valid)
    {
        WriteLog(L"WriteInfData: Warnung - Konnte Zeitstempel nach Schreiben von '" + file +
                 L"' nicht lesen. Lese-Optimierung deaktiviert.");
        time = GetInfoFileTime(file);
    }
    m_InfoReadTimeStamp = time;
}

namespace
{
// Whether the path is ".../<name>/Ordner.inf": the info file in a directory of that very
// name, which the reconciliation's paths nearly always are.
bool IsInfoFileOfDirectoryNamed(const CString& infFilePath, const CString& name)
{
    const std::wstring_view path = infFilePath.str();
    const std::wstring_view file = OrdnerInfFileName;
    const std::wstring_view directory = name.str();
    const size_t tail = directory.size() + file.size() + 2;
    if (directory.empty() || directory.find_first_of(L"/\\") != std::wstring_view::npos || path.size() < tail)
        return false;
    const std::wstring_view end = path.substr(path.size() - tail);
    return end.front() == L'/' && end.substr(1, directory.size()) == directory &&
           end[directory.size() + 1] == L'/' && end.substr(directory.size() + 2) == file;
}
} // namespace

void COrdner::CheckDirectoryName(const CString& infFilePath)
{
    if (IsInfoFileOfDirectoryNamed(infFilePath, m_Pfad))
        return;
    const CDirectory directory(CFilename(infFilePath).GetFolder());
    const CString name = CDirectory(directory.GetPathWithoutBackslash()).GetName();
    if (name.CompareNoCase(m_Pfad) == 0)
        return;
    m_Pfad = name;
    CString designation = name;
    designation.Replace(L"_", L" ");
    SetBezeichner(designation);
    EnsureDirectoryAndSaveInf();
}

void COrdner::RebuildDocumentCache()
{
    CObArray duplicates;
    BuildDocumentFileMap(m_pDokumente, m_DocumentMap, &duplicates);
    for (INT_PTR i = 0; i < duplicates.GetSize(); ++i)
    {
        auto* pDuplicate = static_cast<CTreeEntry*>(duplicates.GetAt(i));
        CObArray* pList = pDuplicate->GetParentArray();
        if (pList == nullptr)
            continue;
        // A document whose file name is taken leaves the list (the first occurrence).
        bool inListStill = false;
        bool removed = false;
        for (INT_PTR j = 0; j < pList->GetSize(); ++j)
        {
            if (pList->GetAt(j) != pDuplicate)
                continue;
            if (!removed)
            {
                pList->RemoveAt(j--);
                removed = true;
            }
            else
                inListStill = true;
        }
        // The same record in two slots keeps the other one and its key.
        const CString fileName = pDuplicate->GetFieldText(L"Dateiname");
        CObject* pHolder = nullptr;
        if (!removed || inListStill || (m_DocumentMap.Lookup(DocumentFileKey(fileName), pHolder) && pHolder == pDuplicate))
            continue;
        WriteLog(L"RebuildDocumentCache: zweiter Eintrag für die Datei '" + fileName + L"' entfernt.");
        if (CTreeDocument* pRoot = GetRootDocument())
        {
            CTreeDelete hint(pDuplicate);
            pRoot->UpdateAllViews(nullptr, kHintEntryDeleted, &hint);
        }
        // Not through Delete: its notice would take the kept document's key out of the map.
        DeleteObjectGuarded(pDuplicate);
    }
}

void COrdner::NotifyChanged(CObject* pSnapshot)
{
    CTreeEntry::NotifyChanged(pSnapshot);
    m_modified = 1;
    const CString path = GetInfFilePath();
    // Without its directory the folder waits for the next CspWriteInf, which creates it.
    if (path.IsEmpty() || GetPathKind(CDirectory(CFilename(path).GetFolder()).GetPathWithoutBackslash()) != 2)
        return;
    auto* pJob = new CjbSaveOrdner(path, this); // the job list's once added
    RemoveJobByName(pJob->GetName());
    AddOrMergeJob(pJob);
}
