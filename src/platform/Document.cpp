/*
 * Keeps a document's path, title, modified flag and attached views, and moves its data to and from
 * a file through Serialize. AddView and RemoveView change the view list and the view's own
 * m_pDocument together. Saving runs from DoFileSave through DoSave to OnSaveDocument, which writes
 * a temporary file, sets its mode and renames it over the target. Exceptions caught while loading
 * or saving are shown by ReportSaveLoadException and become FALSE for the caller.
 */
#include "platform/Document.h"

#include "platform/Archive.h"
#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "platform/SecretFileWatch.h"
#include "platform/View.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CDocument, CObject)

namespace
{
// A new file with a unique, unpredictable name in the target's folder, so that the
// rename stays on one file system. It is its owner's alone until it is written whole.
BOOL CreateFileBeside(const CString& target, CString& created, timespec& made, int& error)
{
    std::string temporary;
    const int fd = CreateTemporaryBeside(NativePath(target), temporary, made);
    if (fd < 0)
    {
        // errno is read at once, before a later call can overwrite it.
        error = errno;
        return FALSE;
    }
    ::close(fd);
    created = CString(temporary.c_str());
    return TRUE;
}

// The saved file gets the old file's permissions, or rw-r--r--; one that holds a secret
// loses those of group and others. Should the change fail, the file stays its owner's.
void GiveSavedFileMode(const CString& temporary, const CString& target, bool holdsSecret)
{
    struct stat old = {};
    // The mask 07777 drops the file-type bits of st_mode. An old 0664 stays 0664, or becomes 0600
    // when the file holds a secret.
    mode_t mode = ::stat(NativePath(target).c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (holdsSecret)
        mode &= ~static_cast<mode_t>(S_IRWXG | S_IRWXO);
    ::chmod(NativePath(temporary).c_str(), mode);
}

// Index 0 becomes 1, so the first view's position differs from null, which marks the end.
POSITION PositionOf(size_t index)
{
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index) + 1);
}

// Null wraps round to the largest size_t, so GetNextView tests for null before it uses the result.
size_t IndexOf(POSITION position)
{
    return static_cast<size_t>(reinterpret_cast<std::uintptr_t>(position)) - 1;
}
} // namespace

CDocument::~CDocument()
{
    // The pointer is cleared directly because RemoveView would erase from m_views during this
    // loop.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
}

void CDocument::SetPathName(LPCTSTR lpszPathName)
{
    m_strPathName = lpszPathName;
    // For /a/b.txt the slash is at 2 and the title is b.txt. Without a slash the result is -1, and
    // Mid(0) keeps the whole text.
    const int slash = m_strPathName.ReverseFind(L'/');
    SetTitle(m_strPathName.Mid(slash + 1));
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
}

void CDocument::AddView(CView* pView)
{
    // A view already attached here is left alone, so the list holds no duplicates.
    if (pView == nullptr || pView->m_pDocument == this)
        return;
    if (pView->m_pDocument != nullptr)
        pView->m_pDocument->RemoveView(pView);
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    const auto found = std::find(m_views.begin(), m_views.end(), pView);
    if (found == m_views.end())
        return;
    // Positions are indexes: later views move down by one, so a GetNextView walk in progress can
    // skip a view.
    m_views.erase(found);
    pView->m_pDocument = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_views.empty() ? nullptr : PositionOf(0);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    const size_t index = IndexOf(rPosition);
    if (rPosition == nullptr || index >= m_views.size())
    {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < m_views.size() ? PositionOf(index + 1) : nullptr;
    return m_views[index];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may leave the document, or be destroyed, while another answers: only views
    // still in the list are asked.
    const std::vector<CView*> views = m_views;
    // Views added during the loop are not in the copy and are not asked in this round.
    for (CView* view : views)
    {
        if (view != pSender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    CFileException* openError = new CFileException();
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, openError))
    {
        ReportSaveLoadException(openError);
        openError->Delete();
        return FALSE;
    }
    openError->Delete();
    // Reached only once the file is open, so a failed open leaves the current contents as they
    // were.
    DeleteContents();
    try
    {
        CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(archive);
        archive.Close();
        file.Close();
    }
    catch (CException* e)
    {
        file.Abort();
        // Nothing half-read stays in the document.
        DeleteContents();
        ReportSaveLoadException(e);
        e->Delete();
        return FALSE;
    }
    // Cleared after Serialize, so a flag set while reading does not mark the fresh document as
    // modified.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    const CString target = lpszPathName;
    CString temporary;
    timespec made{};
    int error = 0;
    if (!CreateFileBeside(target, temporary, made, error))
    {
        CFileException* e = new CFileException(CFileException::OsErrorToException(error), error, target);
        ReportSaveLoadException(e);
        e->Delete();
        return FALSE;
    }
    try
    {
        CFile file(temporary, CFile::modeWrite | CFile::shareExclusive);
        bool holdsSecret = false;
        {
            // With bNoFlushOnDelete the archive's destructor does not write out its buffer, so
            // Close must be called. The inner block ends the watch and the archive before the file
            // they work on is closed.
            CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
            archive.m_strFileName = target;
            const CSecretFileWatch watch(archive);
            Serialize(archive);
            archive.Close();
            holdsSecret = watch.HoldsSecret();
        }
        // An error thrown here or by Close reaches the catch while the old file is still in place.
        file.Flush();
        file.Close();
        // This must come before the rename, which replaces the file whose permissions are copied.
        GiveSavedFileMode(temporary, target, holdsSecret);
        if (std::rename(NativePath(temporary).c_str(), NativePath(target).c_str()) != 0)
            CFileException::ThrowOsError(errno, target);
    }
    catch (CException* e)
    {
        std::remove(NativePath(temporary).c_str());
        // The message names the document's file, not the temporary one.
        if (auto* fileError = DYNAMIC_DOWNCAST(CFileException, e))
            fileError->m_strFileName = target;
        ReportSaveLoadException(e);
        e->Delete();
        return FALSE;
    }
    RemoveStaleTemporaries(NativePath(target), made);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    const BOOL autoDelete = m_bAutoDelete;
    DeleteContents();
    // This comes last because no member may be touched afterwards; the caller must not use the
    // document again either.
    if (autoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* /*pFrame*/)
{
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    return !IsModified();
}

BOOL CDocument::DoFileSave()
{
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    // DoFileSave passes a pointer into m_strPathName, which SetPathName assigns to; the copy keeps
    // the text valid throughout the save.
    const CString path = lpszPathName;
    if (path.IsEmpty() || !OnSaveDocument(path))
        return FALSE;
    // Without bReplace the path and title stay, although OnSaveDocument has already cleared the
    // modified flag.
    if (bReplace)
        SetPathName(path);
    return TRUE;
}

void CDocument::ReportSaveLoadException(CException* e)
{
    e->ReportError(MB_OK | MB_ICONEXCLAMATION);
}
