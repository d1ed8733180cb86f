#pragma once
// A diagram control of the AI dialogs: a window painted through a buffer by one drawing
// function of the AI core, in the dialog's font and its semi-bold copy.

#include "platform/DrawingCanvas.h"

#include <wx/font.h>
#include <wx/window.h>

#include <functional>

using KiDiagramDrawing = std::function<void(IDrawingCanvas& canvas, int width, int height, int dpi)>;
// The least height the diagram needs at a width, measured in its fonts.
using KiDiagramLeastHeight = std::function<int(IDrawingCanvas& canvas, int width, int dpi)>;

class CKiPaintedCtrl : public wxWindow
{
public:
    // Without a least height the diagram keeps the height it is made with.
    CKiPaintedCtrl(wxWindow* pParent, int id, const wxRect& rect, const wxFont& dialogFont, const wxFont& semiBoldFont,
                   int dpi, KiDiagramDrawing drawing, KiDiagramLeastHeight leastHeight = {});

    // Never takes the focus: the dialog's first edit has it.
    bool AcceptsFocus() const override { return false; }

    // The diagram as the screen would show it, for a picture without a display.
    wxBitmap Render() const;

protected:
    // Its width, and the higher of the height it is made with and the height it needs.
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void Draw(wxDC& dc, const wxSize& size) const;

    wxFont m_dialogFont;
    wxFont m_semiBoldFont;
    int m_dpi;
    KiDiagramDrawing m_drawing;
    KiDiagramLeastHeight m_leastHeight;
    int m_nMadeHeight;
};

// The AI preview's map from the answer's lines to the document's fields.
class CKiMapCtrl : public CKiPaintedCtrl
{
public:
    CKiMapCtrl(wxWindow* pParent, int id, const wxRect& rect, const wxFont& dialogFont, const wxFont& semiBoldFont,
               int dpi);
};

// The chat naming's three steps.
class CKiFlowCtrl : public CKiPaintedCtrl
{
public:
    CKiFlowCtrl(wxWindow* pParent, int id, const wxRect& rect, const wxFont& dialogFont, const wxFont& semiBoldFont,
                int dpi);
};
