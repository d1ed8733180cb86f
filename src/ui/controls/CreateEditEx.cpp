/*
 * Creates the field's window first and only then applies font and background to it, stopping early
 * when creation fails.
 */
#include "ui/controls/CreateEditEx.h"

#include "ui/controls/NotifyChangeEdit.h"
#include "ui/fonts/UiFonts.h"

namespace
{
// Reads the same in either channel order.
constexpr COLORREF FieldBackColour = 0xFFFFFF;
} // namespace

BOOL CreateEditEx(CNotifyChangeEdit& edit, const CString& text, wxWindow* pParent, int nId)
{
    if (!edit.Create(pParent, nId, wxString(text.GetString()), wxDefaultPosition, wxDefaultSize,
                     wxTE_MULTILINE | wxTE_NO_VSCROLL | wxBORDER_THEME | wxTAB_TRAVERSAL))
        return FALSE;
    ApplySystemMessageFont(&edit);
    edit.SetBackColor(FieldBackColour);
    return TRUE;
}
