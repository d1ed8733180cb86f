// What every layout carries besides its geometry: the tag set by signals, the named
// interfaces and the margins.
#include "FixedItem.h"

#include "foundation/system/jobs/Signal.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/IntegerSignalParameter.h"
#include "ui/layout/LayoutColours.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/StackedLayout.h"
#include "ui/layout/VerticalLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Carries nothing: the tests compare only its address.
class CNamedObject : public CObject
{
};

// A layout kind that offers named interfaces.
class CLayoutWithInterfaces : public CHorizontalLayout
{
public:
    // Puts the entry straight into the inherited map. A null object is a valid entry, and whether
    // an object is deleted is decided on removal.
    void Offer(const CString& name, CObject* pObject) { m_Interfaces.SetAt(name, pObject); }
};

// The connection is entered on both sides: the signal learns the slot it emits to, and the slot
// learns the signal.
void Connect(CSignal& signal, CAbstractLayout& layout)
{
    signal.Connect(layout.GetSlot());
    layout.GetSlot()->AddSignal(&signal);
}

TEST(AbstractLayoutTest, IntegerSignalBecomesTheTag)
{
    CVerticalLayout layout;
    EXPECT_EQ(layout.GetTag(), 1);
    CSignal signal;
    Connect(signal, layout);
    CIntegerSignalParameter seven(7);
    signal.Emit(&seven);
    EXPECT_EQ(layout.GetTag(), 7);
    // A signal without a parameter carries no number, so the tag keeps its 7 instead of falling
    // back to the initial 1.
    signal.Emit(nullptr);
    EXPECT_EQ(layout.GetTag(), 7);
}

TEST(AbstractLayoutTest, SignalHandlerIsFoundByItsInterfaceNumber)
{
    CVerticalLayout layout;
    const int handlerId = ISignalHandler::GetInterfaceNumber();
    CObject* pHandler = layout.GetInterface(handlerId);
    ASSERT_NE(pHandler, nullptr);
    EXPECT_EQ(pHandler, layout.GetSlot()->GetHandler());
    // The handler asks its layout for other interfaces.
    EXPECT_EQ(layout.GetSlot()->GetHandler()->GetInterface(handlerId), pHandler);
    // An id under which the layout offers nothing gives null, not an error.
    EXPECT_EQ(layout.GetInterface(GetLayoutInterfaceId()), nullptr);
}

TEST(AbstractLayoutTest, CreatedSignalHandlerIsBoundToTheLayout)
{
    CVerticalLayout layout;
    // Each call makes a separate handler that belongs to the caller, unlike GetInterface, which
    // lends out the slot's own. It still writes to this layout's tag, and needs no sender to do
    // so.
    std::unique_ptr<CInterface> created = layout.CreateInterface(ISignalHandler::GetInterfaceNumber());
    auto* pHandler = dynamic_cast<ISignalHandler*>(created.get());
    ASSERT_NE(pHandler, nullptr);
    EXPECT_NE(pHandler, layout.GetSlot()->GetHandler());
    CIntegerSignalParameter three(3);
    pHandler->OnSignal(nullptr, &three);
    EXPECT_EQ(layout.GetTag(), 3);
    EXPECT_EQ(layout.CreateInterface(GetLayoutInterfaceId()), nullptr);
}

TEST(AbstractLayoutTest, NamedInterfacesAreLookedUpByTheDecimalId)
{
    CLayoutWithInterfaces layout;
    CNamedObject named;
    // The map is keyed by text, so the number 42 finds the entry named "42".
    layout.Offer(L"42", &named);
    EXPECT_EQ(layout.GetInterface(42), &named);
    EXPECT_EQ(layout.GetInterface(43), nullptr);
}

TEST(AbstractLayoutTest, InterfacesAreListedRemovedAndVisited)
{
    CLayoutWithInterfaces layout;
    CNamedObject kept;
    layout.Offer(L"Erste", &kept);
    layout.Offer(L"Leer", nullptr);
    layout.Offer(L"Zweite", new CNamedObject);

    CStringArray names;
    // Names are appended to what the array already holds: one entry before, three added, four in
    // all. The entry with a null object is listed too.
    names.Add(L"schon da");
    layout.GetInterfaceNames(&names);
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[1], CString(L"Erste"));
    EXPECT_EQ(names[3], CString(L"Zweite"));

    EXPECT_EQ(layout.RemoveInterface(L"Fehlt", TRUE), 0);
    // TRUE also deletes the object, which is right for the one made with new. "Erste" holds a
    // local, so it must be removed with FALSE.
    EXPECT_EQ(layout.RemoveInterface(L"Zweite", TRUE), 1);
    EXPECT_EQ(layout.RemoveInterface(L"Erste", FALSE), 1);
    // "Erste" is gone by now, so no entry holds this object and nothing is removed. The null then
    // takes out "Leer", and a second try finds nothing left.
    EXPECT_EQ(layout.RemoveNullInterface(&kept), 0);
    EXPECT_EQ(layout.RemoveNullInterface(nullptr), 1);
    EXPECT_EQ(layout.RemoveNullInterface(nullptr), 0);

    layout.Offer(L"Letzte", &kept);
    std::vector<CObject*> visited;
    layout.ForEachInterface([&](const CString&, CObject* pObject) { visited.push_back(pObject); });
    EXPECT_EQ(visited, std::vector<CObject*>{&kept});
}

TEST(AbstractLayoutTest, MarginsAreSetLeftTopRightBottom)
{
    CVerticalLayout layout;
    layout.SetMargins(1, 2, 3, 4);
    const CDistanceDefinition& margins = *layout.GetMargins();
    EXPECT_EQ(margins.GetLeft(), 1);
    EXPECT_EQ(margins.GetTop(), 2);
    EXPECT_EQ(margins.GetRight(), 3);
    EXPECT_EQ(margins.GetBottom(), 4);
    // Horizontal is left plus right, 1 + 3; vertical is top plus bottom, 2 + 4.
    EXPECT_EQ(margins.GetHorizontal(), 4);
    EXPECT_EQ(margins.GetVertical(), 6);
    CLayoutLayout item(new CVerticalLayout);
    item.GetMargins()->SetAll(5, 6, 7, 8);
    EXPECT_EQ(item.GetMargins()->GetVertical(), 14);
}

// Both kinds of interface are asked for through the same GetInterface, so their numbers must
// differ.
TEST(AbstractLayoutTest, LayoutUnitDrawsItsOwnInterfaceNumber)
{
    EXPECT_GT(GetLayoutInterfaceId(), 0);
    EXPECT_NE(GetLayoutInterfaceId(), ISignalHandler::GetInterfaceNumber());
}

TEST(LayoutLayoutTest, WithoutALayoutItDoesNothing)
{
    // Every question must be answered without an inner layout, the maximum with 0 as well. The
    // last two calls pass by not crashing.
    CLayoutLayout empty(nullptr);
    EXPECT_EQ(empty.TakesPart(nullptr), 0);
    EXPECT_EQ(empty.GetMinWidth(nullptr), 0);
    EXPECT_EQ(empty.GetMaxHeight(nullptr), 0);
    EXPECT_EQ(empty.GetMargins()->GetHorizontal(), 0);
    empty.SetGeometry(nullptr, RECT{0, 0, 10, 10});
    empty.DebugDraw(nullptr, 0, 0);
}

TEST(LayoutLayoutTest, TakesPartWhenItsLayoutShowsSomething)
{
    auto* row = new CHorizontalLayout;
    auto* item = NewUnbounded(false);
    row->AddItem(item);
    CLayoutLayout nested(row);
    EXPECT_EQ(nested.TakesPart(nullptr), 0);
    // The item is reached through the pointer kept from before it was handed over. The answer
    // changes at once, so it is worked out at each call and not remembered.
    item->SetVisible(true);
    EXPECT_EQ(nested.TakesPart(nullptr), 1);
}

TEST(StackedLayoutTest, PagesAreRemovedByIndexOrItem)
{
    CStackedLayout stacked;
    auto* first = new CLayoutLayout(new CVerticalLayout);
    auto* second = new CLayoutLayout(new CVerticalLayout);
    stacked.AddPage(first);
    stacked.AddPage(second);
    // With two pages the valid indexes are 0 and 1; one past the end and a negative one both
    // remove nothing.
    EXPECT_EQ(stacked.RemovePageAt(2, TRUE), 0);
    EXPECT_EQ(stacked.RemovePageAt(-1, TRUE), 0);

    EXPECT_EQ(stacked.RemovePage(first, FALSE), 1);
    // Not deleted: the page is the caller's again.
    std::unique_ptr<CLayoutLayout> returned(first);
    // A page no longer held must not be deleted despite TRUE, or the unique_ptr above would delete
    // it a second time.
    EXPECT_EQ(stacked.RemovePage(first, TRUE), 0);

    std::vector<CLayoutLayout*> pages;
    stacked.ForEachPage([&](CLayoutLayout* pPage) { pages.push_back(pPage); });
    EXPECT_EQ(pages, std::vector<CLayoutLayout*>{second});
    // The second page has moved up to index 0 after the first one left.
    EXPECT_EQ(stacked.RemovePageAt(0, TRUE), 1);
    EXPECT_EQ(stacked.GetPageCount(), 0);
}

// The stack itself has no visibility: it follows the hidden item through the page and the row that
// hold it.
TEST(StackedLayoutTest, VisibleWhenAnyPageTakesPart)
{
    CStackedLayout stacked;
    auto* row = new CHorizontalLayout;
    auto* item = NewUnbounded(false);
    row->AddItem(item);
    stacked.AddPage(new CLayoutLayout(row));
    EXPECT_EQ(stacked.HasVisibleItem(nullptr), 0);
    item->SetVisible(true);
    EXPECT_EQ(stacked.HasVisibleItem(nullptr), 1);
}
} // namespace
