#pragma once
// The framework's device context as the report layout draws on it: device facts, the
// map mode, fonts made from a LOGFONTW, pens and solid brushes selected in and out, text
// extents, text at a point with left or right alignment, pen lines, rectangles,
// ellipses and polygons, and pictures from local files.
//
// It draws through the drawing seam and keeps the framework's two contexts apart: the
// output context gets what is drawn, the attribute context answers device facts and
// measures. A context without output measures on its attribute device and draws
// nothing, which is what a layout pass that only counts pages needs on a printer,
// where anything drawn outside a page would be printed.
//
// Coordinates are device units in every map mode: the mode is kept for the code that
// asks it, and so is the background mode, since text is always drawn on a transparent
// background. Text is black. The pen at first is black, solid and one device unit
// wide, the brush white; shapes are outlined solid whatever the pen's style.

#include "platform/CString.h"
#include "platform/DrawingCanvas.h"
#include "platform/Geometry.h"

#include <optional>

// GetDeviceCaps indexes.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Map modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// Text alignment: the reference point is the text's top edge and its left edge, its
// right edge or its middle.
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
// Text output leaves the current position where it is.
constexpr UINT TA_NOUPDATECP = 0;

// The raster operation of StretchBlt that copies the source as it is, the one drawn.
constexpr DWORD SRCCOPY = 0x00CC0020;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;

// Background modes of text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

constexpr int LF_FACESIZE = 32;

// The framework's font description; only height, weight, italic and face reach the device.
struct LOGFONTW
{
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    WCHAR lfFaceName[LF_FACESIZE] = {};
};

// Copies the face into the description, cut to LF_FACESIZE - 1 characters.
void SetLogFontFace(LOGFONTW& logFont, const CString& face);

class CFont
{
public:
    // FALSE, changing nothing, without a description.
    BOOL CreateFontIndirect(const LOGFONTW* pLogFont);
    // FALSE for a font not created.
    BOOL GetLogFont(LOGFONTW* pLogFont) const;
    bool IsCreated() const { return m_bCreated; }

private:
    LOGFONTW m_LogFont;
    bool m_bCreated = false;
};

class CPen
{
public:
    // FALSE, changing nothing, for a style other than PS_SOLID and PS_DASH. A width of 0
    // or less draws one device unit wide.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    bool IsCreated() const { return m_bCreated; }
    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_Color; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_Color = 0;
    bool m_bCreated = false;
};

class CBrush
{
public:
    BOOL CreateSolidBrush(COLORREF crColor);
    bool IsCreated() const { return m_bCreated; }
    COLORREF GetColor() const { return m_Color; }

private:
    COLORREF m_Color = 0;
    bool m_bCreated = false;
};

// A Windows bitmap file loaded for drawing: its path and its size in pixels.
struct CBitmapFile
{
    CString path;
    int width = 0;
    int height = 0;
};

class CDC
{
public:
    // Draws and measures on the one canvas, which must outlive the context.
    explicit CDC(IDrawingCanvas* pCanvas);
    // Draws on the output canvas (none: draws nothing) and measures on the attribute canvas.
    CDC(IDrawingCanvas* pOutput, IDrawingCanvas* pAttribute);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY of the attribute device, and HORZSIZE and
    // VERTSIZE, its size in millimetres; 0 for other indexes.
    int GetDeviceCaps(int nIndex) const;
    BOOL IsPrinting() const;
    // Whether the context has an attribute device, which fonts are made for.
    BOOL HasAttributeDC() const { return m_pAttribute != nullptr ? TRUE : FALSE; }

    // Answers the previous mode. A fixed metric or English mode sets the extents from
    // the device's size, its window counting the mode's units across the device and its
    // viewport the device units with y upwards; MM_ISOTROPIC starts as MM_LOMETRIC,
    // MM_ANISOTROPIC keeps the extents it finds and MM_TEXT has 1 to 1.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_nMapMode; }
    CSize GetWindowExt() const { return m_WindowExt; }
    CSize GetViewportExt() const { return m_ViewportExt; }

    // Answers the font selected before, at first the device's default font; a font not
    // created changes nothing and answers null. The context keeps the font's description.
    CFont* SelectObject(CFont* pFont);
    // Pens and brushes as fonts: the one selected before comes back, one not created
    // changes nothing and answers null. The context keeps the object, which must stay
    // alive while it is selected.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    // The text's width and the selected font's line height, in device units.
    CSize GetTextExtent(const CString& text) const;

    // Answers the previous mode.
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_nBkMode; }

    // Answers the previous alignment.
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_nTextAlign; }
    BOOL TextOut(int x, int y, const CString& text);

    void MoveTo(int x, int y);
    // A line from the current position to the point, which becomes the current position.
    BOOL LineTo(int x, int y);
    // Shapes filled with the brush and outlined with the pen; the current position stays.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Polygon(const POINT* lpPoints, int nCount);

    // The local picture file's pixel size and stored resolution; FALSE when it can't be read.
    BOOL GetPictureFacts(const CString& path, CanvasPicture& picture) const;
    // The picture scaled into the rectangle, on white.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, const CString& picturePath);
    // The Windows bitmap file (BMP) of the path with its pixel size, read on the
    // attribute device; nothing for a missing file or one in another format.
    std::optional<CBitmapFile> LoadBitmapFile(const CString& path) const;
    // The whole bitmap copied into the rectangle; an empty rectangle draws nothing.
    // FALSE, drawing nothing, for a part of the bitmap or another raster operation than
    // SRCCOPY, which the device does not draw.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, const CBitmapFile& source, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);

    // Hundredths of a millimetre to device units, as a size (no origin, no sign): in a
    // fixed metric or English mode through the extents of MM_HIMETRIC, else at the
    // device's resolution.
    void HIMETRICtoDP(CSize* pSize) const;

private:
    IDrawingCanvas* m_pOutput;
    IDrawingCanvas* m_pAttribute;
    int m_nMapMode = MM_TEXT;
    CSize m_WindowExt{1, 1};
    CSize m_ViewportExt{1, 1};
    UINT m_nTextAlign = TA_LEFT;
    int m_nBkMode = OPAQUE;
    CFont m_DefaultFont;
    CFont* m_pSelectedFont;
    CPen m_DefaultPen;
    CPen* m_pSelectedPen;
    CBrush m_DefaultBrush;
    CBrush* m_pSelectedBrush;
    CanvasDeviceFont m_Font;
    int m_x = 0;
    int m_y = 0;
};
