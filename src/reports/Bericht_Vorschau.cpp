/*
 * Ties one owned report to a record of the project tree. A refresh empties the report, lets a
 * request sent up the tree fill it and keeps the resulting lines; a content change runs that
 * refresh before the observers hear of it. The context menu offers copying and printing, and the
 * command handlers route the same two ids. Reading from a file goes through the reset, which
 * replaces the report, the name and the note, so the reading code has to rescue the note it
 * already holds.
 */
#include "reports/Bericht_Vorschau.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/DataNote.h"
#include "model/ObjectFactory.h"
#include "model/ObserverRegistries.h"
#include "model/RecordRequests.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "reports/Bericht.h"
#include "reports/ReportCommands.h"
#include "reports/ReportMessages.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/SharedContextMenus.h"

IMPLEMENT_SERIAL(CBericht_Vorschau, CTreeEntry, 1)

namespace
{
// The form comes with the window side; the record names its class only.
CRuntimeClass Bericht_Vorschau_DialogClass{
    "CBericht_Vorschau_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
const TreeObjectTypeRegistration<CBericht_Vorschau> registration(L"Bericht_Vorschau");
constexpr UINT NameStringId = 10543;
constexpr UINT ClassImageBitmap = 1095;
} // namespace

// CreateReport is virtual, but during construction the call reaches this class's own version; an
// override in a derived class takes effect only from Reset or Refresh on.
CBericht_Vorschau::CBericht_Vorschau() : m_Name(LoadResString(NameStringId)), m_pReport(CreateReport()) {}

// Defined here because the header only declares CBericht, and the unique_ptr needs the complete
// type to delete it.
CBericht_Vorschau::~CBericht_Vorschau() = default;

CObject* CBericht_Vorschau::GetNamedObject(int /*number*/)
{
    return nullptr;
}

void CBericht_Vorschau::CheckDataNote() {}

void CBericht_Vorschau::Serialize(CArchive& ar)
{
    // The frame calls back with the layout number, which decides what SerializeFields expects in
    // the archive.
    m_Frame.Serialize(*this, ar,
                      [this](CArchive& archive, int version) { SerializeFields(archive, version); });
}

void CBericht_Vorschau::SerializeFields(CArchive& ar, int version)
{
    const bool withName = version == 2 || version == 3;
    if (ar.IsStoring())
    {
        if (withName)
            ar << m_Name;
        return;
    }
    // A file's image starts a new preview; the note the frame has just read stays.
    if (ar.m_strFileName != L".")
    {
        // The pointer is taken out of the member first, so that the SetDataNote(nullptr) in Reset
        // does not meet the note; afterwards it is set again.
        CDataNote* pNote = m_DataNote;
        m_DataNote = nullptr;
        Reset();
        SetDataNote(pNote);
    }
    if (withName)
    {
        CString storedName;
        // The name must be taken out of the archive although m_Name keeps its value, or whatever
        // follows would be read from the wrong place.
        ar >> storedName;
    }
}

void CBericht_Vorschau::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CMenu* CBericht_Vorschau::GetContextMenu()
{
    CMenu* pMenu = GetSharedContextMenu(Bericht_VorschauContextMenuId);
    if (pMenu == nullptr)
        return nullptr;
    // The menu object is shared and changed below, so it is loaded anew each time; otherwise the
    // items deleted by an earlier call would stay missing.
    pMenu->DestroyMenu();
    if (!pMenu->LoadMenu(Bericht_VorschauContextMenuId))
        return nullptr;
    for (UINT id = 13100; id <= 13119; ++id)
        pMenu->DeleteMenu(id, MF_BYCOMMAND);
    for (UINT id = 13200; id <= 13219; ++id)
        pMenu->DeleteMenu(id, MF_BYCOMMAND);
    pMenu->EnableMenuItem(ID_BERICHT_KOPIEREN, MF_BYCOMMAND | MF_ENABLED);
    pMenu->EnableMenuItem(ID_BERICHT_DRUCKEN, MF_BYCOMMAND | MF_ENABLED);
    // Has to follow the deletions, which can leave empty parts behind.
    RemoveEmptyMenuItems(pMenu);
    return pMenu;
}

int CBericht_Vorschau::OnCommand(UINT commandId)
{
    switch (commandId)
    {
    case ID_BERICHT_KOPIEREN:
        CopyToClipboard();
        return 1;
    case ID_BERICHT_DRUCKEN:
        Print();
        return 1;
    default:
        return 0;
    }
}

// Claims the same two ids that OnCommand handles; a command added there needs its id here as well.
int CBericht_Vorschau::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (commandId != ID_BERICHT_KOPIEREN && commandId != ID_BERICHT_DRUCKEN)
        return 0;
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    return 1;
}

void CBericht_Vorschau::Copy()
{
    CopyThisToClipboard();
}

void CBericht_Vorschau::NotifyContentChanged()
{
    // The refresh comes first so that observers already find the new preview lines.
    Refresh();
    CTreeEntry::NotifyContentChanged();
}

CString CBericht_Vorschau::GetDisplayName()
{
    return m_Name;
}

CString CBericht_Vorschau::GetHelpPage()
{
    return L"FormCBericht_Vorschau.htm";
}

int CBericht_Vorschau::GetImageIndex()
{
    return ApplicationImageIndex(ClassImageBitmap);
}

UINT CBericht_Vorschau::GetClipboardFormat()
{
    return g_cfBericht_Vorschau;
}

CRuntimeClass* CBericht_Vorschau::GetFormViewClass()
{
    return &Bericht_Vorschau_DialogClass;
}

void CBericht_Vorschau::SetReport(CBericht* pReport)
{
    // Resetting the pointer to the report it already holds would delete that report and keep a
    // dangling pointer. Null is accepted and leaves the record without a report until Refresh or
    // Reset makes one.
    if (pReport != m_pReport.get())
        m_pReport.reset(pReport);
}

CBericht* CBericht_Vorschau::CreateReport()
{
    return new CBericht; // the caller's
}

void CBericht_Vorschau::Print()
{
    SendReportCommand(ID_FILE_PRINT);
}

bool CBericht_Vorschau::RemoveEntryFromParent()
{
    // The :: is needed, since the member of the same name hides the free function.
    return ::RemoveEntryFromParent(this);
}

void CBericht_Vorschau::Reset()
{
    m_pReport.reset(CreateReport());
    m_Name = LoadResString(NameStringId);
    m_SecondText.Empty();
    SetDataNote(nullptr);
}

void CBericht_Vorschau::Refresh()
{
    // An existing report is emptied, not replaced, so pointers handed out by GetReport stay valid
    // over a refresh.
    if (m_pReport)
        m_pReport->Clear();
    else
        m_pReport.reset(CreateReport());
    CSetup_Bericht setup;
    setup.SetReport(m_pReport.get());
    setup.SetText(m_Name);
    // The request lives on the stack and lends out the report's pointer, so whoever answers must
    // not keep the request. The report is tested again afterwards because an answer may have
    // called SetReport.
    AcceptToTop(&setup);
    m_PreviewLines.RemoveAll();
    if (m_pReport)
        m_pReport->GetTextLines(&m_PreviewLines, 0);
}
