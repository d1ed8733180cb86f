#pragma once
// What the AI dialogs share: their fonts (the parent's, else the default GUI font, and a
// semi-bold copy), their resolution, and their controls made from the control table.

#include "ai/KiDialogLayouts.h"

#include <wx/dialog.h>
#include <wx/font.h>

#include <functional>

class CKiDialogBase : public wxDialog
{
protected:
    // dpi 0 takes the window's resolution.
    CKiDialogBase(wxWindow* pParent, const wxString& caption, int dpi);

    int Dpi() const { return m_dpi; }
    const wxFont& DialogFont() const { return m_dialogFont; }
    const wxFont& SemiBoldFont() const { return m_semiBoldFont; }
    int TextWidth(const CString& text) const;
    // The width the table adds 32 to: the text's, or what the button needs on this platform.
    int ButtonTextWidth(const CString& text) const;

    // The controls in the table's order; the diagram comes from the factory. The client
    // area becomes the size, scaled (higher by what the rows had to grow), and the window
    // is centred on its parent.
    void Build(const std::vector<KiControlPlace>& places, int clientWidth, int clientHeight,
               const std::function<wxWindow*(const KiControlPlace&, const wxRect&)>& diagram);

    CString EditText(int id) const;
    void SetEditText(int id, const CString& text);

private:
    struct Placed
    {
        wxWindow* pControl;
        KiControlKind kind;
        // As the table states it.
        wxRect rect;
    };
    // Every row at least as high as its controls need, the rows below moved down.
    void Arrange();

    std::vector<Placed> m_placed;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_arrangedWhenShown = false;
    int m_dpi;
    wxFont m_dialogFont;
    wxFont m_semiBoldFont;
};

wxRect WxRectOf(const CanvasRect& rect);
