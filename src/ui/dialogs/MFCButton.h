#pragma once
// The program's push button: a flat button with its own face colour, an optional image
// and a tooltip.

#include "platform/CString.h"

#include <wx/button.h>

class CMFCButton : public wxButton
{
public:
    CMFCButton() = default;

    void SetFaceColor(COLORREF crFace, BOOL bRepaint = TRUE);
    COLORREF GetFaceColor() const { return m_crFace; }
    // The PNG resource with the id for the normal and the hot state; 0 takes the image
    // away. FALSE when the resource can't be loaded.
    BOOL SetImage(UINT nBitmapResId);
    void SetTooltip(const CString& text);

private:
    COLORREF m_crFace = 0;
};
