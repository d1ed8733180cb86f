#pragma once
// The date edit that had the focus last, into which the calendar writes a picked date.
// Every field clears it when it gets the focus, a date edit then puts itself in; an
// edit that is destroyed is forgotten at once, so the calendar never writes into a
// window that is gone.

class CNotifyChangeEdit;

// Null when no date edit has had the focus since another field got it, or when the
// date edit is gone.
CNotifyChangeEdit* GetLastFocusedDateEdit();
void SetLastFocusedDateEdit(CNotifyChangeEdit* pEdit);
