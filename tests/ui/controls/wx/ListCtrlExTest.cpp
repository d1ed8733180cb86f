// The sortable list: row colours, sorting by header clicks and on request, check images.
#include "ControlTestSupport.h"

#include "support/ToolkitWaits.h"
#include "ui/controls/ListCtrlEx.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

#include <memory>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace
{
// Holds a list with a name and a number column. Tests fill it with AddRows and then sort it by a
// simulated header click or by calling SortByColumn; the two differ in what happens to the
// selection.
class ListCtrlExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_list = new CListCtrlEx; // owned by the main window once created
        // A fatal failure here keeps the test body from running on a list without a window.
        ASSERT_TRUE(m_list->Create(MainWindow(), 1000, wxPoint(0, 0), wxSize(400, 300)));
        m_list->InsertColumn(0, wxT("Name"));
        m_list->InsertColumn(1, wxT("Nummer"));
    }
    void TearDown() override { m_list->Destroy(); }

    // Rows of name and number; each row's item data is its index at insertion + 100.
    void AddRows(const std::vector<std::pair<const wchar_t*, const wchar_t*>>& rows)
    {
        for (const auto& [name, number] : rows)
        {
            // Inserting at the current count appends, so the rows start in the order given.
            const long row = m_list->InsertItem(m_list->GetItemCount(), name);
            m_list->SetItem(row, 1, number);
            m_list->SetItemPtrData(row, static_cast<wxUIntPtr>(100 + row));
        }
    }
    void ClickHeader(int column, wxEventType type = wxEVT_LIST_COL_CLICK)
    {
        // Builds the event a header click would cause and hands it to the list directly. The type
        // can be changed to send a right click through the same path.
        wxListEvent event(type, m_list->GetId());
        event.SetEventObject(m_list);
        event.m_col = column;
        m_list->GetEventHandler()->ProcessEvent(event);
    }
    void EnableSorting(std::vector<BYTE> types)
    {
        // One type per column, by position. A failed assertion leaves just this helper, so sorting
        // then stays switched off and the test goes on to its own checks.
        ASSERT_TRUE(m_list->SetColumnTypes(types.data(), static_cast<unsigned int>(types.size())));
        m_list->m_bSortEnabled = true;
    }

    CListCtrlEx* m_list = nullptr;
};

wxColour Rgb(int r, int g, int b)
{
    return wxColour(r, g, b);
}
} // namespace

TEST_F(ListCtrlExTest, RowZeroIsTintedAndRowOneHasTheWindowColour)
{
    AddRows({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}});
    m_list->UpdateRowColors();
    // Even rows are tinted and odd rows have the system's window colour, so the third row matches
    // the first.
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), Rgb(255, 255, 196));
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(m_list->GetItemBackgroundColour(2), Rgb(255, 255, 196));
}

TEST_F(ListCtrlExTest, ColoursFollowTheRowsAfterADeletion)
{
    AddRows({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}});
    m_list->UpdateRowColors();
    // "b" moves from row 1 to row 0 and has to change from the window colour to the tint. The
    // colours are set again after the deletion because they depend on the row's position.
    m_list->DeleteItem(0);
    m_list->UpdateRowColors();
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), Rgb(255, 255, 196));
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

TEST_F(ListCtrlExTest, ThreeClicksOnOneHeaderSortAscendingDescendingAscending)
{
    AddRows({{L"b", L"1"}, {L"c", L"2"}, {L"a", L"3"}});
    EnableSorting({0, 2});
    ClickHeader(0);
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"a", "b", "c"}));
    // A repeated click on the same header turns the direction round each time.
    ClickHeader(0);
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"c", "b", "a"}));
    ClickHeader(0);
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"a", "b", "c"}));
}

TEST_F(ListCtrlExTest, AnotherColumnStartsAscending)
{
    AddRows({{L"b", L"10"}, {L"c", L"9"}, {L"a", L"11"}});
    EnableSorting({0, 2});
    // Two clicks leave the first column descending; the second column must not take that over. Its
    // result 9, 10, 11 also shows a comparison by number, as text order would give 10, 11, 9.
    ClickHeader(0);
    ClickHeader(0);
    ClickHeader(1);
    EXPECT_EQ(ColumnTexts(*m_list, 1), (Texts{"9", "10", "11"}));
}

TEST_F(ListCtrlExTest, RightClickOnAHeaderDoesNotSort)
{
    AddRows({{L"b", L"1"}, {L"a", L"2"}});
    EnableSorting({0, 2});
    // A right click on a header arrives as an event type of its own, and the rows must stay as
    // inserted.
    ClickHeader(0, wxEVT_LIST_COL_RIGHT_CLICK);
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"b", "a"}));
}

TEST_F(ListCtrlExTest, HeaderClicksDoNothingUntilSortingIsSwitchedOn)
{
    AddRows({{L"b", L"1"}, {L"a", L"2"}});
    // The types are set directly and not through EnableSorting, which would switch sorting on as
    // well. Types alone must not make a header click sort.
    const BYTE types[] = {0, 2};
    ASSERT_TRUE(m_list->SetColumnTypes(types, 2));
    ClickHeader(0);
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"b", "a"}));
}

TEST_F(ListCtrlExTest, EveryColumnItemDataAndSelectionMoveWithTheRow)
{
    AddRows({{L"b", L"1"}, {L"c", L"2"}, {L"a", L"3"}});
    EnableSorting({0, 2});
    // Row 1 is "c", which sorts to row 2. Sorting on request carries the selection along, so row 2
    // is the selected one afterwards.
    m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_list->SortByColumn(0);
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"a", "b", "c"}));
    EXPECT_EQ(ColumnTexts(*m_list, 1), (Texts{"3", "1", "2"}));
    // The item data tells where a row came from: "a" was inserted third, at index 2, and so
    // carries 102.
    EXPECT_EQ(m_list->GetItemData(0), 102u);
    EXPECT_EQ(m_list->GetItemData(1), 100u);
    EXPECT_EQ(m_list->GetItemData(2), 101u);
    EXPECT_EQ(SelectedRows(*m_list), (std::vector<long>{2}));
}

TEST_F(ListCtrlExTest, AHeaderClickClearsTheSelection)
{
    AddRows({{L"b", L"1"}, {L"c", L"2"}, {L"a", L"3"}});
    EnableSorting({0, 2});
    m_list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Same rows and selection as in the test before, but sorted through the header, and here no
    // row stays selected.
    ClickHeader(0);
    EXPECT_TRUE(SelectedRows(*m_list).empty());
}

TEST_F(ListCtrlExTest, EqualRowsKeepTheirOrderInBothDirections)
{
    AddRows({{L"x", L"2"}, {L"y", L"1"}, {L"z", L"2"}, {L"w", L"1"}});
    EnableSorting({0, 2});
    ClickHeader(1);
    // "y" and "w" share the number 1, "x" and "z" the number 2, and each pair keeps its order of
    // insertion.
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"y", "w", "x", "z"}));
    ClickHeader(1);
    // Descending is a sort of its own and not the ascending result read backwards, which would
    // give z, x, w, y.
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"x", "z", "y", "w"}));
}

TEST_F(ListCtrlExTest, RejectedTypesLeaveNoTypesSoNothingSorts)
{
    AddRows({{L"b", L"1"}, {L"a", L"2"}});
    const BYTE rejected[] = {1, 7};
    // One unaccepted value rejects the whole array, including the valid type for column 0. Sorting
    // that column afterwards still answers true but moves nothing.
    EXPECT_FALSE(m_list->SetColumnTypes(rejected, 2));
    EXPECT_TRUE(m_list->SortByColumn(0));
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"b", "a"}));
    // Five types for a list of two columns are accepted, so the count may exceed the columns.
    const BYTE accepted[] = {3, 1, 1, 1, 2};
    EXPECT_TRUE(m_list->SetColumnTypes(accepted, 5));
}

TEST_F(ListCtrlExTest, AColumnWithoutTypeIsNotSorted)
{
    AddRows({{L"b", L"2"}, {L"a", L"1"}});
    // Just column 0 has a type. A click on column 1 must neither sort nor read past the end of the
    // types.
    EnableSorting({0});
    ClickHeader(1);
    EXPECT_EQ(ColumnTexts(*m_list, 1), (Texts{"2", "1"}));
}

TEST_F(ListCtrlExTest, EmptyAndOneRowListsSortWithoutEffect)
{
    EnableSorting({0, 2});
    // With nothing to sort the call still answers true, so callers need not check the row count
    // first.
    EXPECT_TRUE(m_list->SortByColumn(0));
    EXPECT_EQ(m_list->GetItemCount(), 0);
    AddRows({{L"a", L"1"}});
    EXPECT_TRUE(m_list->SortByColumn(0));
    EXPECT_EQ(ColumnTexts(*m_list), (Texts{"a"}));
}

TEST_F(ListCtrlExTest, StateImagesOneAndTwoAreCheckBoxes)
{
    AddRows({{L"a", L"1"}, {L"b", L"2"}});
    // Before any state image is set the answer is 0. Setting row 0 to 2 also gives the untouched
    // row 1 the image 1, and unchecking row 0 takes it to 1 and not back to 0.
    EXPECT_EQ(m_list->GetStateImage(0), 0);
    m_list->SetStateImage(0, 2);
    EXPECT_EQ(m_list->GetStateImage(0), 2);
    EXPECT_EQ(m_list->GetStateImage(1), 1);
    m_list->CheckItem(0, false);
    EXPECT_EQ(m_list->GetStateImage(0), 1);
}

TEST_F(ListCtrlExTest, CheckMarksMoveWithTheirRows)
{
    AddRows({{L"b", L"1"}, {L"a", L"2"}});
    EnableSorting({0, 2});
    // "b" gets the mark in row 0. Sorting puts "a" there, so the mark must turn up in row 1 and
    // leave row 0 unchecked.
    m_list->SetStateImage(0, 2);
    m_list->SortByColumn(0);
    EXPECT_EQ(m_list->GetStateImage(0), 1);
    EXPECT_EQ(m_list->GetStateImage(1), 2);
}

TEST_F(ListCtrlExTest, PaintingGivesTheRowsInViewTheirColours)
{
    AddRows({{L"a", L"1"}, {L"b", L"2"}});
    // The display may take a few rounds to map the new window before it paints it.
    WaitUntil([this] { return m_list->GetItemBackgroundColour(0) == Rgb(255, 255, 196); },
              [this]
              {
                  // Refresh marks the list for repainting, Update paints it at once if it can, and
                  // the pump lets the display's events in between the tries. UpdateRowColors is
                  // not called, so the colours have to come from painting.
                  m_list->Refresh();
                  m_list->Update();
                  PumpOnce();
              });
    // Asserted again after the wait, so that a wait that ended without the colour fails the test.
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), Rgb(255, 255, 196));
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}
