/*
 * Implements the follow-up record: its storage, its part in visitor walks, its menu commands, copy
 * and paste, and the notices to the folder above. Commands and drops end in the same insertion
 * routine, which places a new record behind this one and lets it announce itself. Insertions and
 * changes reach the folder through a delayed call, a deletion through an immediate one. The
 * delayed call depends on a token owned by the record, which tells whether the record still
 * exists.
 */
#include "calendar/Wiedervorlage.h"

#include "documents/DocumentRecordVisitors.h"
#include "documents/DokumentendateiClipboard.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObjectFactory.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CWiedervorlage, CTreeEntry, 1)

int g_WiedervorlageFormTab = 0;

namespace
{
// The form comes with the window side; the record names its class only.
CRuntimeClass Wiedervorlage_DialogClass{"CWiedervorlage_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr,
                                        nullptr};
const TreeObjectTypeRegistration<CWiedervorlage> registration(L"Wiedervorlage");
constexpr UINT OpenImageBitmap = 12557;
constexpr UINT DoneImageBitmap = 12558;
constexpr UINT EintragNichtLoeschbarId = 19049;
constexpr UINT EintragLoeschenFrageId = 19050;
constexpr int FolderNoticeDelayMs = 1000;
constexpr UINT WiedervorlageCommands[] = {ID_WIEDERVORLAGE_KOPIEREN, ID_WIEDERVORLAGE_LOESCHEN,
                                          ID_WIEDERVORLAGE_EINFUEGEN};

// A default COleDateTime is a valid date, 30 December 1899, so the status must be set to invalid
// for a new record to read as having no date.
COleDateTime UnsetDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}
} // namespace

CWiedervorlage::CWiedervorlage() : m_Datum(UnsetDate()), m_Datum_erledigt(UnsetDate()) {}

CWiedervorlage::~CWiedervorlage()
{
    // Dropped before the other members and the base are destroyed, so weak references held by
    // pending notices expire first.
    m_pAlive.reset();
}

void CWiedervorlage::Serialize(CArchive& ar)
{
    // The frame calls back into SerializeFields for the record's own fields; the read hook follows
    // only when loading, once they are filled.
    m_Frame.Serialize(*this, ar, [this](CArchive& archive, int version) { SerializeFields(archive, version); });
    if (!ar.IsStoring())
        OnRead();
}

void CWiedervorlage::SerializeFields(CArchive& ar, int /*version*/)
{
    // Both branches must list the fields in the same order, since the archive stores no names. The
    // order differs from that of the member declarations, and changing it would make stored
    // records unreadable.
    if (ar.IsStoring())
        ar << m_Bezeichnung << m_Datum << m_Zeit << m_Bemerkung << m_erledigt << m_Datum_erledigt << m_Zeit_erledigt;
    else
        ar >> m_Bezeichnung >> m_Datum >> m_Zeit >> m_Bemerkung >> m_erledigt >> m_Datum_erledigt >> m_Zeit_erledigt;
}

int CWiedervorlage::Accept(CSpider* pVisitor)
{
    // A visitor that the dispatch turns down ends here with 0, before the calendar or the base
    // sees it.
    if (!DispatchVisitor(pVisitor))
        return 0;
    if (auto* pCalendar = EnabledVisitorOfKind<CTerminSpider>(pVisitor))
    {
        int handled = 0;
        AddToCalendar(pCalendar, handled);
    }
    return CTreeEntry::Accept(pVisitor);
}

CMenu* CWiedervorlage::GetContextMenu()
{
    // The record keeps the menu, so the returned pointer holds only until the next call or the
    // record's end; callers must not delete it.
    m_pContextMenu = std::make_unique<CMenu>();
    if (!m_pContextMenu->LoadMenu(WiedervorlageContextMenuId))
    {
        m_pContextMenu.reset();
        return nullptr;
    }
    for (UINT command : WiedervorlageCommands)
        m_pContextMenu->EnableMenuItem(command, MF_BYCOMMAND | MF_ENABLED);
    RemoveEmptyMenuItems(m_pContextMenu.get());
    return m_pContextMenu.get();
}

int CWiedervorlage::OnCommand(UINT commandId)
{
    switch (commandId)
    {
    case ID_WIEDERVORLAGE_KOPIEREN:
        Copy();
        break;
    case ID_WIEDERVORLAGE_LOESCHEN:
        if (!WaitUntilIdle())
            AfxMessageBox(EintragNichtLoeschbarId, MB_OK);
        if (GetParentArray() != nullptr && WaitUntilIdle() &&
            AfxMessageBox(EintragLoeschenFrageId, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            // Must precede Delete, as it uses the record. The delayed notice it queues finds the
            // token expired after the deletion, and OnDeleted tells the folder instead. Nothing
            // after Delete may touch a member.
            NotifyChanged(this);
            Delete(); // this record is gone from here on
        }
        break;
    case ID_WIEDERVORLAGE_EINFUEGEN:
        Paste();
        break;
    default:
        break;
    }
    return 0;
}

void CWiedervorlage::OnDeleted()
{
    CTreeEntry::OnDeleted();
    // Sent at once, because a delayed notice would find the record gone.
    CttOrdnerChanged walk;
    AcceptToTop(&walk);
}

int CWiedervorlage::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                        CTreeDocument* /*pDocument*/)
{
    return DropData(pDataObject) ? 1 : 0;
}

bool CWiedervorlage::DropData(COleDataObject* pDataObject)
{
    return PasteBehind(pDataObject);
}

void CWiedervorlage::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    if (PasteBehind(&clipboard))
        NotifyChanged(nullptr);
}

void CWiedervorlage::Copy()
{
    CopyThisToClipboard();
}

// Inserts the record read from the data object as the next sibling. Until the release, the
// unique_ptr owns it, so each early return deletes it; false means that nothing was inserted.
bool CWiedervorlage::PasteBehind(COleDataObject* pDataObject)
{
    if (!IsValidPtr(this))
        return false;
    CTreeEntry* pParent = GetParent();
    std::unique_ptr<CWiedervorlage> pRead(FromDataObject(pDataObject, pParent));
    if (!pRead)
        return false;
    CObArray* pList = GetParentArray();
    // Without a list to go into the new follow-up is dropped again.
    if (pList == nullptr || pParent == nullptr)
        return false;
    // The place is taken before the list changes: a record at position 2 puts the new one at 3,
    // and later siblings move up by one.
    const int position = Position();
    CWiedervorlage* pNew = pRead.release(); // the parent's list's from here on
    // Found through the parent, since the new record isn't in the tree yet.
    pNew->SetDocument(FindTreeDocument(pParent));
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, position + 1);
    pNew->OnInserted();
    MarkInViews(pNew, 1);
    return true;
}

void CWiedervorlage::NotifyChanged(CObject* pSnapshot)
{
    CTreeEntry::NotifyChanged(pSnapshot);
    TellFolderLater();
    CTreeEntry::NotifyChanged(pSnapshot);
}

void CWiedervorlage::OnInserted()
{
    TellFolderLater();
}

void CWiedervorlage::TellFolderLater()
{
    RunOnUiThreadDelayed(
        FolderNoticeDelayMs,
        [this, alive = std::weak_ptr<bool>(m_pAlive)]
        {
            // The token is tested before the pointer is used. It is held weakly, so that the
            // waiting call doesn't itself keep the token alive.
            if (alive.expired() || !IsValidPtr(this))
                return;
            CttOrdnerChanged walk;
            AcceptToTop(&walk);
        },
        CString());
}

void CWiedervorlage::OnRead()
{
    g_WiedervorlageFormTab = 0;
}

CString CWiedervorlage::GetDisplayName()
{
    // A date not typed yet reads as none, as the form's empty date field shows it.
    const CString date = m_Datum.GetStatus() == COleDateTime::valid ? FormatDate(m_Datum) : CString(L"ohne Datum");
    // With the title "Call back" and no valid date this gives "ohne Datum Call back".
    return date + L" " + m_Bezeichnung;
}

CString CWiedervorlage::GetHelpPage()
{
    return L"FormCWiedervorlage.htm";
}

int CWiedervorlage::GetImageIndex()
{
    return ApplicationImageIndex(m_erledigt ? DoneImageBitmap : OpenImageBitmap);
}

UINT CWiedervorlage::GetClipboardFormat()
{
    return g_cfWiedervorlage;
}

int CWiedervorlage::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    CTreeDocument* pDocument = FindTreeDocument(this);
    if (pDocument == nullptr)
        return 0;
    RefreshAllTreeViews(pDocument);
    int answer = 0;
    // The answer counts only when the check reports that it decided; otherwise the result is 0, as
    // it is without a document.
    if (CanPasteWiedervorlage(pDataObject, pDocument, this, GetParent(), answer))
        return answer;
    return 0;
}

CRuntimeClass* CWiedervorlage::GetFormViewClass()
{
    return &Wiedervorlage_DialogClass;
}
