// New folders: below this one, beside it, and on its level with the next number.

#include "folders/FolderHelpers.h"
#include "folders/FolderNamePrompt.h"
#include "folders/Ordner.h"

#include "foundation/system/paths/PathContainment.h"
#include "foundation/system/scanner/Scanner.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/numbers/ValueTexts.h"
#include "model/ErrorWindow.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

#include <algorithm>

namespace
{
// An entry without a document has no views to tell, so nothing happens. The hint lives on the
// stack and is valid only during the call.
void SendModifyHint(CTreeEntry* pEntry)
{
    if (CTreeDocument* pDocument = pEntry->GetDocument())
    {
        CTreeModify hint(pEntry, nullptr);
        pDocument->UpdateAllViews(nullptr, kHintEntryModified, &hint);
    }
}

// The largest number that begins a sibling's shown name, plus one, in two digits at least.
CString NextLevelNumber(CObArray* pSiblings)
{
    // Starting from 0 gives "01" when no sibling begins with a number.
    int largest = 0;
    for (INT_PTR i = 0; i < pSiblings->GetSize(); ++i)
    {
        auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pSiblings->GetAt(i));
        if (pEntry == nullptr)
            continue;
        CScanner scanner(pEntry->GetDisplayName());
        const CString word = scanner.NextWord();
        // First words "07", "Post" and "12" give 12 as the largest, so the new name is "13". Gaps
        // in the numbering are not filled.
        if (IsNumber(word))
            largest = std::max(largest, StrToInt(word));
    }
    return IntStr(largest + 1, 2);
}
} // namespace

// Designation and Pfad are set before Commit. The directory and its info file follow afterwards,
// because the path is built by walking up from the folder through its parents.
COrdner* COrdner::CreateSubFolder(const CString& designation, BOOL select)
{
    std::optional<CTreeInsertScope<COrdner>> scope;
    PrepareNewOrdner(scope, this, &m_pOrdner);
    COrdner* pNew = scope->GetNewEntry();
    pNew->SetBezeichner(designation);
    pNew->SetPfad(BezeichnerStr(designation));
    scope->SetAppend(1);
    scope->Commit();
    pNew->SetModifiedFlag(1);
    pNew->EnsureDirectoryAndSaveInf();
    SendModifyHint(pNew);
    RebuildDocumentCache();
    if (select)
        ShowNewFolderInViews(pNew);
    return pNew;
}

// The parent decides the way. Below another folder the work goes to that folder's CreateSubFolder;
// directly in the archive the typed directory name is checked and used; under any other parent
// nothing is created.
void COrdner::CreateParallelFolder()
{
    CString bezeichner;
    CString pfad;
    if (!PromptFolderName(bezeichner, pfad))
        return;
    if (auto* pParentFolder = DYNAMIC_DOWNCAST(COrdner, GetParent()))
    {
        // The directory name follows the designation; the typed one is not used.
        pParentFolder->CreateSubFolder(bezeichner, TRUE);
        return;
    }
    auto* pArchive = DYNAMIC_DOWNCAST(CVerzeichnis, GetParent());
    if (pArchive == nullptr)
        return;
    // The typed name is brought into its final form first, so that the check and SetPfad see the
    // same text.
    pfad = TypedDirectoryName(pfad);
    // An empty name is derived from the designation when the path is first needed.
    if (!pfad.IsEmpty() && !IsPlainNameInside(pArchive->GetResolvedDirectory(), pfad))
    {
        ShowErrorWindow(L"Der Ordnername \"" + pfad + L"\" ist kein Verzeichnisname im Archiv.", L"Ordnername");
        return;
    }
    CObArray* pList = pArchive->GetOrdnerList();
    std::optional<CTreeInsertScope<COrdner>> scope;
    PrepareNewOrdner(scope, pArchive, &pList);
    COrdner* pNew = scope->GetNewEntry();
    pNew->SetBezeichner(bezeichner);
    pNew->SetPfad(pfad);
    scope->SetAppend(1);
    scope->Commit();
    pNew->SetModifiedFlag(1);
    pNew->EnsureDirectoryAndSaveInf();
    SendModifyHint(pNew);
    ShowNewFolderInViews(pNew);
}

// The result is 1 when a folder was created and 0 when there is no sibling list or parent, or when
// this is a top folder. A name given by the visitor wins; otherwise the siblings supply the next
// number.
int COrdner::CreateFolderOnSameLevel(CttNewOrdnerOnSameLevel& visitor)
{
    CObArray* pSiblings = GetParentArray();
    CTreeEntry* pParent = GetParent();
    if (pSiblings == nullptr || pParent == nullptr || IsTopFolder())
        return 0;
    const CString name = visitor.FolderName.IsEmpty() ? NextLevelNumber(pSiblings) : visitor.FolderName;
    std::optional<CTreeInsertScope<COrdner>> scope;
    PrepareNewOrdner(scope, pParent, &pSiblings);
    COrdner* pNew = scope->GetNewEntry();
    // Pfad stays empty: it follows the designation when the path is first needed.
    pNew->SetBezeichner(name);
    scope->SetAppend(1);
    // The views learn of the folder through Commit here, so no separate modify hint is sent as in
    // the other two methods.
    scope->SetNotifyViews(1);
    scope->Commit();
    pNew->EnsureDirectoryAndSaveInf();
    if (CTreeDocument* pDocument = pNew->GetDocument())
        pDocument->SetModifiedFlag(TRUE);
    ShowNewFolderInViews(pNew);
    return 1;
}

// The name must be a single step: "a/b", "a\b" and ".." are refused before the directory is even
// compared. An empty name is not caught by the text tests, so CreateParallelFolder sorts it out
// beforehand.
bool IsPlainNameInside(const CString& directory, const CString& name)
{
    return name != L"." && name != L".." && name.FindOneOf(L"/\\") < 0 && IsInsideDirectory(directory, name);
}
