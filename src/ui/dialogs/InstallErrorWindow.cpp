/*
 * Fills a CFehlerFenster record from a message and a title and shows it in its modal dialog;
 * InstallErrorWindow hands that function to SetErrorWindowShower.
 */
#include "ui/dialogs/InstallErrorWindow.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/dates/DateTexts.h"
#include "model/ErrorWindow.h"
#include "ui/dialogs/FehlerFenster.h"
#include "ui/dialogs/FehlerFensterDialog.h"

namespace
{
constexpr int CountdownSeconds = 5;

COleDateTime Now()
{
    const CLocalTime now = GetClock().GetLocalNow();
    return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

int ShowFehlerFenster(const CString& message, const CString& title)
{
    CFehlerFenster record;
    // Without a message the title takes its place as the text, the caption stays empty and
    // automatic closing is off.
    if (!message.IsEmpty())
    {
        record.SetMessageText(message);
        record.SetCaptionText(title);
        record.SetAutoClose(1);
    }
    else
    {
        record.SetMessageText(title);
        record.SetCaptionText(CString());
        record.SetAutoClose(0);
    }
    record.SetCountdown(CountdownSeconds);
    record.m_Time = Now();
    record.SetTimeText(FormatDate(record.m_Time) + L" " + record.m_Time.Format(L"%H:%M:%S"));

    CFehlerFenster_Dialog dialog(&record);
    // A negative result becomes 0; any other, 0 included, becomes 1.
    return dialog.DoModal() < 0 ? 0 : 1;
}
} // namespace

void InstallErrorWindow()
{
    SetErrorWindowShower(ShowFehlerFenster);
}
