// "Löschen" takes a document out of the tree and leaves its file; "Löschen mit
// Bilddatei" deletes the file and its recognised text, the follow pages with theirs or
// back into the list, and then the record. Every question goes through the message box.

#include "documents/Dokumentendatei.h"

#include "documents/DocumentDeletion.h"
#include "documents/DocumentFileContainment.h"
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

#include <algorithm>
#include <vector>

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

// The files outside their documents' directories that the user agreed to delete, while
// a deletion runs. A batch asks once for all its documents; after that none of them asks.
std::vector<CString> g_ApprovedOutside;
bool g_BatchAsked = false;

// Adds to the approved files for its lifetime; a batch's scope also marks it as asked.
class CApprovedOutsideScope
{
public:
    CApprovedOutsideScope(const std::vector<CString>& approved, bool batch)
        : m_size(g_ApprovedOutside.size()), m_batchAsked(g_BatchAsked)
    {
        g_ApprovedOutside.insert(g_ApprovedOutside.end(), approved.begin(), approved.end());
        g_BatchAsked = g_BatchAsked || batch;
    }
    ~CApprovedOutsideScope()
    {
        g_ApprovedOutside.resize(m_size);
        g_BatchAsked = m_batchAsked;
    }
    CApprovedOutsideScope(const CApprovedOutsideScope&) = delete;
    CApprovedOutsideScope& operator=(const CApprovedOutsideScope&) = delete;

private:
    size_t m_size;
    bool m_batchAsked;
};

bool IsApproved(const CString& resolvedPath)
{
    return std::find(g_ApprovedOutside.begin(), g_ApprovedOutside.end(), resolvedPath) != g_ApprovedOutside.end();
}

std::vector<CString> OwnFiles(CDokumentendatei& document)
{
    const CFilename path = document.GetFilePath();
    return {path, PathWithExtension(path, L"txt")};
}

// The files outside that deleting the document would remove, its pages' with them.
std::vector<CString> OutsideFilesToDelete(CDokumentendatei& document, bool withPages)
{
    std::vector<CString> outside = FilesOutsideDocumentDirectory(document, OwnFiles(document));
    if (!withPages)
        return outside;
    ForEachDokumentendatei(&document,
                           [&](CDokumentendatei* pPage)
                           {
                               const std::vector<CString> page =
                                   FilesOutsideDocumentDirectory(*pPage, OwnFiles(*pPage));
                               outside.insert(outside.end(), page.begin(), page.end());
                               return true;
                           });
    return outside;
}

// In a batch that has asked, its answer holds; alone, the document asks.
bool MayDeleteOutside(const std::vector<CString>& outside)
{
    if (std::all_of(outside.begin(), outside.end(), IsApproved))
        return true;
    if (g_BatchAsked)
        return false;
    return ConfirmFilesOutside(outside, L"gelöscht");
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
    const std::vector<CString> outside = OutsideFilesToDelete(*this, pagesAnswer == IDYES);
    if (!MayDeleteOutside(outside))
        return;
    CApprovedOutsideScope approved(outside, false);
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
    for (const CString& path : OwnFiles(*this))
    {
        // Outside its directory only what the user agreed to.
        const std::vector<CString> outside = FilesOutsideDocumentDirectory(*this, {path});
        if (outside.empty() || IsApproved(outside.front()))
            RemoveFileReporting(path);
    }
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
    std::vector<CString> outside;
    for (int i = 0; i < count; ++i)
        if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, documents.GetAt(i)))
            for (const CString& path : OutsideFilesToDelete(*pDocument, true))
                if (std::find(outside.begin(), outside.end(), path) == outside.end())
                    outside.push_back(path);
    const bool approve = MayDeleteOutside(outside);
    CApprovedOutsideScope approved(approve ? outside : std::vector<CString>{}, true);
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
