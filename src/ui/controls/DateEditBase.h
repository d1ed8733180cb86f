#pragma once
// What the two date fields share: their text is a date in the user's short date form,
// typed in any form the date entry understands. Space puts in today; Up and Down and the
// mouse wheel move the day, month or year under the caret by one (Down and a turn
// towards the user to a later date); the tip shows the weekday and the distance from
// today. A field that gets the focus becomes the last focused date edit.

#include "platform/OleDateTime.h"
#include "ui/controls/NotifyChangeEdit.h"

class CDateEditBase : public CNotifyChangeEdit
{
public:
    // Sets the tip; a text that is no date also marks all of itself as the error.
    BOOL ValidateText(const CString& text) override;

protected:
    CDateEditBase();

    // Which date part lies at each character of the canonical text of the date.
    virtual CString BuildPartPattern(const COleDateTime& date) const = 0;
    // Shows the value after a turn of the wheel; bParsed tells whether the text was a date.
    virtual void ShowWheelResult(const COleDateTime& value, bool bParsed) = 0;

    void OnKeyDown(wxKeyEvent& event) override;
    void OnSetFocus(wxFocusEvent& event) override;

private:
    void OnMouseWheel(wxMouseEvent& event);
    // Moves the part under the selection start; nothing for a text that is no date.
    void StepPartAtSelection(int step);
    void Revalidate();
};
