// "Datum übernehmen" writes the day into the date field focused last, and the open
// follow-up form stores it as a typed date.
#include "CalendarWindowFixture.h"

#include "calendar/ui/CalendarUseDate.h"
#include "calendar/ui/Wiedervorlage_Dialog.h"
#include "ui/controls/LastFocusedDateEdit.h"
#include "ui/controls/NotifyChangeEdit.h"

namespace
{
// The tests start on an open project window. FocusDateOf brings up a follow-up's form with the
// focus in its date field, which is the state UseDate depends on.
class CalendarUseDateTest : public CalendarWindowTest
{
protected:
    CalendarUseDateTest()
    {
        OpenWindow();
        m_pFrame->SetSize(1200, 640);
        PumpFor(50);
    }
    // Returns null when the form has no date field, so callers assert the result first. The pump
    // lets the focus change arrive before GetLastFocusedDateEdit is asked.
    CNotifyChangeEdit* FocusDateOf(CWiedervorlage* pFollowUp)
    {
        Select(pFollowUp);
        auto* pEdit = Control<CNotifyChangeEdit>(CWiedervorlage_Dialog::DateEditId);
        if (pEdit != nullptr)
        {
            pEdit->SetFocus();
            PumpFor(50);
        }
        return pEdit;
    }
};
} // namespace

TEST_F(CalendarUseDateTest, TheFocusedFollowUpDateTakesTheDayAndTheFormStoresIt)
{
    CNotifyChangeEdit* pEdit = FocusDateOf(m_pOverdue);
    ASSERT_NE(pEdit, nullptr);
    ASSERT_EQ(GetLastFocusedDateEdit(), pEdit);

    UseDate(COleDateTime(2026, 6, 15, 0, 0, 0));
    PumpFor(50);
    EXPECT_EQ(pEdit->GetValue(), wxT("15.06.2026"));
    // Moving to another record makes the form store its field, so the follow-up's own date is read
    // only afterwards.
    Select(m_pLetter);
    EXPECT_EQ(m_pOverdue->GetDatum(), COleDateTime(2026, 6, 15, 0, 0, 0));
    EXPECT_TRUE(m_pDocument->IsModified());
}

TEST_F(CalendarUseDateTest, WithoutAFocusedDateFieldNothingChanges)
{
    CNotifyChangeEdit* pEdit = FocusDateOf(m_pOpen);
    ASSERT_NE(pEdit, nullptr);
    auto* pName = Control<CNotifyChangeEdit>(CWiedervorlage_Dialog::NameEditId);
    ASSERT_NE(pName, nullptr);
    pName->SetFocus();
    PumpFor(50);
    EXPECT_EQ(GetLastFocusedDateEdit(), nullptr);
    // 18 June differs from the field's 15 June, so a write into the unfocused field would show.
    UseDate(COleDateTime(2026, 6, 18, 0, 0, 0));
    PumpFor(20);
    EXPECT_EQ(pEdit->GetValue(), wxT("15.06.2026"));
}
