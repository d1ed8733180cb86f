/*
 * Paints markings onto a device context from positions held in image coordinates.
 * DrawMarkingOverlay saves the brush, pen and font, sets its own, and puts the old ones back at
 * the end. In between it draws either the label list followed by the marking list, so markings lie
 * over labels, or just the current marking. The helpers convert each marking to client coordinates
 * at drawing time and rely on the brush and font set by their caller.
 */
#include "viewer/ui/MarkingOverlay.h"

#include "platform/Exceptions.h"
#include "viewer/BitmapDisplayState.h"
#include "viewer/FotoKennzeichnung.h"

#include <wx/dc.h>

namespace
{
wxRect ClientRect(const CBitmapDisplayState& state, CFotoKennzeichnung& marking)
{
    const RECT r = state.ImageToClient(NormalizedBounds(marking));
    // A RECT excludes its right and bottom edge, while this wxRect constructor includes both
    // corners, hence the -1. Left 10 and right 30 give columns 10 to 29, a width of 20.
    return wxRect(wxPoint(r.left, r.top), wxPoint(r.right - 1, r.bottom - 1));
}

void DrawShape(wxDC& dc, const wxRect& rect, bool bRectangle)
{
    if (bRectangle)
        dc.DrawRectangle(rect);
    else
        dc.DrawEllipse(rect);
}

// Centred on the top edge.
void DrawLabel(wxDC& dc, const wxRect& rect, const CString& label)
{
    const wxString text(label.GetString());
    const wxSize extent = dc.GetTextExtent(text);
    // For a rectangle at x 100 with width 60 and a text 40 wide, the text starts at 100 + 30 - 20
    // = 110. A text wider than the shape sticks out on both sides.
    dc.DrawText(text, rect.x + rect.width / 2 - extent.x / 2, rect.y);
}

// Leaves its pen selected, so a caller that draws on must set its own again. The shape stays
// unfilled because DrawMarkingOverlay has chosen the transparent brush.
void DrawOutlined(wxDC& dc, const CBitmapDisplayState& state, CFotoKennzeichnung& marking, const wxPen& pen)
{
    const wxRect rect = ClientRect(state, marking);
    dc.SetPen(pen);
    DrawShape(dc, rect, marking.IsRectangle() != 0);
    DrawLabel(dc, rect, marking.GetLabel());
}

void DrawLabelList(wxDC& dc, CBitmapDisplayState& state)
{
    const wxPen pen(wxColour(164, 164, 255), 1);
    CFotoKennzeichnungArray& labels = state.LabelList();
    try
    {
        for (INT_PTR i = 0; i < labels.GetSize(); ++i)
            DrawOutlined(dc, state, *labels[i], pen);
    }
    catch (CException* e)
    {
        // A marking that fails ends the list; the rest of the drawing goes on.
        e->Delete();
    }
}

void DrawMarkingList(wxDC& dc, CBitmapDisplayState& state, const wxPen& overlayPen)
{
    const wxBrush previousBrush = dc.GetBrush();
    const wxRasterOperationMode previousFunction = dc.GetLogicalFunction();
    dc.SetBrush(wxBrush(wxColour(240, 255, 240)));
    // DrawLabelList ran before and may have left its thin pen in the context.
    dc.SetPen(overlayPen);
    CFotoKennzeichnungArray& markings = state.MarkingList();
    for (INT_PTR i = 0; i < markings.GetSize(); ++i)
    {
        const wxRect rect = ClientRect(state, *markings[i]);
        if (markings[i]->IsRectangle())
        {
            // Masked first, so the fill tints the image below, then outlined.
            dc.SetLogicalFunction(wxAND);
            dc.DrawRectangle(rect);
            dc.SetLogicalFunction(previousFunction);
            dc.DrawRectangle(rect);
        }
        else
            dc.DrawEllipse(rect);
    }
    dc.SetLogicalFunction(previousFunction);
    dc.SetBrush(previousBrush);
}
} // namespace

void DrawMarkingOverlay(wxDC& dc, CBitmapDisplayState& state)
{
    const wxBrush previousBrush = dc.GetBrush();
    const wxPen previousPen = dc.GetPen();
    const wxFont previousFont = dc.GetFont();
    const wxPen overlayPen(wxColour(0, 196, 0), 2);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(overlayPen);
    // The nearest face stands in where Verdana is not installed.
    dc.SetFont(wxFont(wxFontInfo(10).FaceName(wxT("Verdana"))));
    if (state.GetShowAllMarkings())
    {
        DrawLabelList(dc, state);
        DrawMarkingList(dc, state, overlayPen);
    }
    else if (CFotoKennzeichnung* pCurrent = state.GetCurrentMarking())
    {
        // The exception is stopped here so that the font, pen and brush below are still restored.
        try
        {
            DrawOutlined(dc, state, *pCurrent, wxPen(wxColour(0, 255, 0), 2));
        }
        catch (CException* e)
        {
            e->Delete();
        }
    }
    dc.SetFont(previousFont);
    dc.SetPen(previousPen);
    dc.SetBrush(previousBrush);
}
