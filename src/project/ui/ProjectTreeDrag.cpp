// Dragging records of the project tree and dropping them on it: the record's XML is the
// dragged data; within one view a record lands only on a sibling of its class and is
// reordered, from another project window it is moved, with Control it is copied. Files
// dropped from outside go to the selected record.

#include "project/ui/ProjectTree.h"
#include "project/ui/ProjectTreeDropTarget.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/DragState.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeStructureVisitors.h"
#include "platform/RegisteredNames.h"
#include "platform/wx/WxOleData.h"
#include "shell/RecordClipboardFormats.h"
#include "ui/controls/ToolkitDrag.h"

#include <wx/dnd.h>

namespace
{
// Tells the views of the dragged record's document that it is about to move.
constexpr LPARAM kHintDraggedEntryMoves = 11;
// While dragging near an edge the view scrolls this often.
constexpr int kDragScrollTimerMs = 200;

// The data of the drag that runs in this program; null while none runs. A drop in
// another of its windows reads it before the drop, when the toolkit hands out no data.
const COleDataSource* g_pRunningDrag = nullptr;

// Keeps its own copy of the cached bytes, so a data object that owns a provider can still be read
// after the drag source is gone.
class CDataSourceProvider : public IOleDataProvider
{
public:
    explicit CDataSourceProvider(const COleDataSource& source)
    {
        // The pointer is used unchecked: each format that GetFormats lists must have cached bytes.
        for (CLIPFORMAT format : source.GetFormats())
            m_Source.CacheGlobalData(format, *source.GetCachedData(format));
    }
    BOOL IsDataAvailable(CLIPFORMAT format) override { return m_Source.GetCachedData(format) != nullptr; }
    BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& data) override
    {
        const std::vector<BYTE>* pData = m_Source.GetCachedData(format);
        // A format without cached data empties the caller's vector and gives FALSE. The return
        // value is what tells it apart from a format that is present with zero bytes.
        data = pData != nullptr ? *pData : std::vector<BYTE>();
        return pData != nullptr;
    }

private:
    COleDataSource m_Source;
};

// The record formats a project tree takes, as the toolkit names them.
std::vector<CLIPFORMAT> RecordFormats()
{
    return {g_cfProjekt, g_cfVerzeichnis, g_cfOrdner, g_cfMappe, g_cfMappeneintrag, g_cfDokumentendatei};
}

DWORD ControlState()
{
    // The toolkit's drop callbacks carry no key state, so the key is read at the moment of the
    // call. The result is MK_CONTROL or 0; no other key or button is reported.
    return wxGetKeyState(WXK_CONTROL) ? MK_CONTROL : 0;
}
} // namespace

CProjectTreeDropTarget::CProjectTreeDropTarget(CProjectTree& view) : m_View(view)
{
    auto* pComposite = new wxDataObjectComposite; // the drop target's
    for (CLIPFORMAT format : RecordFormats())
    {
        wxDataFormat wxFormat;
        // A format is skipped in both places or entered in both, so every record format the
        // composite accepts can be turned back into its clipboard format in TakeReceivedData.
        if (format != 0 && WxFormatOf(format, wxFormat))
        {
            pComposite->Add(new wxCustomDataObject(wxFormat)); // the composite's
            m_Formats.emplace_back(format, wxFormat);
        }
    }
    pComposite->Add(new wxFileDataObject); // the composite's
    SetDataObject(pComposite);
}

wxDragResult CProjectTreeDropTarget::OnEnter(wxCoord, wxCoord, wxDragResult)
{
    // Only a first answer; OnDragOver decides again for the position under the pointer.
    return wxDragMove;
}

void CProjectTreeDropTarget::OnLeave()
{
    m_View.OnDragLeave();
}

wxDragResult CProjectTreeDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult)
{
    // Files go to the selected record, so neither the point nor the tree's highlight plays a part
    // here.
    if (GetMatchingPair() == wxDataFormat(wxDF_FILENAME))
        return m_View.CanTakeDroppedFiles() ? wxDragCopy : wxDragNone;
    COleDataObject data;
    // During a drag from another program there is no running source here, and the view gets a data
    // object with nothing attached.
    if (g_pRunningDrag != nullptr)
        AttachDataSource(data, *g_pRunningDrag);
    return DragResultOf(m_View.OnDragOver(&data, ControlState(), wxPoint(x, y)));
}

wxDragResult CProjectTreeDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult defaultResult)
{
    // GetData moves the dropped data into the composite. Until it has succeeded, the composite's
    // received format and its bytes mean nothing.
    return GetData() ? TakeReceivedData(x, y, defaultResult) : wxDragNone;
}

wxDragResult CProjectTreeDropTarget::TakeReceivedData(wxCoord x, wxCoord y, wxDragResult defaultResult)
{
    auto* pComposite = static_cast<wxDataObjectComposite*>(GetDataObject());
    const wxDataFormat received = pComposite->GetReceivedFormat();
    if (received == wxDataFormat(wxDF_FILENAME))
    {
        CStringArray paths;
        for (const wxString& name :
             static_cast<wxFileDataObject*>(pComposite->GetObject(received))->GetFilenames())
            paths.Add(CString(name.wc_str()));
        return m_View.OnDropFiles(paths) ? wxDragCopy : wxDragNone;
    }
    COleDataSource source;
    // Finds the clipboard format that belongs to the received toolkit format. If reading fails or
    // the size is 0, nothing is cached and the view sees a data object without that format.
    for (const auto& [format, wxFormat] : m_Formats)
        if (wxFormat == received)
        {
            const size_t size = pComposite->GetDataSize(wxFormat);
            std::vector<BYTE> bytes(size);
            if (size > 0 && pComposite->GetDataHere(wxFormat, bytes.data()))
                source.CacheGlobalData(format, std::move(bytes));
        }
    COleDataObject data;
    AttachDataSource(data, source);
    const DROPEFFECT effect = DropEffectOf(defaultResult);
    return m_View.OnDrop(&data, effect, wxPoint(x, y)) ? defaultResult : wxDragNone;
}

void AttachDataSource(COleDataObject& object, const COleDataSource& source)
{
    // The object owns the provider, and the provider copies the source, so the caller may let its
    // source go out of scope.
    object.Attach(std::make_unique<CDataSourceProvider>(source));
}

void CProjectTree::InstallDropTarget()
{
    SetDropTarget(new CProjectTreeDropTarget(*this)); // the window's
}

bool CProjectTree::IsSiblingOfDragged(CTreeEntry* pTarget)
{
    // The dragged record may have been deleted since the drag began, so the pointer is checked
    // before it is followed.
    CTreeEntry* pDragged = IsValidPtr(DraggedEntry) ? DraggedEntry : nullptr;
    // The same parent is not enough, since a parent can keep several lists; the list must match
    // too. Classes must be identical: a derived class does not count as a sibling.
    return pTarget != nullptr && pDragged != nullptr && pTarget->GetParent() == pDragged->GetParent() &&
           pTarget->GetParentArray() == pDragged->GetParentArray() &&
           pTarget->GetRuntimeClass() == pDragged->GetRuntimeClass();
}

// Runs one drag from start to end. The callable must return only when the drag is over, because
// the source lives on this method's stack and g_pRunningDrag points to it meanwhile.
void CProjectTree::BeginDrag(const wxTreeItemId& item, const DragRunner& run)
{
    CTreeDocument* pDocument = GetTreeDocument();
    if (!m_DragAllowed || pDocument == nullptr || !pDocument->IsDragDropAllowed())
        return;
    CTreeEntry* pEntry = m_Updates.GetEntryOfItem(HandleOf(item));
    // An item without a record falls back to the selected record.
    DraggedEntry = pEntry != nullptr ? pEntry : GetSelectedEntry();
    if (DraggedEntry == nullptr || !DraggedEntry->WaitUntilIdle())
        return;
    // Input still waiting in the form is written to the record first, so that the dragged XML
    // contains it.
    CommitFormToEntryChecked(1);
    COleDataSource source;
    DraggedEntry->FillDataSource(&source);
    DragSourceWindow = CTreeViewEx::GetTreeControl();
    m_DragScrollDirection = 0;
    m_DragTimer.Start(kDragScrollTimerMs);
    g_pRunningDrag = &source;
    const DROPEFFECT effect = run(source);
    g_pRunningDrag = nullptr;
    // A record that was not moved keeps its id; its document's counter moves on past
    // the id the dragged data carried.
    if (effect != DROPEFFECT_MOVE && IsValidPtr(DraggedEntry))
        if (CTreeDocument* pRoot = DraggedEntry->GetRootDocument())
            pRoot->GetNextID();
    m_DragScrollDirection = 0;
    m_DragTimer.Stop();
}

void CProjectTree::OnBeginDrag(wxTreeEvent& event)
{
    BeginDrag(event.GetItem(),
              [this](COleDataSource& source) { return RunToolkitDrag(source, this); });
}

void CProjectTree::SetDropHighlight(const wxTreeItemId& item)
{
    // The old item loses its mark only when the highlight really moves to another one. An invalid
    // item just clears the highlight.
    if (m_DropHighlight.IsOk() && m_DropHighlight != item)
        SetItemDropHighlight(m_DropHighlight, false);
    m_DropHighlight = item;
    if (item.IsOk())
        SetItemDropHighlight(item, true);
}

DROPEFFECT CProjectTree::OnDragOver(COleDataObject* pDataObject, DWORD keyState, const wxPoint& point)
{
    const int height = GetClientSize().GetHeight();
    // Set before any of the returns below, so that scrolling near an edge goes on even over a
    // place that refuses the drop.
    m_DragScrollDirection = AutoScrollDirection(point.y, height);
    const bool control = (keyState & MK_CONTROL) != 0;
    // True only for a drag that began in this very tree control; a second window showing a project
    // tree counts as foreign.
    const bool internal = DragSourceWindow == CTreeViewEx::GetTreeControl() && DraggedEntry != nullptr;
    int flags = 0;
    const wxTreeItemId item = HitTest(point, flags);
    if (!item.IsOk())
    {
        SetDropHighlight(wxTreeItemId());
        return internal ? DROPEFFECT_NONE : (control ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
    }
    CTreeEntry* pTarget = m_Updates.GetEntryOfItem(HandleOf(item));
    if (internal)
    {
        if (!IsSiblingOfDragged(pTarget))
        {
            SetDropHighlight(wxTreeItemId());
            return DROPEFFECT_NONE;
        }
        // A plain move may not end on the record itself or inside its own subtree, which the
        // visitor searches for the target. With Control this test is skipped, so a record can be
        // dropped on itself to be copied, if CanPaste agrees.
        if (!control)
        {
            CEnthaelt contains;
            contains.SetSought(pTarget);
            DraggedEntry->Accept(&contains);
            if (contains.GetFound() || pTarget == DraggedEntry)
            {
                SetDropHighlight(wxTreeItemId());
                return DROPEFFECT_NONE;
            }
        }
    }
    if (pTarget == nullptr || !pTarget->CanPaste(pDataObject, static_cast<int>(keyState)))
    {
        SetDropHighlight(wxTreeItemId());
        return DROPEFFECT_NONE;
    }
    SetDropHighlight(item);
    return control ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CProjectTree::OnDragLeave()
{
    SetDropHighlight(wxTreeItemId());
    DragSourceWindow = nullptr;
}

BOOL CProjectTree::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, const wxPoint& point)
{
    DropTargetTree = CTreeViewEx::GetTreeControl();
    SetDropHighlight(wxTreeItemId());
    int flags = 0;
    // The target is looked up again from the drop point, as the highlight has just been cleared.
    CTreeEntry* pTarget = m_Updates.GetEntryOfItem(HandleOf(HitTest(point, flags)));
    if (pTarget == nullptr)
    {
        DragSourceWindow = nullptr;
        return FALSE;
    }
    const BOOL result = DropOnEntry(pTarget, pDataObject, dropEffect);
    // Reset only after DropOnEntry, which compares it with this tree to tell an internal drop from
    // a foreign one.
    DragSourceWindow = nullptr;
    // The drop can have destroyed the target, so it is checked again before it is notified.
    if (result && IsValidPtr(pTarget))
        pTarget->NotifyChanged(nullptr);
    return result;
}

BOOL CProjectTree::DropOnEntry(CTreeEntry* pTarget, COleDataObject* pDataObject, DROPEFFECT dropEffect)
{
    const bool internal = DragSourceWindow == CTreeViewEx::GetTreeControl() && DraggedEntry != nullptr;
    if (internal && !IsSiblingOfDragged(pTarget))
        return FALSE;
    CTreeEntry* pDragged = IsValidPtr(DraggedEntry) ? DraggedEntry : nullptr;
    // Anything but a move of a living record that sits in a list is a plain paste: a copy, data
    // from another program, or a record without a parent list.
    if (dropEffect != DROPEFFECT_MOVE || pDragged == nullptr || pDragged->GetParentArray() == nullptr)
        return pTarget->PasteFromDataObject(pDataObject, static_cast<int>(dropEffect), GetTreeDocument());

    CEnthaelt contains;
    contains.SetSought(pTarget);
    pDragged->Accept(&contains);
    // Moving a record onto itself or into its own subtree changes nothing and still counts as a
    // successful drop.
    if (contains.GetFound() || pTarget == pDragged)
        return TRUE;
    CTreeDocument* pRoot = pDragged->GetRootDocument();
    CObArray* pList = pDragged->GetParentArray();
    CTreeEntry* pParent = pDragged->GetParent();
    // Siblings are reordered without using the dragged data; the same object stays in use. In A B
    // C D, dragging A (0) to C (2) leaves B C D and inserts at 2: B C A D. Dragging D (3) to B (1)
    // gives A D B C. So a record moved down lands behind the target, one moved up lands before it.
    if (IsSiblingOfDragged(pTarget))
    {
        const int from = pDragged->Position();
        const int to = pTarget->Position();
        if (from >= 0 && to >= 0 && from != to && pRoot != nullptr)
        {
            pRoot->UpdateAllViews(nullptr, kHintDraggedEntryMoves, nullptr);
            // The views must hear of the removal while the record is still in its list and can be
            // found there.
            pRoot->UpdateDelete(pDragged);
            pRoot->SetModifiedFlag(TRUE);
            // Takes only the pointer out of the list; the record lives on and is inserted again
            // below.
            pList->RemoveAt(from);
            DraggedEntry = nullptr;
            // The index the target had before the record left the list.
            CTreeEntry::InsertAsChildAt(pDragged, pList, pParent, 1, to);
            MarkInViews(pDragged, 0);
        }
        return TRUE;
    }
    // A move from another window: the target takes the data first, and only then does
    // the record leave its old place, so a refused drop loses nothing.
    CPrepareMove prepare;
    pDragged->Accept(&prepare);
    if (pRoot != nullptr)
        pRoot->UpdateAllViews(nullptr, kHintDraggedEntryMoves, nullptr);
    if (pDragged->Position() < 0)
        return TRUE;
    // Lives to the end of the method, so it spans both the paste and the deletion of the old
    // record.
    DropInProgressScope dropInProgress;
    if (!pTarget->PasteFromDataObject(pDataObject, DROPEFFECT_MOVE, GetTreeDocument()))
        return FALSE;
    // Cleared before the deletion, because BeginDrag looks at DraggedEntry again once the drag has
    // returned.
    DraggedEntry = nullptr;
    pDragged->Delete();
    return TRUE;
}
