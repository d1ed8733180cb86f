#include "calendar/ui/CalendarUseDate.h"

#include "foundation/system/dates/DateTexts.h"
#include "ui/controls/LastFocusedDateEdit.h"
#include "ui/controls/NotifyChangeEdit.h"

#include <wx/string.h>

void UseDate(const COleDateTime& date)
{
    const CString text = FormatDate(date);
    if (text.IsEmpty())
        return;
    CNotifyChangeEdit* pEdit = GetLastFocusedDateEdit();
    if (pEdit == nullptr)
        return;
    // Reported as a typed change is, so the form stores the date into its record.
    const CString previous = pEdit->GetWindowText();
    pEdit->ChangeValue(wxString(text.GetString()));
    pEdit->NotifyIfChanged(text, previous);
}
