// The archive's context menu 13016 and its commands, its paste and its answers to a
// drop. Binders and folders are made through the commands the folders install.

#include "project/Verzeichnis.h"

#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "project/ArchiveChildCommands.h"

#include <memory>

namespace
{
// Shown by DeleteWithQuestion when the wait for idle fails.
constexpr UINT EintragNichtLoeschbarId = 19049;
constexpr UINT EintragLoeschenFrageId = 19050;
} // namespace

// The menu belongs to m_pContextMenu, and each call builds a new one, so a pointer from an earlier
// call must not be used after the next. When the resource cannot be loaded, the member is emptied
// as well and the caller gets null.
CMenu* CVerzeichnis::GetContextMenu()
{
    m_pContextMenu = std::make_unique<CMenu>();
    if (!m_pContextMenu->LoadMenu(VerzeichnisContextMenuId))
    {
        m_pContextMenu.reset();
        return nullptr;
    }
    // The loop relies on the command ids from copying to the new folder being consecutive numbers;
    // an id put between them is enabled here too.
    for (UINT id = ID_VERZEICHNIS_KOPIEREN; id <= ID_VERZEICHNIS_NEUER_ORDNER; ++id)
        m_pContextMenu->EnableMenuItem(id, MF_BYCOMMAND | MF_ENABLED);
    // Comes after the loop, so that this state is the one that stands. Without a directory of its
    // own the archive has nothing to open, the same rule as in OnUpdateCommand and OpenInExplorer.
    m_pContextMenu->EnableMenuItem(ID_VERZEICHNIS_IM_EXPLORER,
                                   MF_BYCOMMAND | (m_Verzeichnis.IsEmpty() ? MF_GRAYED : MF_ENABLED));
    RemoveEmptyMenuItems(m_pContextMenu.get());
    return m_pContextMenu.get();
}

// Answers 1 for the two commands it decides on and 0 for the others. A null pCmdUI is allowed: the
// caller then learns from the result that the command is known, and no state is set.
int CVerzeichnis::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (commandId == ID_VERZEICHNIS_NEUE_MAPPE)
    {
        if (pCmdUI != nullptr)
            pCmdUI->Enable(TRUE);
        return 1;
    }
    if (commandId == ID_VERZEICHNIS_IM_EXPLORER)
    {
        if (pCmdUI != nullptr)
            pCmdUI->Enable(!m_Verzeichnis.IsEmpty());
        return 1;
    }
    return 0;
}

// The result is 0 for a command carried out as well as for an unknown one. After the delete
// command the object may be gone, so nothing behind the switch may touch a member.
int CVerzeichnis::OnCommand(UINT commandId)
{
    switch (commandId)
    {
    case ID_VERZEICHNIS_KOPIEREN:
        Copy();
        break;
    case ID_VERZEICHNIS_LOESCHEN:
        DeleteWithQuestion();
        break;
    case ID_VERZEICHNIS_EINFUEGEN:
        Paste();
        break;
    case ID_VERZEICHNIS_NEUE_MAPPE:
        NewMappe();
        break;
    case ID_VERZEICHNIS_NEUER_ORDNER:
        CreateFolder();
        break;
    case ID_VERZEICHNIS_IM_EXPLORER:
        OpenInExplorer();
        break;
    default:
        break;
    }
    return 0;
}

void CVerzeichnis::Copy()
{
    CopyThisToClipboard();
}

void CVerzeichnis::DeleteWithQuestion()
{
    if (!WaitUntilIdle())
        AfxMessageBox(LoadResString(EintragNichtLoeschbarId), MB_OK);
    // An archive that hangs in no list has nothing to be removed from. These conditions come
    // before the question, so the user is not asked about a deletion that would be refused anyway.
    if (GetParentArray() == nullptr || !WaitUntilIdle() || !CanDelete())
        return;
    // Any answer but Yes leaves the archive as it is.
    if (AfxMessageBox(LoadResString(EintragLoeschenFrageId), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Only the records go; directory, document files and info files stay on disk and
    // come back with the reconciliation of an archive on the same directory.
    NotifyChanged(this);
    // Stays the last step: the change is reported while the record is still in its list, and no
    // member is used after the deletion.
    Delete();
}

// Needs a tree document whose views could be refreshed; otherwise the command ends without a
// message. The binder itself is made by the installed newMappe command, and without one nothing
// happens.
void CVerzeichnis::NewMappe()
{
    CTreeDocument* pDocument = FindTreeDocument(this);
    if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        return;
    if (const auto& newMappe = GetArchiveChildCommands().newMappe)
        newMappe(*this);
}

void CVerzeichnis::CreateFolder()
{
    if (const auto& createFolder = GetArchiveChildCommands().createFolder)
        createFolder(*this);
}

void CVerzeichnis::OpenInExplorer()
{
    // Tested here as well, because the greyed menu item does not bind a caller that sends the
    // command directly.
    if (m_Verzeichnis.IsEmpty())
        return;
    const CString directory = GetResolvedDirectory();
    WriteDir(directory, TRUE);
    // The directory is one argument of its own and no shell reads it; a failed start
    // shows nothing.
    Exec(L"xdg-open", {directory}, FALSE, directory);
}

// Tries the clipboard as an archive first, which goes in behind this one, and offers the same data
// to the installed pasteMappe command if that fails. The change is reported once, whichever of the
// two succeeded, and not at all if neither did.
void CVerzeichnis::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    bool pasted = PasteVerzeichnisAfter(&clipboard, this);
    if (!pasted)
        if (const auto& pasteMappe = GetArchiveChildCommands().pasteMappe)
            pasted = pasteMappe(*this, &clipboard);
    // The clipboard is let go before the change is reported, so it is not held while others react
    // to the report.
    clipboard.Release();
    if (pasted)
        NotifyChanged(this);
}

// Pasting and dropping follow one rule: this leads to CanAcceptDrop, and PasteFromDataObject leads
// to DropData. Key state and drop effect play no part.
int CVerzeichnis::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    return CanAcceptDrop(pDataObject);
}

int CVerzeichnis::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/, CTreeDocument* /*pDocument*/)
{
    return DropData(pDataObject);
}

int CVerzeichnis::CanAcceptDrop(COleDataObject* pDataObject)
{
    CTreeDocument* pDocument = FindTreeDocument(this);
    if (pDocument == nullptr || !RefreshAllTreeViews(pDocument))
        return 0;
    int answer = 0;
    // The answer counts only if the check itself succeeds; a failed check gives 0, whatever it
    // wrote into the variable.
    return CanPasteVerzeichnis(this, pDataObject, answer) ? answer : 0;
}

int CVerzeichnis::DropData(COleDataObject* pDataObject)
{
    return PasteVerzeichnisAfter(pDataObject, this) ? 1 : 0;
}

// Reads an archive from the data and inserts it as the next sibling of the given one. False means
// that nothing was inserted: the pointer was not valid, the data held no archive, or the given
// archive has no parent or no list.
bool PasteVerzeichnisAfter(COleDataObject* pDataObject, CVerzeichnis* pVerzeichnis)
{
    if (!IsValidPtr(pVerzeichnis))
        return false;
    CTreeEntry* pParent = pVerzeichnis->GetParent();
    // Held by the unique_ptr until all conditions are met, so an early return frees the archive
    // read.
    std::unique_ptr<CVerzeichnis> pRead(ReadVerzeichnisFromDataObject(pDataObject, pParent));
    CObArray* pList = pVerzeichnis->GetParentArray();
    if (!pRead || pParent == nullptr || pList == nullptr)
        return false;
    CVerzeichnis* pNew = pRead.release(); // owned by the parent's list from here on
    pNew->SetDocument(FindTreeDocument(pParent));
    // The new archive goes directly behind this one: at position 2 it asks for position 3. The
    // document is set before, and OnCreated and the mark in the views follow once the entry is in
    // the tree.
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, pVerzeichnis->Position() + 1);
    pNew->OnCreated();
    MarkInViews(pNew, 1);
    return true;
}
