/*
 * Fills in the date field's hooks so that wheel results and the text left on losing focus are
 * written in canonical form.
 */
#include "ui/controls/DateEdit.h"

#include "foundation/system/dates/DateEntry.h"
#include "foundation/system/dates/DateTexts.h"
#include "ui/controls/DateEntryEditing.h"

CString CDateEdit::BuildPartPattern(const COleDateTime& date) const
{
    return BuildDateEditPartPattern(GetDateFormatPattern(), date);
}

void CDateEdit::ShowWheelResult(const COleDateTime& value, bool)
{
    SetValue(GetCanonicalDateText(value));
}

void CDateEdit::OnKillFocus(wxFocusEvent& event)
{
    // Comes before the base handler, which therefore finds the rewritten text.
    SetValue(GetCanonicalDateText(ParseDateEntry(GetWindowText())));
    CDateEditBase::OnKillFocus(event);
}
