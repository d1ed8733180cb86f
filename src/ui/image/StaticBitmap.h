#pragma once
// A static control that shows one PNG picture of the program's resources, scaled to the
// control's width with its proportions kept. Each paint loads the picture afresh, so a
// changed image id or language module shows at the next paint.

// Before wx, which defines _T only where the program's types have not.
#include "platform/WinTypes.h"

#include <wx/control.h>

#include <functional>

class wxDC;

class CStaticBitmap : public wxControl
{
public:
    using DrawCallback = std::function<void(wxDC&, const wxRect&)>;

    CStaticBitmap() = default;
    CStaticBitmap(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    virtual DrawCallback GetDrawCallback() const;
    // Called after the picture with the device context and the whole item rectangle.
    virtual void SetDrawCallback(DrawCallback fnDraw);
    virtual int GetImageId() const;
    virtual void SetImageId(int nImageId);

    // Paints the control into dc; the paint handler calls it with the client rectangle.
    // Nothing fills the background: without a picture the control stays as it is.
    virtual void DrawItem(wxDC& dc, const wxRect& itemRect);

    bool AcceptsFocus() const override { return false; }

protected:
    int m_nImageId = 0;
    DrawCallback m_fnDraw;

private:
    void OnPaint(wxPaintEvent& event);
};
