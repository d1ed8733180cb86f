// Every numeric case of the layout engine in one table, computed without a window: a null
// parent, items with fixed limits, and the measured height of "0" put in by the test.
#include "FixedItem.h"
#include "ScopedLayoutScale.h"

#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutColours.h"
#include "ui/layout/LayoutComboBoxWnd.h"
#include "ui/layout/LayoutDialogId.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"
#include "ui/layout/StackedLayout.h"
#include "ui/layout/VerticalLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace
{
using Numbers = std::vector<int>;

// One row of the table. The computation is kept as a function so that its layouts are built while
// the test runs, after the zero height is in place, and not when the table is initialised.
struct NumbersCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The measured height of "0"; none leaves the measuring, which answers 1.0 without a window.
    std::optional<double> zeroHeight;
    std::function<Numbers()> compute;
    Numbers expected;
};

// The order is minimum width, maximum width, minimum height, maximum height, as in the braces that
// build a CFixedItem. In this namespace the function name hides the struct of the same name, so
// limits are passed as plain braces.
Numbers Limits(CLayoutItem& item)
{
    return {item.GetMinWidth(nullptr), item.GetMaxWidth(nullptr), item.GetMinHeight(nullptr),
            item.GetMaxHeight(nullptr)};
}

Numbers Limits(const CAbstractLayout& layout)
{
    return {layout.GetMinWidth(nullptr), layout.GetMaxWidth(nullptr), layout.GetMinHeight(nullptr),
            layout.GetMaxHeight(nullptr)};
}

// Reads the latest placement, so the item must have been placed at least once; back() on an empty
// vector is undefined.
Numbers Span(const CFixedItem& item)
{
    return {item.placed.back().left, item.placed.back().right};
}

Numbers VerticalSpan(const CFixedItem& item)
{
    return {item.placed.back().top, item.placed.back().bottom};
}

// Strings the parts together in the order given; the expected list of a case has to follow the
// same order.
Numbers Joined(std::initializer_list<Numbers> parts)
{
    Numbers all;
    for (const Numbers& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The layout gets the address of a local copy, so the caller's rectangle stays as it was. The
// extent actually used is read from GetGeometryRect.
void LayOut(CAbstractLayout& layout, RECT rect)
{
    layout.SetGeometry(nullptr, &rect);
}

// A page that remembers the rectangle it was given; real pages need a window.
class CRecordingPage : public CLayoutLayout
{
public:
    // The base gets an empty column, so that it has a layout to answer for.
    CRecordingPage() : CLayoutLayout(new CVerticalLayout) {}
    // Not passed on to the inner layout; only the last rectangle is kept.
    void SetGeometry(wxWindow*, RECT rect) override { placed = rect; }
    RECT placed{};
};

// The time-and-description window: a grid of two labelled fields above a row of two
// buttons pushed right by a stretch, in a column with margins of 8.
std::unique_ptr<CVerticalLayout> ErrorWindowLayout()
{
    auto window = std::make_unique<CVerticalLayout>();
    window->SetMargins(8, 8, 8, 8);
    auto* fields = new CGridLayout;
    fields->AddItem(new CFixedItem({140, 140, 20, 20}));
    fields->AddItem(new CFixedItem({80, 9999, 18, 18}));
    fields->NewRow();
    fields->AddItem(new CFixedItem({140, 140, 20, 20}));
    fields->AddItem(new CFixedItem({80, 9999, 40, 40}));
    // Opens a row that stays empty. It adds nothing to the height, which remains 20 + 40 = 60.
    fields->NewRow();
    window->AddItem(new CLayoutLayout(fields));
    auto* buttons = new CHorizontalLayout;
    buttons->SetMargins(8, 8, 8, 8);
    buttons->AddItem(new CLayoutStretch);
    buttons->AddItem(new CFixedItem({80, 120, 18, 18}));
    buttons->AddItem(new CFixedItem({80, 120, 18, 18}));
    window->AddItem(new CLayoutLayout(buttons));
    return window;
}

// Zero heights are measured against a reference of 13, so a case with 13 computes in design values
// and one with 26 at double size.
const NumbersCase NumbersCases[] = {
    // Scale
    {"NullParentKeepsDesignValues",
     std::nullopt,
     []
     {
         CLayoutWnd wnd(nullptr, 140, 9999, 20, 24);
         CLayoutDialogId id(1001, 80, 120, 18, 24);
         return Joined({Limits(wnd), Limits(id)});
     },
     {140, 9999, 20, 24, 80, 120, 18, 24}},
    {"Measured26DoublesEveryLimit",
     26,
     []
     {
         // 26 / 13 is a factor of 2: 140 becomes 280 and 20 becomes 40.
         CLayoutDialogId label(1001, 140, 140, 20, 20);
         return Limits(label);
     },
     {280, 280, 40, 40}},
    {"Measured13KeepsEveryLimit",
     13,
     []
     {
         CLayoutDialogId label(1001, 140, 140, 20, 20);
         return Limits(label);
     },
     {140, 140, 20, 20}},
    {"FailedMeasuringCountsAsReference",
     0,
     []
     {
         // Taken literally, a height of 0 would scale every limit to 0 and the controls would
         // vanish.
         CLayoutDialogId label(1001, 140, 140, 20, 20);
         return Limits(label);
     },
     {140, 140, 20, 20}},
    {"ScaledLimitIsTruncated",
     19.5,
     []
     {
         // The factor is 19.5 / 13 = 1.5: 21 gives 31.5 and so 31, 3 gives 4.5 and so 4. Even 9999
         // is scaled, to 14998.
         CLayoutWnd wnd(nullptr, 21, 21, 3, 9999);
         return Limits(wnd);
     },
     {31, 31, 4, 14998}},

    // Items
    {"StretchIsUnboundedAndAlwaysFixed",
     26,
     []
     {
         CLayoutStretch stretch;
         // Clearing the flag has no effect: IsFixed still answers 1. The limits stay 0 and 9999
         // although the factor is 2 here.
         stretch.SetFixed(0);
         return Joined({Limits(stretch),
                        {stretch.IsFixed(), stretch.IsStretch(), stretch.TakesPart(nullptr),
                         stretch.HasVisibleContent(nullptr)}});
     },
     {0, 9999, 0, 9999, 1, 1, 1, 0}},
    {"SpaceIsItsSizeUnscaledAndShowsNothing",
     26,
     []
     {
         CLayoutSpace space(8);
         // Spaces take part in the layout, yet a row of nothing else counts as having no visible
         // item.
         CHorizontalLayout spacesOnly;
         spacesOnly.AddItem(new CLayoutSpace(8));
         spacesOnly.AddItem(new CLayoutSpace(4));
         return Joined({Limits(space),
                        {space.TakesPart(nullptr), space.HasVisibleContent(nullptr),
                         spacesOnly.HasVisibleItem(nullptr)}});
     },
     {8, 8, 8, 8, 1, 0, 0}},
    {"ComboAsksForAtMostItsMaximumAndTheListHeight",
     13,
     []
     {
         CLayoutComboBoxWnd combo(nullptr, 80, 300, 20, 24);
         // The rectangle offered is 500 wide and is cut to the maximum of 300. The height answered
         // is that of the list, not the 24 of the rectangle.
         const RECT asked = combo.GetDropDownRect(nullptr, RECT{10, 20, 510, 44});
         return Numbers{asked.left, asked.top, asked.right - asked.left, asked.bottom - asked.top};
     },
     {10, 20, 300, 340}},
    {"HiddenItemGetsNoShareButIsMovedToWidthZero",
     13,
     []
     {
         CHorizontalLayout row;
         auto* shown = NewUnbounded();
         // Its minimum of 50 takes nothing from the visible item, which gets all 300. The hidden
         // one is still placed, once, with left and right both at 300.
         auto* hidden = new CFixedItem({50, 9999, 20, 20}, false);
         row.AddItem(shown);
         row.AddItem(hidden);
         LayOut(row, RECT{0, 0, 300, 30});
         return Joined({Span(*shown), Span(*hidden), {static_cast<int>(hidden->placed.size())}});
     },
     {0, 300, 300, 300, 1}},

    // Horizontal layouts
    {"ThreeUnboundedItemsShareEquallyInsideTheMargins",
     13,
     []
     {
         CHorizontalLayout row;
         row.SetMargins(8, 8, 8, 8);
         auto* first = NewUnbounded();
         auto* second = NewUnbounded();
         auto* third = NewUnbounded();
         row.AddItem(first);
         row.AddItem(second);
         row.AddItem(third);
         // Inside the margins 284 remain, and 284 / 3 is cut to 94. The items end at 102, 196 and
         // 290, so two pixels before the right margin at 292 stay unused.
         LayOut(row, RECT{0, 0, 300, 100});
         return Joined({Span(*first), Span(*second), Span(*third), VerticalSpan(*first)});
     },
     {8, 102, 102, 196, 196, 290, 8, 92}},
    {"MaximumFixesFirstThenTheRestIsShared",
     13,
     []
     {
         CHorizontalLayout row;
         auto* narrow = new CFixedItem({0, 50, 0, 9999});
         auto* wide = NewUnbounded();
         row.AddItem(narrow);
         row.AddItem(wide);
         // An equal share would be 150, above the maximum of 50. The first item is fixed at 50 and
         // the other gets the remaining 250.
         LayOut(row, RECT{0, 0, 300, 30});
         return Joined({Span(*narrow), Span(*wide)});
     },
     {0, 50, 50, 300}},
    {"MinimumsOverflowTheLayout",
     13,
     []
     {
         CHorizontalLayout row;
         auto* first = new CFixedItem({200, 9999, 0, 9999});
         auto* second = new CFixedItem({200, 9999, 0, 9999});
         row.AddItem(first);
         row.AddItem(second);
         // The share of 150 is below both minimums, so each item keeps 200. The row then reports a
         // right edge of 400, beyond the 300 it was given.
         LayOut(row, RECT{0, 0, 300, 30});
         return Joined({Span(*first), Span(*second), {row.GetGeometryRect().right}});
     },
     {0, 200, 200, 400, 400}},
    {"AllMaximumsAreSettledBeforeAnyMinimum",
     13,
     []
     {
         CHorizontalLayout row;
         auto* wide = new CFixedItem({120, 9999, 0, 9999});
         auto* narrow = new CFixedItem({0, 10, 0, 9999});
         row.AddItem(wide);
         row.AddItem(narrow);
         // The share of 100 breaks both limits at once. Settling the maximum first fixes the
         // narrow item at 10 and leaves 190, which satisfies the minimum of 120. The other order
         // would hold the wide item at 120 and leave a gap.
         LayOut(row, RECT{0, 0, 200, 30});
         return Joined({Span(*wide), Span(*narrow)});
     },
     {0, 190, 190, 200}},
    {"StretchPushesTwoButtonsRight",
     13,
     []
     {
         CHorizontalLayout row;
         row.SetMargins(8, 8, 8, 8);
         auto* cancel = new CFixedItem({80, 120, 18, 24});
         auto* ok = new CFixedItem({80, 120, 18, 24});
         row.AddItem(new CLayoutStretch);
         row.AddItem(cancel);
         row.AddItem(ok);
         // Of the 384 inside the margins each item would get 128, above the buttons' 120. Both are
         // fixed there and the stretch takes the other 144, so the first button starts at 8 + 144
         // = 152. The inner height of 34 is cut to 24, from the top.
         LayOut(row, RECT{0, 0, 400, 50});
         return Joined({Span(*cancel), Span(*ok), VerticalSpan(*ok)});
     },
     {152, 272, 272, 392, 8, 32}},
    {"SpacingGoesBetweenItemsOnly",
     13,
     []
     {
         CHorizontalLayout row;
         row.SetSpacing(5);
         auto* first = new CFixedItem({10, 9999, 0, 9999});
         auto* second = new CFixedItem({10, 9999, 0, 9999});
         auto* third = new CFixedItem({10, 9999, 0, 9999});
         row.AddItem(first);
         row.AddItem(second);
         row.AddItem(third);
         // Two gaps of 5 leave 300 for three items. The minimum width counts the gaps too: 3 * 10
         // + 2 * 5 = 40.
         LayOut(row, RECT{0, 0, 310, 30});
         return Joined({Span(*first), Span(*second), Span(*third), {row.GetMinWidth(nullptr)}});
     },
     {0, 100, 105, 205, 210, 310, 40}},
    {"SpacingSetLaterHoldsForLaterItems",
     13,
     []
     {
         CHorizontalLayout row;
         auto* first = NewUnbounded();
         auto* second = NewUnbounded();
         auto* third = NewUnbounded();
         row.AddItem(first);
         row.AddItem(second);
         // The spacing is taken up when an item is added, so only the gap before the third item is
         // 10; the first two still touch at 100.
         row.SetSpacing(10);
         row.AddItem(third);
         LayOut(row, RECT{0, 0, 310, 30});
         return Joined({Span(*first), Span(*second), Span(*third)});
     },
     {0, 100, 100, 200, 210, 310}},
    {"HiddenItemDoesNotAdvanceButItsMinimumCounts",
     13,
     []
     {
         CHorizontalLayout row;
         auto* first = new CFixedItem({10, 9999, 0, 9999});
         auto* hidden = new CFixedItem({50, 9999, 0, 9999}, false);
         auto* last = new CFixedItem({10, 9999, 0, 9999});
         row.AddItem(first);
         row.AddItem(hidden);
         row.AddItem(last);
         // The two visible items share 200, and the hidden one is put at 100 with no width. The
         // row's minimum still includes it: 10 + 50 + 10 = 70.
         LayOut(row, RECT{0, 0, 200, 30});
         return Joined({Span(*first), Span(*hidden), Span(*last), {row.GetMinWidth(nullptr)}});
     },
     {0, 100, 100, 100, 100, 200, 70}},
    {"ItemHeightIsTheRowClampedMinimumFirst",
     13,
     []
     {
         CHorizontalLayout row;
         auto* low = new CFixedItem({0, 9999, 18, 24});
         // The minimum is above the maximum here, and it wins: the item becomes 40 high and
         // reaches below the row of 30.
         auto* tall = new CFixedItem({0, 9999, 40, 30});
         row.AddItem(low);
         row.AddItem(tall);
         LayOut(row, RECT{0, 0, 100, 30});
         return Joined({VerticalSpan(*low), VerticalSpan(*tall)});
     },
     {0, 24, 0, 40}},

    // Vertical layout
    {"VerticalStretchSeparatesEditAndButton",
     13,
     []
     {
         CVerticalLayout column;
         column.SetMargins(8, 8, 8, 8);
         auto* edit = new CFixedItem({140, 9999, 20, 20});
         auto* button = new CFixedItem({80, 120, 20, 20});
         column.AddItem(edit);
         column.AddItem(new CLayoutStretch);
         column.AddItem(button);
         // Of the inner 184 the edit and the button take 20 each, so the stretch gets 144 and the
         // button starts at 28 + 144 = 172. Across, the edit fills the inner width up to 292,
         // while the button stops at its maximum, 8 + 120 = 128.
         LayOut(column, RECT{0, 0, 300, 200});
         return Joined({VerticalSpan(*edit),
                        VerticalSpan(*button),
                        Span(*edit),
                        Span(*button),
                        {column.GetGeometryRect().bottom}});
     },
     {8, 28, 172, 192, 8, 292, 8, 128, 200}},

    // Grid and stacked layouts
    {"GridItemSpansTheEmptyCellToItsRight",
     13,
     []
     {
         CGridLayout grid;
         auto* left = NewUnbounded();
         auto* right = NewUnbounded();
         auto* spanning = NewUnbounded();
         grid.AddItem(left);
         grid.AddItem(right);
         grid.NewRow();
         // The second row has no item in its second column, so this one extends over both, from 0
         // to 300.
         grid.AddItem(spanning);
         RECT rect{0, 0, 300, 100};
         grid.SetGeometry(nullptr, &rect);
         return Joined({Span(*left), Span(*right), Span(*spanning), VerticalSpan(*spanning)});
     },
     {0, 150, 150, 300, 0, 300, 50, 100}},
    {"GridColumnWithoutVisibleItemsIsSkipped",
     13,
     []
     {
         CGridLayout grid;
         auto* left = NewUnbounded();
         auto* hidden = NewUnbounded(false);
         auto* right = NewUnbounded();
         grid.AddItem(left);
         grid.AddItem(hidden);
         grid.AddItem(right);
         grid.NewRow();
         RECT rect{0, 0, 300, 100};
         grid.SetGeometry(nullptr, &rect);
         // Unlike a row, the grid never places the hidden item. Its list stays empty, so only the
         // size is read and Span must not be called on it.
         return Joined({Span(*left), Span(*right), {static_cast<int>(hidden->placed.size())}});
     },
     {0, 150, 150, 300, 0}},
    {"GridColumnHeldAgainstMaximumAndMinimumInOnePass",
     13,
     []
     {
         CGridLayout grid;
         auto* wide = new CFixedItem({120, 9999, 0, 9999});
         auto* narrow = new CFixedItem({0, 10, 0, 9999});
         grid.AddItem(wide);
         grid.AddItem(narrow);
         RECT rect{0, 0, 200, 30};
         // Both columns are corrected in the same pass, 100 up to 120 and 100 down to 10, and the
         // 70 left over is not shared out again. The same items in a row end at 200, here at 130.
         grid.SetGeometry(nullptr, &rect);
         return Joined({Span(*wide), Span(*narrow)});
     },
     {0, 120, 120, 130}},
    {"GridColumnLimitsBeyondTheLastColumn",
     13,
     []
     {
         CGridLayout grid;
         grid.AddItem(NewUnbounded());
         // Index 1 lies past the only column and row. A missing column answers a very large
         // maximum, a missing row a maximum of 0.
         return Numbers{grid.ColumnMaxWidth(nullptr, 1), grid.ColumnMinWidth(nullptr, 1),
                        grid.RowMaxHeight(nullptr, 1), grid.RowMinHeight(nullptr, 1)};
     },
     {99999, 0, 0, 0}},
    {"GridSpanningItemLimits",
     13,
     []
     {
         CGridLayout grid;
         grid.AddItem(new CFixedItem({100, 100, 0, 9999}));
         grid.AddItem(new CFixedItem({50, 50, 0, 9999}));
         grid.NewRow();
         // The spanning item counts with its full minimum of 300 in its first column. For the
         // maximum, the second column's 50 is taken off: 300 - 50 = 250. The first column's
         // minimum therefore lies above its maximum.
         grid.AddItem(new CFixedItem({300, 300, 0, 9999}));
         return Numbers{grid.ColumnMinWidth(nullptr, 0), grid.ColumnMaxWidth(nullptr, 0),
                        grid.ColumnMinWidth(nullptr, 1), grid.ColumnMaxWidth(nullptr, 1)};
     },
     {300, 250, 50, 50}},
    {"StackedPagesInsideTheInsets",
     13,
     []
     {
         CStackedLayout stacked;
         auto* frame = NewUnbounded();
         auto* first = new CRecordingPage;
         auto* second = new CRecordingPage;
         stacked.SetFrameItem(frame);
         stacked.SetTopLeftInset(SIZE{8, 26});
         stacked.SetBottomRightInset(SIZE{8, 8});
         stacked.AddPage(first);
         stacked.AddPage(second);
         RECT rect{0, 0, 400, 300};
         // The frame gets the whole rectangle. Every page gets the same inner one, whichever is
         // showing: 8 and 26 from the top left, 400 - 8 = 392 and 300 - 8 = 292 at the bottom
         // right.
         stacked.SetGeometry(nullptr, &rect);
         const RECT f = frame->placed.back();
         return Numbers{f.left,
                        f.top,
                        f.right,
                        f.bottom,
                        first->placed.left,
                        first->placed.top,
                        first->placed.right,
                        first->placed.bottom,
                        second->placed.left,
                        second->placed.top,
                        second->placed.right,
                        second->placed.bottom};
     },
     {0, 0, 400, 300, 8, 26, 392, 292, 8, 26, 392, 292}},
    {"StackedLimitsAreTheLargestPagePlusInsets",
     13,
     []
     {
         CStackedLayout stacked;
         stacked.SetMargins(5, 5, 5, 5);
         stacked.SetTopLeftInset(SIZE{8, 26});
         stacked.SetBottomRightInset(SIZE{8, 8});
         auto* small = new CVerticalLayout;
         small->AddItem(new CFixedItem({100, 200, 20, 30}));
         auto* large = new CVerticalLayout;
         large->AddItem(new CFixedItem({150, 180, 10, 60}));
         stacked.AddPage(new CLayoutLayout(small));
         stacked.AddPage(new CLayoutLayout(large));
         // Each limit takes the largest value of any page: 150 and 200 across, 20 and 60 down. The
         // insets add 8 + 8 and 26 + 8, which gives 166, 216, 54 and 94; the margins of 5 do not
         // count.
         return Limits(stacked);
     },
     {166, 216, 54, 94}},
    {"GridOfLabelsAndEdits",
     13,
     []
     {
         CGridLayout grid;
         grid.AddItem(new CFixedItem({140, 140, 20, 20}));
         grid.AddItem(new CFixedItem({80, 9999, 18, 18}));
         grid.NewRow();
         grid.AddItem(new CFixedItem({140, 140, 20, 20}));
         grid.AddItem(new CFixedItem({80, 9999, 40, 40}));
         grid.NewRow();
         // Widths add up over the columns, 140 + 80 and 140 + 9999; the height of a row is that of
         // its tallest item, 20 and then 40.
         return Limits(grid);
     },
     {220, 10139, 60, 60}},
    {"ErrorWindowLayout", 13, [] { return Limits(*ErrorWindowLayout()); }, {236, 10271, 110, 110}},

    // Colours
    {"ColourTableInOrder",
     std::nullopt,
     []
     {
         Numbers colours;
         // The values are compared by position, so inserting or moving a colour in the enumeration
         // changes what this case expects.
         for (int i = 0; i < static_cast<int>(LayoutColour::Count); ++i)
             colours.push_back(static_cast<int>(GetLayoutColour(static_cast<LayoutColour>(i))));
         return colours;
     },
     {0xFFFF00, 0x000000, 0xFF0000, 0xDCF8FF, 0xA9A9A9, 0x006400, 0x00008B, 0xFFBF00, 0xFF901E,
      0x00D7FF, 0x808080, 0x008000, 0xB469FF, 0xFFD47F, 0x7FFF55, 0xC1B6FF, 0x000080, 0xD0D0D0,
      0x800000, 0x008080, 0x00A5FF, 0xCBC0FF, 0x0000FF, 0xC0C0C0, 0xB48246, 0xFFFFE4, 0xFFFFFF,
      0x00FFFF, 0x800000, 0xDCF8FF, 0xFFBF00, 0xFFFFFF, 0x000000}},
    {"LinearLayoutsFrameInMidGray",
     std::nullopt,
     []
     {
         CHorizontalLayout row;
         CVerticalLayout column;
         return Numbers{static_cast<int>(row.GetDebugColour()), static_cast<int>(column.GetDebugColour())};
     },
     {0xD0D0D0, 0xD0D0D0}},
};

class LayoutNumbersTest : public ::testing::TestWithParam<NumbersCase>
{
};

TEST_P(LayoutNumbersTest, Computes)
{
    const NumbersCase& c = GetParam();
    // Declared outside the condition so that the height stays in place while the layouts are built
    // and asked. Without a value it stays empty and the real measuring is used.
    std::optional<ScopedZeroHeight> zeroHeight;
    if (c.zeroHeight)
        zeroHeight.emplace(*c.zeroHeight);
    EXPECT_EQ(c.compute(), c.expected);
}

// Names each test after its case instead of its index, so a failure points to the row of the
// table.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutNumbersTest, ::testing::ValuesIn(NumbersCases),
                         [](const ::testing::TestParamInfo<NumbersCase>& info) { return info.param.name; });
} // namespace
