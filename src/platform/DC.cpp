#include "platform/DC.h"

#include "platform/MulDivide.h"

#include <vector>

namespace
{
constexpr CanvasColour Black{0, 0, 0};
// Hundredths of a millimetre in an inch.
constexpr int himetricPerInch = 2540;
// Tenths of a millimetre in an inch, the millimetres of HORZSIZE and VERTSIZE counted finer.
constexpr int lometricPerInch = 254;

// The logical units in an inch of a fixed map mode; 0 for the others.
int UnitsPerInch(int nMapMode)
{
    switch (nMapMode)
    {
    case MM_LOMETRIC:
        return lometricPerInch;
    case MM_HIMETRIC:
        return himetricPerInch;
    case MM_LOENGLISH:
        return 100;
    case MM_HIENGLISH:
        return 1000;
    case MM_TWIPS:
        return 1440;
    default:
        return 0;
    }
}

struct Extents
{
    CSize window;
    CSize viewport;
};

// The extents of a fixed mode on the device: the window spans the device's width and
// height in the mode's units, the viewport the same in device units, y pointing up.
Extents FixedModeExtents(int unitsPerInch, const CanvasDeviceFacts& facts)
{
    return {CSize(MulDivide(facts.width, unitsPerInch, facts.dpiX),
                  MulDivide(facts.height, unitsPerInch, facts.dpiY)),
            CSize(facts.width, -facts.height)};
}

int Absolute(int value)
{
    return value < 0 ? -value : value;
}

CanvasColour CanvasColourOf(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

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

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (nPenStyle != PS_SOLID && nPenStyle != PS_DASH)
        return FALSE;
    m_nStyle = nPenStyle;
    m_nWidth = nWidth > 0 ? nWidth : 1;
    m_Color = crColor;
    m_bCreated = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    m_Color = crColor;
    m_bCreated = true;
    return TRUE;
}

CDC::CDC(IDrawingCanvas* pCanvas) : CDC(pCanvas, pCanvas) {}

CDC::CDC(IDrawingCanvas* pOutput, IDrawingCanvas* pAttribute)
    : m_pOutput(pOutput), m_pAttribute(pAttribute), m_pSelectedFont(&m_DefaultFont),
      m_pSelectedPen(&m_DefaultPen), m_pSelectedBrush(&m_DefaultBrush)
{
    const LOGFONTW deviceDefault;
    m_DefaultFont.CreateFontIndirect(&deviceDefault);
    m_Font = DeviceFontOf(deviceDefault);
    m_DefaultPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_DefaultBrush.CreateSolidBrush(RGB(255, 255, 255));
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
    case HORZSIZE:
        return MulDivide(facts.width, lometricPerInch, facts.dpiX * 10);
    case VERTSIZE:
        return MulDivide(facts.height, lometricPerInch, facts.dpiY * 10);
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
    const int unitsPerInch = UnitsPerInch(nMapMode == MM_ISOTROPIC ? MM_LOMETRIC : nMapMode);
    if (unitsPerInch != 0)
    {
        const CanvasDeviceFacts facts =
            m_pAttribute != nullptr ? m_pAttribute->GetDeviceFacts() : CanvasDeviceFacts{};
        const Extents extents = FixedModeExtents(unitsPerInch, facts);
        m_WindowExt = extents.window;
        m_ViewportExt = extents.viewport;
    }
    else if (nMapMode != MM_ANISOTROPIC)
    {
        m_WindowExt = CSize(1, 1);
        m_ViewportExt = CSize(1, 1);
    }
    return previous;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    LOGFONTW logFont;
    if (pFont == nullptr || !pFont->GetLogFont(&logFont))
        return nullptr;
    CFont* pPrevious = m_pSelectedFont;
    m_pSelectedFont = pFont;
    m_Font = DeviceFontOf(logFont);
    return pPrevious;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    if (pPen == nullptr || !pPen->IsCreated())
        return nullptr;
    CPen* pPrevious = m_pSelectedPen;
    m_pSelectedPen = pPen;
    return pPrevious;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (pBrush == nullptr || !pBrush->IsCreated())
        return nullptr;
    CBrush* pPrevious = m_pSelectedBrush;
    m_pSelectedBrush = pBrush;
    return pPrevious;
}

int CDC::SetBkMode(int nBkMode)
{
    const int previous = m_nBkMode;
    m_nBkMode = nBkMode;
    return previous;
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
    {
        const CanvasColour colour = CanvasColourOf(m_pSelectedPen->GetColor());
        if (m_pSelectedPen->GetStyle() == PS_DASH)
            m_pOutput->DeviceDashedLine({m_x, m_y}, {x, y}, colour, m_pSelectedPen->GetWidth());
        else
            m_pOutput->DeviceLine({m_x, m_y}, {x, y}, colour, m_pSelectedPen->GetWidth());
    }
    MoveTo(x, y);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (m_pOutput != nullptr)
        m_pOutput->DeviceRectangle({x1, y1, x2, y2}, CanvasColourOf(m_pSelectedBrush->GetColor()),
                                   CanvasColourOf(m_pSelectedPen->GetColor()), m_pSelectedPen->GetWidth());
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    if (m_pOutput != nullptr)
        m_pOutput->DeviceEllipse({x1, y1, x2, y2}, CanvasColourOf(m_pSelectedBrush->GetColor()),
                                 CanvasColourOf(m_pSelectedPen->GetColor()), m_pSelectedPen->GetWidth());
    return TRUE;
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (lpPoints == nullptr || nCount < 2)
        return FALSE;
    if (m_pOutput != nullptr)
    {
        std::vector<CanvasPoint> corners;
        for (int i = 0; i < nCount; ++i)
            corners.push_back({lpPoints[i].x, lpPoints[i].y});
        m_pOutput->DevicePolygon(corners.data(), nCount, CanvasColourOf(m_pSelectedBrush->GetColor()),
                                 CanvasColourOf(m_pSelectedPen->GetColor()), m_pSelectedPen->GetWidth());
    }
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

std::optional<CBitmapFile> CDC::LoadBitmapFile(const CString& path) const
{
    CanvasPicture picture;
    if (!GetPictureFacts(path, picture) || !picture.windowsBitmap)
        return std::nullopt;
    return CBitmapFile{path, picture.width, picture.height};
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, const CBitmapFile& source, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    if (xSrc != 0 || ySrc != 0 || nSrcWidth != source.width || nSrcHeight != source.height ||
        dwRop != SRCCOPY)
        return FALSE;
    if (nWidth == 0 || nHeight == 0)
        return TRUE;
    return StretchBlt(x, y, nWidth, nHeight, source.path);
}

void CDC::HIMETRICtoDP(CSize* pSize) const
{
    if (pSize == nullptr)
        return;
    if (m_pAttribute != nullptr && UnitsPerInch(m_nMapMode) != 0)
    {
        // A constrained mode maps against the physical inch, the extents of MM_HIMETRIC.
        const Extents extents = FixedModeExtents(himetricPerInch, m_pAttribute->GetDeviceFacts());
        pSize->cx = MulDivide(pSize->cx, Absolute(extents.viewport.cx), Absolute(extents.window.cx));
        pSize->cy = MulDivide(pSize->cy, Absolute(extents.viewport.cy), Absolute(extents.window.cy));
        return;
    }
    pSize->cx = MulDivide(pSize->cx, GetDeviceCaps(LOGPIXELSX), himetricPerInch);
    pSize->cy = MulDivide(pSize->cy, GetDeviceCaps(LOGPIXELSY), himetricPerInch);
}
