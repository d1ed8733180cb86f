/*
 * Keeps the rows of a list in step with the records they show and turns user input into signals. A
 * row stores the address of its record, which is tested with IsValidPtr before use because the
 * record may be gone. The constructor subscribes to the notices that remove rows, while the input
 * handlers wait for Create, since they need a window. The destructor ends the subscriptions first
 * and then raises m_bTakenApart, so that TryBefore swallows the list events caused by emptying the
 * rows.
 */
#include "ui/controls/TreeEntryListctrl.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntry.h"

namespace
{
bool IsAtOrBelow(CTreeEntry* pEntry, CTreeEntry* pAncestor)
{
    // The walk starts at the entry itself, so an entry counts as at or below itself. A null entry
    // or a null ancestor gives false.
    for (CTreeEntry* p = pEntry; p != nullptr; p = p->GetParent())
    {
        if (p == pAncestor)
            return true;
    }
    return false;
}

// Emits the signal and lets the event go on to the list's own handling.
void EmitAndSkip(CSignal& signal, wxEvent& event)
{
    signal.Emit(nullptr);
    // Without Skip the event would end here and the rows would not react to the click, for example
    // by selecting.
    event.Skip();
}
} // namespace

CTreeEntryListctrl::CTreeEntryListctrl()
{
    // The lambdas capture this, so both subscriptions must end before the list does. The last
    // argument is the key under which the destructor ends them.
    SubscribeDocumentClosed([this](CTreeDocument*) { RemoveAllRows(); }, this);
    SubscribeEntryDeleted([this](CTreeEntry* pEntry, CObject*) { RemoveRowsOf(pEntry); }, this);
}

CTreeEntryListctrl::~CTreeEntryListctrl()
{
    UnsubscribeEntryDeleted(this);
    // The class has two bases, so its CObject part may lie at another address than the list; the
    // cast settles which pointer the key is made from.
    UnsubscribeDocumentClosed(PtrKeyStr(static_cast<CObject*>(this)));
    // A derived list is gone already, and the toolkit's list would report the rows it
    // loses to its handlers after this class is gone too.
    m_bTakenApart = true;
    if (HasWindow())
        DeleteAllItems();
}

bool CTreeEntryListctrl::TryBefore(wxEvent& event)
{
    // Returning true marks the event as processed before a handler is looked up. Events of other
    // kinds still take the normal path.
    if ((m_bTakenApart || IsBeingDeleted()) && dynamic_cast<wxListEvent*>(&event) != nullptr)
        return true;
    return CListCtrlEx::TryBefore(event);
}

bool CTreeEntryListctrl::Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                long style)
{
    if (!CListCtrlEx::Create(pParent, id, pos, size, style))
        return false;
    // Key and mouse events do not travel up to a parent window in wx, so they are bound on the
    // window that receives them. The list events further down are sent to the list itself and are
    // bound there.
    wxWindow* pRows = GetRowsWindow();
    pRows->Bind(wxEVT_KEY_DOWN, &CTreeEntryListctrl::OnRowsKeyDown, this);
    pRows->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { EmitAndSkip(m_SignalLButtonDown, event); });
    pRows->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { EmitAndSkip(m_SignalDoubleClick, event); });
    pRows->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) { EmitAndSkip(m_SignalRButtonDown, event); });
    Bind(wxEVT_LIST_ITEM_SELECTED, &CTreeEntryListctrl::OnItemChanged, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &CTreeEntryListctrl::OnItemChanged, this);
    Bind(wxEVT_LIST_ITEM_FOCUSED, &CTreeEntryListctrl::OnItemChanged, this);
    Bind(wxEVT_LIST_ITEM_CHECKED, &CTreeEntryListctrl::OnItemChanged, this);
    Bind(wxEVT_LIST_ITEM_UNCHECKED, &CTreeEntryListctrl::OnItemChanged, this);
    return true;
}

BOOL CTreeEntryListctrl::PreTranslateMessage(wxKeyEvent* pKeyDown)
{
    if (pKeyDown == nullptr)
        return FALSE;
    const int key = pKeyDown->GetKeyCode();
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER)
        return FALSE;
    if (pKeyDown->ControlDown())
        m_SignalCtrlEnter.Emit(nullptr);
    else
        m_SignalEnter.Emit(nullptr);
    return TRUE;
}

COLORREF CTreeEntryListctrl::GetRowColor(int row, DWORD_PTR itemData)
{
    if (GetItemText(row, 0) == wxT("-"))
        return RGB(64, 255, 64);
    if (CTreeEntry* pEntry = LiveEntryOf(itemData))
    {
        // Colour 0 counts as no colour, so a record coloured RGB(0, 0, 0) gets the striped
        // background too: row 1 RGB(236, 236, 255), row 2 RGB(212, 212, 255).
        if (const COLORREF colour = pEntry->GetColour(); colour != 0)
            return colour;
    }
    return row % 2 != 0 ? RGB(236, 236, 255) : RGB(212, 212, 255);
}

BOOL CTreeEntryListctrl::SetItemEntry(int row, CTreeEntry* pEntry)
{
    if (!HasWindow() || row < 0 || row >= GetItemCount())
        return 0;
    // The stored address must be that of the CObject part, because LiveEntryOf reads it back as a
    // CObject pointer and RemoveRowsOf compares it after the same cast. A null entry stores 0.
    return SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(static_cast<CObject*>(pEntry))) ? TRUE : FALSE;
}

CTreeEntry* CTreeEntryListctrl::LiveEntryOf(DWORD_PTR itemData)
{
    auto* pObject = reinterpret_cast<CObject*>(itemData);
    // The validity test has to come first: the downcast looks into the object, which a deleted
    // record no longer allows.
    return IsValidPtr(pObject) ? DYNAMIC_DOWNCAST(CTreeEntry, pObject) : nullptr;
}

// Notices can arrive from the constructor on, before Create has made a window, so the methods that
// touch rows ask this first.
bool CTreeEntryListctrl::HasWindow() const
{
    return GetHandle() != nullptr;
}

// Rows are visited from last to first, so that deleting row 5 shifts only rows already examined
// and none is skipped.
void CTreeEntryListctrl::RemoveRowsOf(CTreeEntry* pDeleted)
{
    if (!HasWindow() || pDeleted == nullptr)
        return;
    // The notice names only the deleted record, but its descendants go with it.
    for (long row = GetItemCount() - 1; row >= 0; --row)
    {
        const DWORD_PTR itemData = GetItemData(row);
        CTreeEntry* pEntry = LiveEntryOf(itemData);
        // The plain address is compared as well, since the deleted record itself may no longer
        // pass LiveEntryOf. Descendants are recognised through their chain of parents, which needs
        // them to be alive still.
        if (itemData == reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(pDeleted)) ||
            (pEntry != nullptr && IsAtOrBelow(pEntry, pDeleted)))
            DeleteItem(row);
    }
}

void CTreeEntryListctrl::RemoveAllRows()
{
    if (HasWindow())
        DeleteAllItems();
}

void CTreeEntryListctrl::OnRowsKeyDown(wxKeyEvent& event)
{
    if (!PreTranslateMessage(&event))
        event.Skip();
}

void CTreeEntryListctrl::OnItemChanged(wxListEvent& /*event*/)
{
    m_SignalItemChanged.Emit(nullptr);
}
