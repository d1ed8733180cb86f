#pragma once
// A button the ribbon draws itself in its tab row, where the toolkit's ribbon has no
// element: a quick access command, the command-search box, the application button. It
// shows an image or a text on the tab row's background and runs its action on a click.

#include "look/ApplicationButtonFace.h"

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>

class COrvaRibbonBar;

class CRibbonTabRowButton : public wxWindow
{
public:
    enum class Face
    {
        // The image alone, lit while the mouse is over it.
        Icon,
        // The text in a framed white box, as an edit field's prompt.
        Prompt,
        // The text on the accent colour, as the application button.
        Accent,
    };

    CRibbonTabRowButton(COrvaRibbonBar* pBar, wxWindowID id, Face face);

    COrvaRibbonBar* GetBar() const { return m_pBar; }

    void SetText(const wxString& text);
    const wxString& GetText() const { return m_text; }
    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    void SetAction(std::function<void()> action) { m_action = std::move(action); }
    // What a click does.
    void Click();

    // While its menu shows the button is drawn pressed.
    void SetDroppedDown(bool bDroppedDown);
    // Pressed while the mouse holds it down or its menu shows, highlighted while the mouse
    // is over it; focus alone changes nothing.
    ApplicationButtonState GetState() const;

    // The width the text needs with its padding, at the bar's resolution.
    int TextWidth(int padding) const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    COrvaRibbonBar* m_pBar;
    Face m_face;
    wxString m_text;
    wxBitmap m_bitmap;
    std::function<void()> m_action;
    bool m_bHovered = false;
    bool m_bPressed = false;
    bool m_bDroppedDown = false;
};
