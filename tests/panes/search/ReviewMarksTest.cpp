// The review marks: what each sets, that a mark changing nothing leaves the project as it
// was, and that rows of other records are left alone.
#include "SearchFixture.h"

#include "model/ViewHints.h"
#include "panes/ReviewMarks.h"

namespace
{
// These tests apply a mark to one record and read back its four review fields, the project's
// modified flag and the hints the view received. A Marks value is one state of those four fields,
// so a row of the table can give the state before and after a mark. Give writes the before state;
// the flag and the hints are then reset, so that what is checked can only come from the call under
// test.
struct Marks
{
    int uberpruft;
    int nochMal;
    const wchar_t* von;
    int loschen;
};

struct MarkCase
{
    ReviewMark mark;
    const wchar_t* editor;
    Marks before;
    Marks after;
};

// Checked and CheckAgain take over the editor, even an empty one, and clear the deletion mark.
// ToDelete clears both review flags but keeps the name already there, so L"Alt" stays although
// L"Meier" is the editor.
const MarkCase MarkCases[] = {
    {ReviewMark::Checked, L"Meier", {0, 1, L"Alt", 1}, {1, 0, L"Meier", 0}},
    {ReviewMark::Checked, L"", {0, 1, L"Alt", 1}, {1, 0, L"", 0}},
    {ReviewMark::CheckAgain, L"Meier", {1, 0, L"Alt", 1}, {0, 1, L"Meier", 0}},
    {ReviewMark::CheckAgain, L"", {1, 0, L"Alt", 1}, {0, 1, L"", 0}},
    {ReviewMark::ToDelete, L"Meier", {1, 1, L"Alt", 0}, {0, 0, L"Alt", 1}},
    {ReviewMark::ToDelete, L"", {1, 1, L"Alt", 0}, {0, 0, L"Alt", 1}},
};

class ReviewMarksTest : public SearchFixture
{
protected:
    void Give(CDokumentendatei& document, const Marks& marks)
    {
        document.SetUberpruft(marks.uberpruft);
        document.SetNochMalUberprufen(marks.nochMal);
        document.SetUberpruftVon(marks.von);
        document.SetLoschen(marks.loschen);
    }
};

TEST_F(ReviewMarksTest, EachMarkSetsItsRowOfTheTable)
{
    for (const MarkCase& c : MarkCases)
    {
        Give(*m_pBrief, c.before);
        // Reset after Give and in each round, or a change left by the setup or the previous case
        // would pass for one of this mark.
        m_Document->SetModifiedFlag(FALSE);
        m_pView->hints.clear();
        EXPECT_TRUE(ApplyReviewMark(m_pBrief, c.mark, c.editor));
        EXPECT_EQ(m_pBrief->GetUberpruft(), c.after.uberpruft);
        EXPECT_EQ(m_pBrief->GetNochMalUberprufen(), c.after.nochMal);
        EXPECT_EQ(m_pBrief->GetUberpruftVon(), CString(c.after.von));
        EXPECT_EQ(m_pBrief->GetLoschen(), c.after.loschen);
        EXPECT_TRUE(m_Document->IsModified());
        // One hint for the whole mark, although the first case changes all four fields.
        EXPECT_EQ(HintsOf(kHintEntryModified).size(), 1U);
    }
}

TEST_F(ReviewMarksTest, AMarkThatChangesNothingLeavesTheProjectUnmodified)
{
    Give(*m_pBrief, {1, 0, L"Meier", 0});
    m_Document->SetModifiedFlag(FALSE);
    m_pView->hints.clear();
    // TRUE although nothing changes: the answer says that the record can take the mark, not that
    // it was altered.
    EXPECT_TRUE(ApplyReviewMark(m_pBrief, ReviewMark::Checked, L"Meier"));
    EXPECT_FALSE(m_Document->IsModified());
    EXPECT_TRUE(HintsOf(kHintEntryModified).empty());
}

TEST_F(ReviewMarksTest, AFolderRowChangesNothing)
{
    m_Document->SetModifiedFlag(FALSE);
    m_pView->hints.clear();
    // A folder and a null record are both refused with FALSE.
    EXPECT_FALSE(ApplyReviewMark(m_pOrdner, ReviewMark::ToDelete, L"Meier"));
    EXPECT_FALSE(ApplyReviewMark(nullptr, ReviewMark::Checked, L"Meier"));
    EXPECT_FALSE(m_Document->IsModified());
    EXPECT_TRUE(m_pView->hints.empty());
}
} // namespace
