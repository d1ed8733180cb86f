// The text element on a device context.

#include "forms/FormCoordinates.h"
#include "forms/Formular_Text.h"
#include "forms/PlaceholderExpansion.h"
#include "forms/RecordProcessingRequests.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "platform/Exceptions.h"
#include "reports/ReportFont.h"

#include <optional>

namespace
{
// The alignment of "Ausrichtung", the reference point always on the line's top edge;
// nothing for a value without meaning.
std::optional<UINT> TextAlignOf(int ausrichtung)
{
    switch (ausrichtung)
    {
    case CFormular_Text::Linksbuendig:
        return TA_LEFT | TA_TOP | TA_NOUPDATECP;
    case CFormular_Text::Rechtsbuendig:
        return TA_RIGHT | TA_TOP | TA_NOUPDATECP;
    case CFormular_Text::Zentriert:
        return TA_CENTER | TA_TOP | TA_NOUPDATECP;
    default:
        return std::nullopt;
    }
}
} // namespace

LOGFONTW CFormular_Text::MakeLogFont(const CDC& dc) const
{
    LOGFONTW logFont;
    logFont.lfHeight = ReportFontHeight(dc, GetSchriftgroesse());
    SetLogFontFace(logFont, GetSchriftname());
    logFont.lfWeight = GetFett() != 0 ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = GetKursiv() != 0 ? 1 : 0;
    return logFont;
}

void CFormular_Text::Draw(CDrawFormularelement& request)
{
    CDC* pDC = request.GetDeviceContext();
    if (pDC == nullptr)
        return;
    // Without an attribute device there is nothing to make the font for: the text is
    // drawn in the context's current font.
    CFont font;
    CFont* pPreviousFont = nullptr;
    const CScopeGuard fontSelection(
        [&]
        {
            if (!pDC->HasAttributeDC())
                return;
            const LOGFONTW logFont = MakeLogFont(*pDC);
            font.CreateFontIndirect(&logFont);
            pPreviousFont = pDC->SelectObject(&font);
        },
        [&]
        {
            if (pPreviousFont != nullptr)
                pDC->SelectObject(pPreviousFont);
        });
    try
    {
        const CSize position = FormToDevice(*pDC, GetX(), GetY());
        // A value without meaning leaves the alignment as it is and the left one behind.
        UINT previousAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
        const CScopeGuard alignment(
            [&]
            {
                if (const std::optional<UINT> align = TextAlignOf(GetAusrichtung()))
                    previousAlign = pDC->SetTextAlign(*align);
            },
            [&] { pDC->SetTextAlign(previousAlign); });
        pDC->TextOut(position.cx, position.cy, ExpandPlaceholders(GetText(), this));
    }
    catch (CException* e)
    {
        // One element that cannot be drawn leaves the rest of the layout to be drawn.
        e->Delete();
    }
}
