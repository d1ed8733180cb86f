/*
 * Keeps the edit in a function-local weak reference, made on first use, which turns null by itself
 * when the edit is destroyed.
 */
#include "ui/controls/LastFocusedDateEdit.h"

#include "ui/controls/NotifyChangeEdit.h"

#include <wx/weakref.h>

namespace
{
// User-interface thread only.
wxWeakRef<CNotifyChangeEdit>& LastFocusedDateEdit()
{
    static wxWeakRef<CNotifyChangeEdit> edit;
    return edit;
}
} // namespace

CNotifyChangeEdit* GetLastFocusedDateEdit()
{
    return LastFocusedDateEdit().get();
}

void SetLastFocusedDateEdit(CNotifyChangeEdit* pEdit)
{
    LastFocusedDateEdit() = pEdit;
}
