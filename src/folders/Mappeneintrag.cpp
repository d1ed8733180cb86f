/*
 * Implements the record that refers to one file: its stored texts, its tree item, menu commands,
 * pasting and change notices. From construction to destruction an entry is subscribed to the
 * content-changed broadcast. A visitor reaching Accept is dispatched by type first; a mail visitor
 * then makes the entry attach its file before the base class continues the visit. A change is told
 * at once through the base class and, after a delay, once more by a walk up the tree.
 */
#include "folders/Mappeneintrag.h"

#include "folders/Mappe.h"
#include "folders/MappeMail.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObjectFactory.h"
#include "model/ObserverRegistries.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "model/VisitorTypes.h"
#include "platform/Archive.h"
#include "platform/Menu.h"
#include "platform/MenuCleanup.h"
#include "platform/OleDataObject.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/RecordClipboardFormats.h"

IMPLEMENT_SERIAL(CMappeneintrag, CTreeEntry, 1)

int g_MappeneintragFormTab = 0;

namespace
{
// The form comes with the window side; the record names its class only.
CRuntimeClass Mappeneintrag_DialogClass{"CMappeneintrag_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
// Nothing refers to this object; its constructor runs during static initialisation and is given
// the same name that GetTypeName returns.
const TreeObjectTypeRegistration<CMappeneintrag> registration(L"Mappeneintrag");
constexpr UINT MappeneintragImageBitmap = 12576;
constexpr UINT MappeneintragCommands[] = {ID_MAPPENEINTRAG_KOPIEREN, ID_MAPPENEINTRAG_LOESCHEN,
                                          ID_MAPPENEINTRAG_EINFUEGEN};
} // namespace

CMappeneintrag::CMappeneintrag()
{
    SubscribeEntryContentChanged(ShowBinderEntryFile, this);
}

CMappeneintrag::~CMappeneintrag()
{
    // The key is made from the same address that the constructor passed as subscriber. Without
    // this step the broadcast would go on calling with a destroyed entry.
    UnsubscribeEntryContentChanged(PtrKeyStr(this));
}

void CMappeneintrag::Serialize(CArchive& ar)
{
    // Unlike the binder, the entry passes no second function for children, since it has none.
    m_Frame.Serialize(*this, ar,
                      [this](CArchive& archive, int version) { SerializeFields(archive, version); });
}

void CMappeneintrag::SerializeFields(CArchive& ar, int /*version*/)
{
    // The order of the three texts is the stored layout, so both branches must keep it: swapping
    // two in one branch would load a comment as a file path.
    if (ar.IsStoring())
        ar << m_Bezeichnung << m_Kommentar << m_Dateiname;
    else
        ar >> m_Bezeichnung >> m_Kommentar >> m_Dateiname;
}

int CMappeneintrag::Accept(CSpider* pVisitor)
{
    // A refused dispatch ends the visit here, before anything is attached.
    if (!DispatchVisitor(pVisitor))
        return 0;
    if (auto* pMail = EnabledVisitorOfKind<CspAttachToMail>(pVisitor))
    {
        int attached = 0;
        const int result = AttachToMail(pMail, attached);
        // When nothing was attached, the 0 of AttachToMail is the answer and the base class is not
        // reached. After a success the visit goes on as for any other visitor.
        if (!attached)
            return result;
    }
    return CTreeEntry::Accept(pVisitor);
}

void CMappeneintrag::InsertIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    InsertThisIntoTree(pTree, hParentItem, expand);
}

CMenu* CMappeneintrag::GetContextMenu()
{
    // Assigning the new menu destroys the one from the call before, so a caller must not keep the
    // returned pointer beyond the next call.
    m_pContextMenu = std::make_unique<CMenu>();
    if (!m_pContextMenu->LoadMenu(MappeneintragContextMenuId))
    {
        m_pContextMenu.reset();
        return nullptr;
    }
    for (UINT command : MappeneintragCommands)
        m_pContextMenu->EnableMenuItem(command, MF_BYCOMMAND | MF_ENABLED);
    RemoveEmptyMenuItems(m_pContextMenu.get());
    return m_pContextMenu.get();
}

int CMappeneintrag::OnCommand(UINT commandId)
{
    switch (commandId)
    {
    case ID_MAPPENEINTRAG_KOPIEREN:
        Copy();
        break;
    case ID_MAPPENEINTRAG_LOESCHEN:
        // On Yes the entry itself is deleted in this call, so no member may be touched afterwards;
        // only the break and the constant return follow.
        DeleteBinderRecordWithQuestion(this);
        break;
    case ID_MAPPENEINTRAG_EINFUEGEN:
        Paste();
        break;
    default:
        break;
    }
    return 0;
}

int CMappeneintrag::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                        CTreeDocument* /*pDocument*/)
{
    return PasteMappeneintragAfter(pDataObject, this);
}

void CMappeneintrag::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    // Only a paste that inserted an entry tells a change; an unreadable clipboard leaves the
    // record's observers alone.
    if (PasteMappeneintragAfter(&clipboard, this))
        NotifyChanged(nullptr);
}

void CMappeneintrag::Copy()
{
    CopyThisToClipboard();
}

void CMappeneintrag::NotifyChanged(CObject* pSnapshot)
{
    CTreeEntry::NotifyChanged(pSnapshot);
    // The entry may be gone by then (a delete tells its change first): its binder,
    // when still there, takes the walk in its place.
    CTreeEntry* pParent = GetParent();
    // The parent is fetched now because a deleted entry can no longer be asked for it. Both
    // captured pointers are bare and own nothing, so each is used only after IsValidPtr; when
    // neither is valid, no walk is made.
    RunOnUiThreadDelayed(
        MappeFolderNoticeDelayMs,
        [this, pParent]
        {
            CttOrdnerChanged walk;
            if (IsValidPtr(this))
                AcceptToTop(&walk);
            else if (IsValidPtr(pParent))
                pParent->AcceptToTop(&walk);
        },
        CString());
}

void CMappeneintrag::AfterRead()
{
    // One number shared by all entries: loading a binder with three entries from XML sets it three
    // times.
    g_MappeneintragFormTab = 0;
}

CString CMappeneintrag::GetDisplayName()
{
    return m_Bezeichnung;
}

CString CMappeneintrag::GetHelpPage()
{
    return L"FormCMappeneintrag.htm";
}

int CMappeneintrag::GetImageIndex()
{
    return ApplicationImageIndex(MappeneintragImageBitmap);
}

UINT CMappeneintrag::GetClipboardFormat()
{
    return g_cfMappeneintrag;
}

int CMappeneintrag::CanPaste(COleDataObject* pDataObject, int /*keyState*/)
{
    CTreeDocument* pDocument = FindTreeDocument(this);
    if (pDocument == nullptr)
        return 0;
    // Runs on every query that finds a document, before the decision is made.
    RefreshAllTreeViews(pDocument);
    int answer = 0;
    // answer counts only when the call decided; an undecided case is reported as 0.
    if (CanPasteMappeneintrag(pDataObject, pDocument, this, GetParent(), answer))
        return answer;
    return 0;
}

CString CMappeneintrag::GetFieldText(const CString& fieldName)
{
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    if (fieldName == L"Bezeichnung")
        return m_Bezeichnung;
    if (fieldName == L"Kommentar")
        return m_Kommentar;
    if (fieldName == L"Dateiname")
        return m_Dateiname;
    return CString();
}

int CMappeneintrag::SetFieldText(const CString& fieldName, const CString& value)
{
    // Tested before the frame is asked, so the frame never receives a write to this name.
    if (fieldName == L"DataNoteId")
        return 0;
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    // Picks the member to write, or null for an unknown name. The comparison is case-sensitive:
    // "Dateiname" sets the path and returns 1, "dateiname" matches nothing and returns 0.
    CString* pField = fieldName == L"Bezeichnung" ? &m_Bezeichnung
                      : fieldName == L"Kommentar" ? &m_Kommentar
                      : fieldName == L"Dateiname" ? &m_Dateiname
                                                  : nullptr;
    if (pField == nullptr)
        return 0;
    *pField = value;
    return 1;
}

void CMappeneintrag::ReplacePlaceholders(CString& text)
{
    // The order matters for inserted text: a "[Dateiname]" inside the name becomes the path two
    // lines on, but a "[Bezeichnung]" inside the path stays as it is.
    text.Replace(L"[Bezeichnung]", m_Bezeichnung);
    text.Replace(L"[Kommentar]", m_Kommentar);
    text.Replace(L"[Dateiname]", m_Dateiname);
    text.Replace(L"[CurrentVersion_Mappeneintrag]", GetFieldText(L"CurrentVersion_Mappeneintrag"));
    text.Replace(L"[StoreVersion_Mappeneintrag]", GetFieldText(L"StoreVersion_Mappeneintrag"));
}

CRuntimeClass* CMappeneintrag::GetFormViewClass()
{
    return &Mappeneintrag_DialogClass;
}
