/*
 * Drives the extended tree control through small scenes and checks which items it keeps, deletes,
 * shows or returns. Each group of checks is a table that pairs a failure text with a function; the
 * accessors at the end hand the tables out, and RunTreeCtrlExCases walks one table over one
 * scenario. The tree, the text-to-item map and the records live for that whole run, so a check can
 * build on items left by the rows above it. The order of rows is therefore part of the tests:
 * moving, adding or removing one can change what later rows find.
 */
#include "ui/controls/TreeCtrlExCases.h"

#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "ui/controls/TreeCtrlExTestRecords.h"
#include "ui/controls/TreeItemValues.h"

#include <wx/app.h>

namespace
{
// An invalid id with several uses: Add reads it as "top level", FirstChildOf is asked with it for
// the first top-level item, the search methods get it as "no start item", and some checks pass it
// as bad input.
const wxTreeItemId kNoItem;

// ---- DeleteAllChildren

BOOL ChildlessNodeStays(TreeCtrlExScenario& s)
{
    // This item stays in the tree; the next two checks look it up by its text.
    const wxTreeItemId parent = s.Add(kNoItem, L"Parent");
    s.tree->DeleteAllChildren(parent);
    // Both halves are needed: the first shows that the node itself survived, the second that
    // nothing was left or added below it.
    return FirstChildOf(*s.tree, kNoItem) == parent && !s.HasChildren(parent);
}

BOOL OnlyTheChildIsDeleted(TreeCtrlExScenario& s)
{
    // Depends on the row above having added "Parent". For an unknown text Item gives an invalid
    // id, and Add would then put the child at top level instead.
    const wxTreeItemId parent = s.Item(L"Parent");
    s.Add(parent, L"Child");
    s.tree->DeleteAllChildren(parent);
    return FirstChildOf(*s.tree, kNoItem) == parent && !s.HasChildren(parent);
}

BOOL ChildrenAndGrandchildrenAreDeleted(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Item(L"Parent");
    s.Add(s.Add(parent, L"Child1"), L"Grandchild1");
    s.Add(s.Add(parent, L"Child2"), L"Grandchild2");
    s.tree->DeleteAllChildren(parent);
    // HasChildren sees the direct children only, so the count covers the grandchildren too: of the
    // five items present before the call, just "Parent" may remain.
    return !s.HasChildren(parent) && s.tree->GetCount() == 1;
}

BOOL LargeTreeIsDeletedCompletely(TreeCtrlExScenario& s)
{
    // "Parent" from the earlier rows is still in the tree, so this check looks below "Root" and
    // does not compare the total count.
    const wxTreeItemId root = s.Add(kNoItem, L"Root");
    // Holds back repainting while 1000 nodes with 10 subnodes each, 11,000 items in all, are
    // added. Each Freeze needs its Thaw, or the control stays unpainted for the rows that follow.
    s.tree->Freeze();
    for (int node = 0; node < 1000; ++node)
    {
        // Goes to the control directly rather than through Add, as nothing looks these items up
        // later and their repeated texts would only overwrite one map entry.
        const wxTreeItemId item = s.tree->AppendItem(root, wxT("Node"));
        for (int sub = 0; sub < 10; ++sub)
            s.tree->AppendItem(item, wxT("SubNode"));
    }
    s.tree->Thaw();
    s.tree->DeleteAllChildren(root);
    return !s.HasChildren(root);
}

// The first row creates "Parent" for the second and third, so it has to stay in front. The last
// row brings its own root.
const TreeCtrlExCase kDeleteAllChildren[] = {
    {L"Fehler in Fall 2: Knoten ohne Kinder sollte bestehen bleiben.", ChildlessNodeStays},
    {L"Fehler in Fall 3: Knoten mit einem Kind sollte nur Kindknoten löschen.", OnlyTheChildIsDeleted},
    {L"Fehler in Fall 4: Knoten und Unterknoten wurden nicht korrekt gelöscht.",
     ChildrenAndGrandchildrenAreDeleted},
    {L"Fehler in Fall 5: Großer Baum wurde nicht vollständig gelöscht.", LargeTreeIsDeletedCompletely},
};

// ---- DeleteDummy

// Case 1 runs first: without an item, on the empty tree, nothing happens.
BOOL ChildlessNodeIsUnchangedByDeleteDummy(TreeCtrlExScenario& s)
{
    s.tree->DeleteDummy(kNoItem);
    // Holds only on a tree that has had no items yet, which is why this check must remain the
    // first row of its table.
    if (s.tree->GetCount() != 0)
        return FALSE;
    const wxTreeItemId parent = s.Add(kNoItem, L"Parent");
    s.tree->DeleteDummy(parent);
    return FirstChildOf(*s.tree, kNoItem) == parent && !s.HasChildren(parent);
}

BOOL ChildWithValueZeroIsDeleted(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Item(L"Parent");
    // The braces pick the integer overload of Add; a bare 0 would fit the record pointer equally
    // well and not compile. Add does not write a zero value, so the check relies on a new item
    // counting as zero by itself.
    s.Add(parent, L"Child0", DWORD_PTR{0});
    s.tree->DeleteDummy(parent);
    return !s.HasChildren(parent);
}

BOOL ChildWithValueStays(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Item(L"Parent");
    // Any value other than zero would do. The row above has removed "Child0" if it held, so
    // "Child1" is the first child and can be compared directly.
    const wxTreeItemId child = s.Add(parent, L"Child1", 1);
    s.tree->DeleteDummy(parent);
    return FirstChildOf(*s.tree, parent) == child;
}

const TreeCtrlExCase kDeleteDummy[] = {
    {L"Fehler in Fall 2: Knoten ohne Kindknoten sollte unverändert bleiben.",
     ChildlessNodeIsUnchangedByDeleteDummy},
    {L"Fehler in Fall 3: Knoten mit Kindknoten (Datenwert 0) sollte das Kind gelöscht haben.",
     ChildWithValueZeroIsDeleted},
    {L"Fehler in Fall 4: Knoten mit Kindknoten (Datenwert != 0) sollte das Kind behalten.", ChildWithValueStays},
};

// ---- DeleteFirstChild

BOOL ChildlessNodeIsUnchangedByDeleteFirstChild(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Add(kNoItem, L"Parent");
    s.tree->DeleteFirstChild(parent);
    return FirstChildOf(*s.tree, kNoItem) == parent && !s.HasChildren(parent);
}

// Also clears the way for the next row, which expects "Parent" to be empty before it adds its two
// children.
BOOL SingleChildIsDeleted(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Item(L"Parent");
    s.Add(parent, L"SingleChild");
    s.tree->DeleteFirstChild(parent);
    return !s.HasChildren(parent);
}

BOOL SecondChildBecomesFirst(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Item(L"Parent");
    s.Add(parent, L"FirstChild");
    const wxTreeItemId second = s.Add(parent, L"SecondChild");
    s.tree->DeleteFirstChild(parent);
    // Comparing ids shows that the front child went and not the other one; the sibling test shows
    // that exactly one child is left.
    return FirstChildOf(*s.tree, parent) == second && !s.tree->GetNextSibling(second).IsOk();
}

const TreeCtrlExCase kDeleteFirstChild[] = {
    {L"Fehler in Fall 2: Knoten ohne Kindknoten sollte unverändert bleiben.",
     ChildlessNodeIsUnchangedByDeleteFirstChild},
    {L"Fehler in Fall 3: Knoten mit einem Kindknoten sollte das Kind gelöscht haben.", SingleChildIsDeleted},
    {L"Fehler in Fall 4: Der erste Kindknoten wurde nicht korrekt gelöscht.", SecondChildBecomesFirst},
};

// ---- ExpandChildItems, with a record that has no children

BOOL PlaceholderIsRemovedOnExpanding(TreeCtrlExScenario& s)
{
    // The scenario owns the record and the item merely stores its address, so the record stays
    // valid for as long as the item can refer to it.
    CTreeEntry* pEntry = s.NewRecord();
    const wxTreeItemId item = s.Add(kNoItem, L"ParentWithDummy", pEntry);
    AppendPlaceholder(*s.tree, item);
    s.tree->ExpandChildItems(kTreeExpand, item, pEntry);
    // The second half confirms the premise: the record reports no children, so nothing may take
    // the place of the removed placeholder.
    return !s.HasChildren(item) && pEntry->HasChildItems(1) == 0;
}

BOOL NothingExpandsWithoutPlaceholder(TreeCtrlExScenario& s)
{
    CTreeEntry* pEntry = s.NewRecord();
    const wxTreeItemId item = s.Add(kNoItem, L"ParentWithoutDummy", pEntry);
    s.tree->ExpandChildItems(kTreeExpand, item, pEntry);
    return !s.HasChildren(item);
}

// Starts from a real child instead of a placeholder. As the record has no children, the item must
// end up empty, with no placeholder put back.
BOOL CollapsingDeletesTheChildren(TreeCtrlExScenario& s)
{
    CTreeEntry* pEntry = s.NewRecord();
    const wxTreeItemId item = s.Add(kNoItem, L"ParentWithChildren", pEntry);
    s.Add(item, L"Child1");
    s.tree->ExpandChildItems(kTreeCollapse, item, pEntry);
    return !s.HasChildren(item);
}

BOOL CollapsingAChildlessRecordAddsNoPlaceholder(TreeCtrlExScenario& s)
{
    CTreeEntry* pEntry = s.NewRecord();
    const wxTreeItemId item = s.Add(kNoItem, L"SelectedItem", pEntry);
    s.tree->SelectItem(item);
    s.tree->ExpandChildItems(kTreeCollapse, item, pEntry);
    return !s.HasChildren(item);
}

BOOL ExpandedItemIsScrolledIntoView(TreeCtrlExScenario& s)
{
    CTreeEntry* pEntry = s.NewRecord();
    // This parent is never expanded here, so the item below it starts out of view and the call has
    // to open the parent as well to pass.
    const wxTreeItemId hidden = s.Add(kNoItem, L"InvisibleParent");
    const wxTreeItemId item = s.Add(hidden, L"InvisibleItem", pEntry);
    s.tree->ExpandChildItems(kTreeExpand, item, pEntry);
    return s.tree->IsItemVisible(item);
}

const TreeCtrlExCase kExpandChildItems[] = {
    {L"Fehler in Fall 1: Dummy-Knoten wurde nicht korrekt entfernt.", PlaceholderIsRemovedOnExpanding},
    {L"Fehler in Fall 2: Kein Dummy vorhanden, aber Expansion erfolgte.", NothingExpandsWithoutPlaceholder},
    {L"Fehler in Fall 3: Kindknoten wurden nicht korrekt gelöscht.", CollapsingDeletesTheChildren},
    {L"Fehler in Fall 4: Dummy-Knoten wurde nicht korrekt hinzugefügt.",
     CollapsingAChildlessRecordAddsNoPlaceholder},
    {L"Fehler in Fall 5: Item wurde nicht sichtbar gemacht.", ExpandedItemIsScrolledIntoView},
};

// ---- ExpandParent: "Root" > "Child" > "GrandChild", each item bound to its record

BOOL RootItemIsVisible(TreeCtrlExScenario& s)
{
    CTreeEntry* pRoot = s.NewRecord();
    CTreeEntry* pChild = s.NewRecord();
    CTreeEntry* pGrandChild = s.NewRecord();
    // The parent links of the records repeat the nesting of the items, because ExpandParent is
    // handed a record and not an item. The next two rows reuse both the items and these links.
    pChild->SetParent(pRoot);
    pGrandChild->SetParent(pChild);
    const wxTreeItemId root = s.Add(kNoItem, L"Root", pRoot);
    s.Add(s.Add(root, L"Child", pChild), L"GrandChild", pGrandChild);
    s.tree->ExpandParent(pRoot);
    return s.tree->IsItemVisible(root);
}

BOOL ChildItemIsVisible(TreeCtrlExScenario& s)
{
    // Finds the item added by the row above and gets its record back through GetTreeEntry, so this
    // check also depends on that binding.
    const wxTreeItemId item = s.Item(L"Child");
    s.tree->ExpandParent(s.tree->GetTreeEntry(item));
    return s.tree->IsItemVisible(item);
}

// One level deeper than the check before: "GrandChild" can be in view only when both "Root" and
// "Child" are expanded.
BOOL GrandChildItemIsVisible(TreeCtrlExScenario& s)
{
    const wxTreeItemId item = s.Item(L"GrandChild");
    s.tree->ExpandParent(s.tree->GetTreeEntry(item));
    return s.tree->IsItemVisible(item);
}

const TreeCtrlExCase kExpandParent[] = {
    {L"Fehler in Fall 2: Knoten sollte sichtbar sein.", RootItemIsVisible},
    {L"Fehler in Fall 3: Der übergeordnete Knoten wurde nicht korrekt expandiert.", ChildItemIsVisible},
    {L"Fehler in Fall 4: Rekursive Expansion wurde nicht korrekt durchgeführt.", GrandChildItemIsVisible},
};

// ---- FindItemData

BOOL UnknownValueIsNotFound(TreeCtrlExScenario& s)
{
    // The only value in the tree is 1, so a search for 999 has to run to the end and come back
    // with an invalid id.
    s.Add(kNoItem, L"Root", 1);
    return !s.tree->FindItemData(999, TRUE, kNoItem).IsOk();
}

BOOL RootIsFoundByItsValue(TreeCtrlExScenario& s)
{
    const wxTreeItemId root = s.Item(L"Root");
    // Overwrites the value 1 given by the row above, so the same item is now found under 42.
    SetItemValue(*s.tree, root, 42);
    return s.tree->FindItemData(42, TRUE, kNoItem) == root;
}

BOOL BackwardSearchStartsAtTheStartItem(TreeCtrlExScenario& s)
{
    // The start item is itself the match. A search that stepped back before comparing would go on
    // to "Root", which holds 42, and miss the 84.
    const wxTreeItemId child = s.Add(s.Item(L"Root"), L"Child", 84);
    return s.tree->FindItemData(84, FALSE, child) == child;
}

BOOL ForwardSearchFromTheStartFindsTheItem(TreeCtrlExScenario& s)
{
    // Without a start item the search begins at the top, so it passes "Root" (42) and "Child" (84)
    // before it reaches 123.
    const wxTreeItemId another = s.Add(s.Item(L"Root"), L"AnotherChild", 123);
    return s.tree->FindItemData(123, TRUE, kNoItem) == another;
}

const TreeCtrlExCase kFindItemData[] = {
    {L"Fehler in Fall 1: Sollte nullptr zurückgeben, da kein Knoten mit diesen Daten existiert.",
     UnknownValueIsNotFound},
    {L"Fehler in Fall 2: Der Root-Knoten mit den gesuchten Daten wurde nicht gefunden.", RootIsFoundByItsValue},
    {L"Fehler in Fall 3: Der Knoten mit den gesuchten Daten wurde nicht gefunden.",
     BackwardSearchStartsAtTheStartItem},
    {L"Fehler in Fall 4: Der Knoten mit den gesuchten Daten wurde nicht gefunden.",
     ForwardSearchFromTheStartFindsTheItem},
};

// ---- GetLastItem

BOOL EmptyTreeHasNoLastItem(TreeCtrlExScenario& s)
{
    // Needs the tree without items, so this check has to stay the first row.
    return !s.tree->GetLastItem(kNoItem).IsOk();
}

BOOL LoneRootIsTheLastItem(TreeCtrlExScenario& s)
{
    // With an invalid start the whole tree is meant. "Root" is the only item at this point; the
    // rows below add further top-level items and therefore pass a start item.
    const wxTreeItemId root = s.Add(kNoItem, L"Root");
    return s.tree->GetLastItem(kNoItem) == root;
}

BOOL ChildlessStartIsItsOwnLastItem(TreeCtrlExScenario& s)
{
    const wxTreeItemId start = s.Add(kNoItem, L"NoChildren");
    return s.tree->GetLastItem(start) == start;
}

BOOL LastItemOfAChainIsItsEnd(TreeCtrlExScenario& s)
{
    const wxTreeItemId start = s.Add(kNoItem, L"ChainStart");
    const wxTreeItemId end = s.Add(s.Add(start, L"ChainChild1"), L"ChainChild2");
    // The last item is reached by going down: "ChainStart", "ChainChild1", "ChainChild2", which
    // has no children and ends the walk.
    return s.tree->GetLastItem(start) == end;
}

BOOL LastItemFollowsTheLastChildren(TreeCtrlExScenario& s)
{
    const wxTreeItemId start = s.Add(kNoItem, L"ComplexStart");
    const wxTreeItemId first = s.Add(start, L"Level1Child1");
    s.Add(first, L"Level2Child1");
    s.Add(s.Add(first, L"Level2Child2"), L"Level3LastChild");
    const wxTreeItemId last = s.Add(start, L"Level1Child2");
    // Last means last in display order, not deepest. "Level3LastChild" lies two levels lower but
    // belongs to the earlier branch, so the childless "Level1Child2" is the answer.
    return s.tree->GetLastItem(start) == last;
}

const TreeCtrlExCase kGetLastItem[] = {
    {L"Fehler in Fall 1: Sollte nullptr zurückgeben, da kein gültiger Startknoten und kein Root-Knoten "
     L"existieren.",
     EmptyTreeHasNoLastItem},
    {L"Fehler in Fall 2: Sollte den Root-Knoten zurückgeben, da dieser keine Kinder hat.", LoneRootIsTheLastItem},
    {L"Fehler in Fall 3: Sollte den Startknoten zurückgeben, da er keine Kinder hat.",
     ChildlessStartIsItsOwnLastItem},
    {L"Fehler in Fall 4: Sollte das letzte Element in der Kette zurückgeben.", LastItemOfAChainIsItsEnd},
    {L"Fehler in Fall 5: Sollte das letzte Kindelement der letzten Ebene zurückgeben.",
     LastItemFollowsTheLastChildren},
};

// ---- GetNextItem

BOOL FirstChildComesNext(TreeCtrlExScenario& s)
{
    const wxTreeItemId root = s.Add(kNoItem, L"Root");
    const wxTreeItemId child = s.Add(root, L"Child1");
    s.Add(root, L"Child2");
    // Children come before siblings in this order, so the step from "Root" goes down to its first
    // child.
    return s.tree->GetNextItem(root) == child;
}

BOOL NextSiblingComesNext(TreeCtrlExScenario& s)
{
    // "Child1" was added without children by the row above, so the step goes sideways to its
    // sibling.
    return s.tree->GetNextItem(s.Item(L"Child1")) == s.Item(L"Child2");
}

BOOL ParentsSiblingComesNext(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Add(kNoItem, L"Parent");
    const wxTreeItemId deep = s.Add(s.Add(parent, L"Level1Child1"), L"Level2Child");
    const wxTreeItemId next = s.Add(parent, L"Level1Child2");
    // "Level2Child" has neither a child nor a next sibling, so the step climbs to "Level1Child1"
    // and takes that item's next sibling.
    return s.tree->GetNextItem(deep) == next;
}

BOOL NothingComesAfterTheLastItem(TreeCtrlExScenario& s)
{
    // The new item is the last child of the last child of "Parent", itself the last top-level
    // item, so climbing finds no sibling anywhere. A top-level item added after "Parent" would
    // break this.
    const wxTreeItemId last = s.Add(s.Item(L"Level1Child2"), L"LastItem");
    return !s.tree->GetNextItem(last).IsOk();
}

const TreeCtrlExCase kGetNextItem[] = {
    {L"Fehler in Fall 2: Sollte den ersten Kindknoten zurückgeben.", FirstChildComesNext},
    {L"Fehler in Fall 3: Sollte das nächste Geschwisterelement zurückgeben.", NextSiblingComesNext},
    {L"Fehler in Fall 4: Sollte das Geschwisterelement des Elternknotens zurückgeben.", ParentsSiblingComesNext},
    {L"Fehler in Fall 5: Sollte nullptr zurückgeben, da kein weiteres Element vorhanden ist.",
     NothingComesAfterTheLastItem},
};

// ---- GetPrevItem

BOOL NothingComesBeforeTheFirstRoot(TreeCtrlExScenario& s)
{
    // Must be the first item of the tree: a later top-level item would have a predecessor, and the
    // check would fail.
    const wxTreeItemId root = s.Add(kNoItem, L"Root");
    return !s.tree->GetPrevItem(root).IsOk();
}

BOOL PreviousSiblingComesBefore(TreeCtrlExScenario& s)
{
    const wxTreeItemId first = s.Add(kNoItem, L"Sibling1");
    const wxTreeItemId second = s.Add(kNoItem, L"Sibling2");
    // "Sibling1" has no children, so it is itself the item just before "Sibling2".
    return s.tree->GetPrevItem(second) == first;
}

BOOL LastChildOfThePreviousSiblingComesBefore(TreeCtrlExScenario& s)
{
    const wxTreeItemId sibling = s.Add(kNoItem, L"SiblingWithChildren");
    const wxTreeItemId child = s.Add(sibling, L"ChildOfSibling");
    const wxTreeItemId next = s.Add(kNoItem, L"NextSibling");
    // The reverse of stepping forward: the previous sibling has a child, and that child stands
    // between the two siblings in display order.
    return s.tree->GetPrevItem(next) == child;
}

BOOL ParentComesBeforeItsFirstChild(TreeCtrlExScenario& s)
{
    const wxTreeItemId parent = s.Add(kNoItem, L"Parent");
    const wxTreeItemId child = s.Add(parent, L"OnlyChild");
    // A first child has no previous sibling, so the step goes up to its parent.
    return s.tree->GetPrevItem(child) == parent;
}

const TreeCtrlExCase kGetPrevItem[] = {
    {L"Fehler in Fall 2: Sollte nullptr zurückgeben, da der Root-Knoten kein vorheriges Element hat.",
     NothingComesBeforeTheFirstRoot},
    {L"Fehler in Fall 3: Sollte das vorherige Geschwisterelement zurückgeben.", PreviousSiblingComesBefore},
    {L"Fehler in Fall 4: Sollte das letzte Kind des vorherigen Geschwisterelements zurückgeben.",
     LastChildOfThePreviousSiblingComesBefore},
    {L"Fehler in Fall 5: Sollte den Elternknoten zurückgeben.", ParentComesBeforeItsFirstChild},
};

// ---- GetTreeEntry

BOOL BoundItemGivesItsRecord(TreeCtrlExScenario& s)
{
    CTreeEntry* pEntry = s.NewRecord();
    // A round trip: Add stores the record's address as the item's value, and GetTreeEntry must
    // turn that value back into the same pointer.
    return s.tree->GetTreeEntry(s.Add(kNoItem, L"ValidItem", pEntry)) == pEntry;
}

// A deleted item's id must not be used again, so an invalid id stands for it.
BOOL InvalidItemGivesNoRecord(TreeCtrlExScenario& s)
{
    return s.tree->GetTreeEntry(kNoItem) == nullptr;
}

const TreeCtrlExCase kGetTreeEntry[] = {
    {L"Fehler in Fall 2: Sollte den CTreeEntry-Pointer zurückgeben, der im lParam gespeichert ist.",
     BoundItemGivesItsRecord},
    {L"Fehler in Fall 3: Sollte nullptr zurückgeben, da das Abrufen des TV_ITEM fehlgeschlagen ist.",
     InvalidItemGivesNoRecord},
};

// ---- OnDragOver, with an empty data object and Ctrl held

BOOL NearTheTopScrollsUp(TreeCtrlExScenario& s)
{
    COleDataObject data;
    // A y of 5 is close to the upper edge. The tree has no items yet, so the hit test cannot end
    // the call with a refusal; only the scroll direction matters here.
    s.tree->OnDragOver(&data, MK_CONTROL, wxPoint(10, 5));
    return s.tree->m_AutoScroll == 1;
}

BOOL NearTheBottomScrollsDown(TreeCtrlExScenario& s)
{
    COleDataObject data;
    // Measured from the client height and not from the 200 the window was created with, as borders
    // can make the client area smaller. With a client height of 196 the point would lie at 191.
    const int height = s.tree->GetClientSize().GetHeight();
    s.tree->OnDragOver(&data, MK_CONTROL, wxPoint(10, height - 5));
    return s.tree->m_AutoScroll == -1;
}

BOOL CtrlGivesTheCopyEffect(TreeCtrlExScenario& s)
{
    COleDataObject data;
    // OnDragOver answers DROPEFFECT_NONE when it hits an item without a record, so this item is
    // given one.
    const wxTreeItemId item = s.Add(kNoItem, L"ValidItem", s.NewRecord<CDropAcceptingEntry>());
    s.tree->SetItemDropHighlight(item);
    return s.tree->OnDragOver(&data, MK_CONTROL, wxPoint(50, 50)) == DROPEFFECT_COPY;
}

const TreeCtrlExCase kOnDragOver[] = {
    {L"Fehler in Fall 2: m_AutoScroll sollte auf 1 gesetzt sein.", NearTheTopScrollsUp},
    {L"Fehler in Fall 3: m_AutoScroll sollte auf -1 gesetzt sein.", NearTheBottomScrollsDown},
    {L"Fehler in Fall 4: Sollte DROPEFFECT_COPY zurückgeben, wenn pDataObject übereinstimmt und MK_CONTROL "
     L"gedrückt ist.",
     CtrlGivesTheCopyEffect},
};

// ---- OnDrop, copies onto the middle of an item's label

BOOL DropCopy(TreeCtrlExScenario& s, const wxTreeItemId& item, BOOL& result)
{
    // The return value tells whether the drop could be carried out, and result carries OnDrop's
    // own answer. Were the two merged, an item whose label cannot be located would pass as an
    // expected refusal.
    COleDataObject data;
    wxPoint point;
    if (!s.PointOnLabel(item, point))
        return FALSE;
    result = s.tree->OnDrop(&data, DROPEFFECT_COPY, point);
    return TRUE;
}

BOOL DropWithoutRecordFails(TreeCtrlExScenario& s)
{
    // Starts as the opposite of the expected answer, so the check can hold only if OnDrop really
    // wrote FALSE. DropCopy runs before result is read because && evaluates from left to right.
    BOOL result = TRUE;
    return DropCopy(s, s.Add(kNoItem, L"ValidItem"), result) && !result;
}

BOOL DropOnARecordWithoutDocumentFails(TreeCtrlExScenario& s)
{
    BOOL result = TRUE;
    // The record gets no document here, so OnDrop finds the record but stops before any pasting.
    const wxTreeItemId item = s.Add(kNoItem, L"ValidItemWithEntry", s.NewRecord<CDropAcceptingEntry>());
    return DropCopy(s, item, result) && !result;
}

BOOL DropOnARecordWithDocumentSucceeds(TreeCtrlExScenario& s)
{
    BOOL result = FALSE;
    auto* pEntry = s.NewRecord<CDropAcceptingEntry>();
    // The document belongs to the scenario and is declared before its records, so it is destroyed
    // after them and the record's pointer to it stays good.
    pEntry->SetDocumentOnly(&s.document);
    return DropCopy(s, s.Add(kNoItem, L"ValidItemWithDocument", pEntry), result) && result;
}

const TreeCtrlExCase kOnDrop[] = {
    {L"Fehler in Fall 3: Sollte FALSE zurückgeben, da treeEntry nullptr ist.", DropWithoutRecordFails},
    {L"Fehler in Fall 4: Sollte FALSE zurückgeben, da document nullptr ist.", DropOnARecordWithoutDocumentFails},
    {L"Fehler in Fall 6: Sollte TRUE zurückgeben, wenn OnDrop erfolgreich ausgeführt wird.",
     DropOnARecordWithDocumentSucceeds},
};
} // namespace

// Leaves tree null when there is no application object, no top window, or Create fails. The other
// methods use tree without testing it, so callers have to check it first.
TreeCtrlExScenario::TreeCtrlExScenario()
{
    wxWindow* pMainWindow = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    auto* pTree = new CTreeCtrlEx; // owned by the main window once created
    // Construction alone makes no window; Create does and hands the control to its parent. When
    // that step is not reached or fails, no parent owns the object, so it is deleted below.
    if (pMainWindow != nullptr && pTree->Create(pMainWindow, 1, wxPoint(0, 0), wxSize(200, 200)))
    {
        pTree->Show();
        tree = pTree;
    }
    else
        delete pTree;
}

// The control goes first, while the records its items point to still exist. The members follow in
// reverse order of declaration: the item map, the records, then the document.
TreeCtrlExScenario::~TreeCtrlExScenario()
{
    if (tree != nullptr)
        tree->Destroy();
}

wxTreeItemId TreeCtrlExScenario::Add(const wxTreeItemId& parent, const wchar_t* text, DWORD_PTR value)
{
    const wxTreeItemId item = tree->AppendItem(parent.IsOk() ? parent : TopLevelParent(*tree), text);
    // A zero value is not written, so such an item keeps whatever value AppendItem gave it.
    if (value != 0)
        SetItemValue(*tree, item, value);
    // A repeated text replaces the earlier entry, so Item finds the item added last under it.
    // Deleting an item does not remove its entry; look up only items that are still in the tree.
    m_items[text] = item;
    return item;
}

wxTreeItemId TreeCtrlExScenario::Add(const wxTreeItemId& parent, const wchar_t* text, CTreeEntry* pEntry)
{
    // The stored number is the address of the record's CObject part, which need not equal that of
    // the CTreeEntry, so code that reads it back has to go through CObject* too. A null record
    // becomes 0 and is not stored.
    return Add(parent, text, reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(pEntry)));
}

wxTreeItemId TreeCtrlExScenario::Item(const wchar_t* text) const
{
    const auto found = m_items.find(text);
    // An unknown text gives an invalid id and no error, and Add reads that as top level.
    return found != m_items.end() ? found->second : wxTreeItemId();
}

bool TreeCtrlExScenario::HasChildren(const wxTreeItemId& item) const
{
    // Looks for an actual child, since a wxWidgets item can be marked as having children without
    // holding any. An invalid item asks about the top level.
    return FirstChildOf(*tree, item).IsOk();
}

bool TreeCtrlExScenario::PointOnLabel(const wxTreeItemId& item, wxPoint& point)
{
    wxRect label;
    // Visibility is tested first because an item out of view has no usable rectangle. The last
    // argument limits the rectangle to the label; one at x 20 with width 60 gives an x of 50. On
    // failure point keeps its old value.
    if (!tree->IsItemVisible(item) || !tree->GetBoundingRect(item, label, true))
        return false;
    point = wxPoint(label.x + label.width / 2, label.y + label.height / 2);
    return true;
}

BOOL RunTreeCtrlExCases(std::span<const TreeCtrlExCase> cases)
{
    // One scenario per call: tables never see each other's items, while the rows of one table
    // share everything.
    TreeCtrlExScenario scenario;
    if (scenario.tree == nullptr)
    {
        AfxMessageBox(L"Fehler: Konnte CTreeCtrlEx nicht initialisieren.", MB_OK);
        return FALSE;
    }
    BOOL passed = TRUE;
    for (const TreeCtrlExCase& c : cases)
    {
        // A failure does not stop the run. Later rows then work on whatever the failed one left,
        // so the first message shown is the one to look into.
        if (!c.check(scenario))
        {
            AfxMessageBox(c.failureText, MB_OK);
            passed = FALSE;
        }
    }
    return passed;
}

// The table has static storage, so the span stays valid after the return, and its length follows
// the array: a new row is picked up without a change here. The accessors below work the same way.
std::span<const TreeCtrlExCase> DeleteAllChildrenCases()
{
    return kDeleteAllChildren;
}

std::span<const TreeCtrlExCase> DeleteDummyCases()
{
    return kDeleteDummy;
}

std::span<const TreeCtrlExCase> DeleteFirstChildCases()
{
    return kDeleteFirstChild;
}

std::span<const TreeCtrlExCase> ExpandChildItemsCases()
{
    return kExpandChildItems;
}

std::span<const TreeCtrlExCase> ExpandParentCases()
{
    return kExpandParent;
}

std::span<const TreeCtrlExCase> FindItemDataCases()
{
    return kFindItemData;
}

std::span<const TreeCtrlExCase> GetLastItemCases()
{
    return kGetLastItem;
}

std::span<const TreeCtrlExCase> GetNextItemCases()
{
    return kGetNextItem;
}

std::span<const TreeCtrlExCase> GetPrevItemCases()
{
    return kGetPrevItem;
}

std::span<const TreeCtrlExCase> GetTreeEntryCases()
{
    return kGetTreeEntry;
}

std::span<const TreeCtrlExCase> OnDragOverCases()
{
    return kOnDragOver;
}

std::span<const TreeCtrlExCase> OnDropCases()
{
    return kOnDrop;
}
