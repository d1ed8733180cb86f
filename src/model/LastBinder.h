#pragma once
// The binder that most recently reported a change of content (its selection in the
// project tree); the main window's command "Gehe zur letzten Mappe" selects it. The
// record is not owned: a binder clears it when it is destroyed, and readers take it
// only through GetLastBinder, which answers null for a record that is gone.

class CTreeEntry;

void SetLastBinder(CTreeEntry* pBinder);
// Null when none was set or the record no longer lives.
CTreeEntry* GetLastBinder();
// Clears the reference when it names the record.
void ForgetLastBinder(const CTreeEntry* pBinder);
