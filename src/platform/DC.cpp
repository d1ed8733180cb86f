/*
 * Turns device-context calls into calls on two canvases, one that draws and one that measures.
 * Selecting a font reduces its LOGFONTW to a CanvasDeviceFont held in the context, and measuring
 * and text output both use that copy. Map mode, alignment and pen position are state kept between
 * calls; of these, the map mode has no effect on what is drawn. Either canvas may be null: drawing
 * calls still answer TRUE, while measuring ones answer zero or FALSE.
 */
#include "platform/DC.h"

#include "platform/MulDivide.h"

namespace
{
constexpr CanvasColour Black{0, 0, 0};
// Hundredths of a millimetre in an inch.
constexpr int himetricPerInch = 2540;

// The face is read up to its zero, so the array must be terminated. A weight of 0 becomes 400.
CanvasDeviceFont DeviceFontOf(const LOGFONTW& logFont)
{
    CanvasDeviceFont font;
    font.face = CString(logFont.lfFaceName);
    font.height = logFont.lfHeight;
    font.weight = logFont.lfWeight != 0 ? logFont.lfWeight : FW_NORMAL;
    font.italic = logFont.lfItalic != 0;
    return font;
}
} // namespace

void SetLogFontFace(LOGFONTW& logFont, const CString& face)
{
    // One place stays free for the zero: a face of 40 characters is cut to 31 and the zero goes to
    // index 31.
    const int length = face.GetLength() < LF_FACESIZE - 1 ? face.GetLength() : LF_FACESIZE - 1;
    for (int i = 0; i < length; ++i)
        logFont.lfFaceName[i] = face[i];
    logFont.lfFaceName[length] = L'\0';
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* pLogFont)
{
    if (pLogFont == nullptr)
        return FALSE;
    m_LogFont = *pLogFont;
    // A face without its terminating zero must not run past the array.
    m_LogFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::GetLogFont(LOGFONTW* pLogFont) const
{
    if (!m_bCreated || pLogFont == nullptr)
        return FALSE;
    *pLogFont = m_LogFont;
    return TRUE;
}

CDC::CDC(IDrawingCanvas* pCanvas) : CDC(pCanvas, pCanvas) {}

// The selected font first points into the context itself, so a member-wise copy would point into
// the other context.
CDC::CDC(IDrawingCanvas* pOutput, IDrawingCanvas* pAttribute)
    : m_pOutput(pOutput), m_pAttribute(pAttribute), m_pSelectedFont(&m_DefaultFont)
{
    const LOGFONTW deviceDefault;
    m_DefaultFont.CreateFontIndirect(&deviceDefault);
    m_Font = DeviceFontOf(deviceDefault);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    if (m_pAttribute == nullptr)
        return 0;
    const CanvasDeviceFacts facts = m_pAttribute->GetDeviceFacts();
    switch (nIndex)
    {
    case HORZRES:
        return facts.width;
    case VERTRES:
        return facts.height;
    case LOGPIXELSX:
        return facts.dpiX;
    case LOGPIXELSY:
        return facts.dpiY;
    default:
        return 0;
    }
}

BOOL CDC::IsPrinting() const
{
    return m_pAttribute != nullptr && m_pAttribute->GetDeviceFacts().printing ? TRUE : FALSE;
}

int CDC::SetMapMode(int nMapMode)
{
    const int previous = m_nMapMode;
    m_nMapMode = nMapMode;
    return previous;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    LOGFONTW logFont;
    if (pFont == nullptr || !pFont->GetLogFont(&logFont))
        return nullptr;
    CFont* pPrevious = m_pSelectedFont;
    m_pSelectedFont = pFont;
    // The description is copied here, so recreating pFont later has no effect until it is selected
    // again.
    m_Font = DeviceFontOf(logFont);
    return pPrevious;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    if (m_pAttribute == nullptr)
        return CSize();
    const CanvasSize extent = m_pAttribute->DeviceTextExtent(text, m_Font);
    return CSize(extent.width, extent.height);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    const UINT previous = m_nTextAlign;
    m_nTextAlign = nFlags;
    return previous;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    if (m_pOutput == nullptr)
        return TRUE;
    int left = x;
    // TA_CENTER (6) includes the bit of TA_RIGHT (2), so it is tested first and against its whole
    // mask. With x = 100 and a text 31 wide, centring starts at 85 and right alignment at 69.
    if ((m_nTextAlign & TA_CENTER) == TA_CENTER)
        left -= GetTextExtent(text).cx / 2;
    else if ((m_nTextAlign & TA_RIGHT) == TA_RIGHT)
        left -= GetTextExtent(text).cx;
    m_pOutput->DeviceText(text, {left, y}, m_Font, Black);
    return TRUE;
}

void CDC::MoveTo(int x, int y)
{
    m_x = x;
    m_y = y;
}

BOOL CDC::LineTo(int x, int y)
{
    if (m_pOutput != nullptr)
        m_pOutput->DeviceLine({m_x, m_y}, {x, y}, Black, 1);
    // The position moves even without an output canvas, so a counting pass keeps the same state as
    // a drawing one.
    MoveTo(x, y);
    return TRUE;
}

BOOL CDC::GetPictureFacts(const CString& path, CanvasPicture& picture) const
{
    return m_pAttribute != nullptr && m_pAttribute->GetPictureFacts(path, picture) ? TRUE : FALSE;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, const CString& picturePath)
{
    if (m_pOutput != nullptr)
        m_pOutput->StretchPicture(picturePath, {x, y, x + nWidth, y + nHeight});
    return TRUE;
}

void CDC::HIMETRICtoDP(CSize* pSize) const
{
    if (pSize == nullptr)
        return;
    // At 96 dpi, 2540 (one inch) becomes 96 and 1270 becomes 48.
    pSize->cx = MulDivide(pSize->cx, GetDeviceCaps(LOGPIXELSX), himetricPerInch);
    pSize->cy = MulDivide(pSize->cy, GetDeviceCaps(LOGPIXELSY), himetricPerInch);
}
