#pragma once
// The small hint window of an edit: a borderless pop-up above the edit (below it when
// there is no room above) that shows one line of text. Its window exists only while it
// shows a text.

#include "platform/CString.h"
#include "platform/Geometry.h"

#include <wx/popupwin.h>
// Needs the window header before it.
#include <wx/weakref.h>

class CInfoTipWindow : public wxPopupWindow
{
public:
    CInfoTipWindow(wxWindow* pOwner, const CString& text);

    CString GetText() const { return m_Text; }
    void SetText(const CString& text) { m_Text = text; }

private:
    void OnPaint(wxPaintEvent& event);

    CString m_Text;
};

class CInfoTip
{
public:
    CInfoTip() = default;
    virtual ~CInfoTip();
    CInfoTip(const CInfoTip&) = delete;
    CInfoTip& operator=(const CInfoTip&) = delete;

    virtual CString GetText() const { return m_Text; }
    // Assigns only; a shown tip is not redrawn.
    virtual void SetText(const CString& text) { m_Text = text; }

    // Shows the text at the edit; FALSE when there is no edit window or the tip can't
    // be made.
    BOOL Show(wxWindow* pEdit, const CString& text);
    void DestroyWindow();
    // The tip's window while it shows; null otherwise.
    CInfoTipWindow* GetWindow() const { return m_pWindow.get(); }

private:
    CString m_Text;
    wxWeakRef<CInfoTipWindow> m_pWindow;
};

// The tip's screen rectangle for an edit's screen rectangle and the text's size: above
// the edit with 16 pixels more width and 10 more height than the text, or below the
// edit when it would reach above the screen's top.
RECT PlaceInfoTip(const RECT& editScreenRect, const SIZE& textSize);
