#include "ui/controls/DateTimeEdit.h"

#include "foundation/system/dates/DateTexts.h"
#include "ui/controls/DateEntryEditing.h"

CString CDateTimeEdit::BuildPartPattern(const COleDateTime&) const
{
    return BuildDateTimeEditPartPattern(GetDateFormatPattern());
}

void CDateTimeEdit::ShowWheelResult(const COleDateTime& value, bool bParsed)
{
    // A text that is no date stays as typed.
    if (bParsed)
        SetValue(GetCanonicalDateText(value));
}
