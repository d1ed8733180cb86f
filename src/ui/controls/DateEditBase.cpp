/*
 * Turns keys and wheel turns into new date text. Both ways parse the current text, ask the derived
 * class which date part lies at each character, step that part, write the text and restore the
 * selection. Revalidation then sets the tip, the error range and the colours. No date is kept
 * between events; the text is the only source.
 */
#include "ui/controls/DateEditBase.h"

#include "foundation/system/dates/DateEntry.h"
#include "ui/controls/DateEntryEditing.h"
#include "ui/controls/LastFocusedDateEdit.h"

CDateEditBase::CDateEditBase()
{
    Bind(wxEVT_MOUSEWHEEL, &CDateEditBase::OnMouseWheel, this);
}

BOOL CDateEditBase::ValidateText(const CString& text)
{
    const DateEntryHint hint = DescribeDateEntry(text, GetToday());
    if (!hint.bValid)
    {
        // Both ends are inclusive: a wrong text of ten characters is marked from 0 to 9.
        SetErrorStart(0);
        SetErrorEnd(text.GetLength() - 1);
    }
    UpdateInfoTip(hint.tip);
    return hint.bValid;
}

void CDateEditBase::OnSetFocus(wxFocusEvent& event)
{
    CNotifyChangeEdit::OnSetFocus(event);
    SetLastFocusedDateEdit(this);
}

void CDateEditBase::Revalidate()
{
    SetValid(ValidateText(GetWindowText()));
    ApplyStateColours();
}

void CDateEditBase::OnKeyDown(wxKeyEvent& event)
{
    // A read-only field takes no key at all, not even the caret keys.
    if (!IsEditable())
        return;
    switch (event.GetKeyCode())
    {
    case WXK_SPACE:
        SetValue(GetCanonicalDateText(GetToday()));
        // The blank that the key types reaches the character handling like any other.
        event.Skip();
        return;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        StepPartAtSelection(-1);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        StepPartAtSelection(+1);
        break;
    default:
        CNotifyChangeEdit::OnKeyDown(event);
        break;
    }
    Revalidate();
}

void CDateEditBase::StepPartAtSelection(int step)
{
    const COleDateTime parsed = ParseDateEntry(GetWindowText());
    if (parsed.GetStatus() != COleDateTime::valid)
        return;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    const wchar_t part = GetDatePartAt(BuildPartPattern(parsed), from);
    SetValue(GetCanonicalDateText(StepDatePart(parsed, part, step)));
    // Replacing the text disturbs the selection; putting it back lets a repeated key step the same
    // part.
    SetSelection(from, to);
    ShowPosition(from);
}

void CDateEditBase::OnMouseWheel(wxMouseEvent& event)
{
    if (!IsEditable())
        return;
    const COleDateTime parsed = ParseDateEntry(GetWindowText());
    const bool bParsed = parsed.GetStatus() == COleDateTime::valid;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    // The step acts on the character under the mouse, which becomes the caret.
    const wxPoint at = event.GetPosition();
    long index = 0;
    if (wxRect(GetSize()).Contains(at) && HitTest(at, &index) != wxTE_HT_UNKNOWN)
    {
        // The hit index is moved one to the left, but not below 0: in "dd.mm.yyyy" index 4 becomes
        // 3, the first 'm'.
        from = index < 2 ? 0 : index - 1;
        to = from;
    }
    COleDateTime value = parsed;
    if (bParsed)
    {
        // A positive rotation, away from the user, goes to an earlier date; zero counts as a turn
        // to a later one.
        const int step = event.GetWheelRotation() <= 0 ? +1 : -1;
        value = StepDatePart(parsed, GetDatePartAt(BuildPartPattern(parsed), from), step);
    }
    // Also called when the text was no date, so that the derived class decides whether to replace
    // it.
    ShowWheelResult(value, bParsed);
    SetSelection(from, to);
    ShowPosition(from);
    Revalidate();
}
