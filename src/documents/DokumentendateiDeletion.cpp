// "Löschen" takes a document out of the tree and leaves its file; "Löschen mit
// Bilddatei" deletes the file and its recognised text, the follow pages with theirs or
// back into the list, and then the record. Every question goes through the message box.

#include "documents/Dokumentendatei.h"

#include "documents/DocumentDeletion.h"
#include "documents/DocumentServices.h"
#include "folders/FolderVisitors.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/CurrentFolder.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "shell/ShellPanes.h"

bool DeleteWithoutAsking = false;

namespace
{
constexpr UINT IDS_CANNOT_DELETE = 19049;
constexpr UINT IDS_REALLY_DELETE = 19050;
constexpr UINT IDS_FILE_STAYS = 12510;
constexpr const wchar_t* FollowPagesQuestion =
    L"Dieses Bild besitzt untergeordnete Bilder.\nSollen die untergeordneten Bilder ebenfalls mit ihren Bilddateien "
    L"gelöscht werden?";

bool AskReallyDelete()
{
    return AfxMessageBox(LoadResString(IDS_REALLY_DELETE), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A file that cannot go is reported with the framework's message; the caller goes on.
void RemoveFileReporting(const CString& path)
{
    if (!FileExists(path))
        return;
    try
    {
        CFile::Remove(path);
    }
    catch (CException* e)
    {
        e->ReportError();
        e->Delete();
    }
}
} // namespace

CDeleteWithoutAskingScope::CDeleteWithoutAskingScope() : m_previous(DeleteWithoutAsking)
{
    DeleteWithoutAsking = true;
}

CDeleteWithoutAskingScope::~CDeleteWithoutAskingScope()
{
    DeleteWithoutAsking = m_previous;
}

void CDokumentendatei::RemoveFromTreeAsk()
{
    if (!WaitUntilIdle())
    {
        AfxMessageBox(LoadResString(IDS_CANNOT_DELETE), MB_OK);
        return;
    }
    if (Position() < 0 || !CanDelete())
        return;
    if (HasFile())
        AfxMessageBox(LoadResString(IDS_FILE_STAYS), MB_OK);
    if (AskReallyDelete())
        Delete();
}

void CDokumentendatei::DeleteWithImageFiles()
{
    if (Position() < 0 || !WaitUntilIdle())
        return;
    if (!DeleteWithoutAsking && !AskReallyDelete())
        return;
    int pagesAnswer = IDNO;
    if (HasFollowPages())
    {
        pagesAnswer = AfxMessageBox(FollowPagesQuestion, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (pagesAnswer == IDCANCEL)
            return;
    }
    // The viewer must not hold a file that is about to go.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ReleaseImage();
    if (pagesAnswer == IDYES)
    {
        ForEachDokumentendatei(this,
                               [](CDokumentendatei* pPage)
                               {
                                   pPage->DeleteFiles();
                                   return true;
                               });
    }
    else if (HasFollowPages())
    {
        // Each page goes in front of the record, so the last page ends up first. The
        // views hear only of the record's deletion.
        CObArray* pList = GetParentArray();
        const INT_PTR position = Position();
        for (INT_PTR i = 0; i < m_pFolgeseiten->GetSize(); ++i)
        {
            CObject* pElement = m_pFolgeseiten->GetAt(i);
            auto* pPage = IsValidPtr(pElement) ? DYNAMIC_DOWNCAST(CTreeEntry, pElement) : nullptr;
            if (pPage == nullptr)
                continue;
            pPage->SetParent(GetParent());
            pPage->SetParentArray(pList);
            pList->InsertAt(position, pPage);
        }
        m_pFolgeseiten->RemoveAll();
    }
    DeleteFiles();
    RemoveEntryAfterFileDeletion();
}

void CDokumentendatei::DeleteFiles()
{
    const CFilename path = GetFilePath();
    RemoveFileReporting(path);
    RemoveFileReporting(PathWithExtension(path, L"txt"));
}

void CDokumentendatei::RemoveEntryAfterFileDeletion()
{
    CObArray* pList = GetParentArray();
    const int index = Position();
    if (index < 0)
        return;
    CDecrementId decrement;
    AcceptToTop(&decrement);
    if (index > 0)
        MarkInViews(DYNAMIC_DOWNCAST(CTreeEntry, pList->GetAt(index - 1)), 1);
    OnDeleted();
    CTreeDocument* pDocument = GetDocument();
    CTreeDocument* pRoot = GetRootDocument();
    if (pDocument != nullptr)
    {
        pDocument->UpdateDelete(this);
        pDocument->SetModifiedFlag(TRUE);
    }
    if (pRoot != nullptr)
        pRoot->SetModifiedFlag(TRUE);
    CTreeEntry* pParent = GetParent();
    // The hooks may have moved the record in its list.
    const int current = Position();
    if (current >= 0)
        pList->RemoveAt(current);
    if (g_pCurrentFolder == this)
        g_pCurrentFolder = nullptr;
    delete this;
    if (IsValidPtr(pParent))
    {
        CttWriteInf writeInf;
        pParent->AcceptToTop(&writeInf);
    }
}

void DeleteWithImageFilesAll(const CObArray& documents, const std::function<void(int index, int count)>& step)
{
    const int count = static_cast<int>(documents.GetSize());
    for (int i = 0; i < count; ++i)
    {
        if (step)
            step(i, count);
        CObject* pEntry = documents.GetAt(i);
        // A follow page deleted with its main document is no longer alive.
        if (!IsValidPtr(pEntry))
            continue;
        if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pEntry))
            pDocument->DeleteWithImageFiles();
    }
}
