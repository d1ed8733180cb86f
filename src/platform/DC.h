#pragma once
// The framework's device context as the report layout draws on it: device facts, the
// map mode, fonts made from a LOGFONTW and selected in and out, text extents, text at a
// point with left or right alignment, pen lines and pictures from local files.
//
// It draws through the drawing seam and keeps the framework's two contexts apart: the
// output context gets what is drawn, the attribute context answers device facts and
// measures. A context without output measures on its attribute device and draws
// nothing, which is what a layout pass that only counts pages needs on a printer,
// where anything drawn outside a page would be printed.
//
// Coordinates are device units in every map mode: the mode is kept for the code that
// asks it. Text colour and pen are black; a pen line is one device unit wide.

#include "platform/CString.h"
#include "platform/DrawingCanvas.h"
#include "platform/Geometry.h"

// GetDeviceCaps indexes.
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

class CDC
{
public:
    // Draws and measures on the one canvas, which must outlive the context.
    explicit CDC(IDrawingCanvas* pCanvas);
    // Draws on the output canvas (none: draws nothing) and measures on the attribute canvas.
    CDC(IDrawingCanvas* pOutput, IDrawingCanvas* pAttribute);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY of the attribute device; 0 for other indexes.
    int GetDeviceCaps(int nIndex) const;
    BOOL IsPrinting() const;

    // Answers the previous mode.
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_nMapMode; }

    // Answers the font selected before, at first the device's default font; a font not
    // created changes nothing and answers null. The context keeps the font's description.
    CFont* SelectObject(CFont* pFont);
    // The text's width and the selected font's line height, in device units.
    CSize GetTextExtent(const CString& text) const;

    // Answers the previous alignment.
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const { return m_nTextAlign; }
    BOOL TextOut(int x, int y, const CString& text);

    void MoveTo(int x, int y);
    // A line from the current position to the point, which becomes the current position.
    BOOL LineTo(int x, int y);

    // The local picture file's pixel size and stored resolution; FALSE when it can't be read.
    BOOL GetPictureFacts(const CString& path, CanvasPicture& picture) const;
    // The picture scaled into the rectangle, on white.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, const CString& picturePath);

    // Hundredths of a millimetre to device units at the device's resolution.
    void HIMETRICtoDP(CSize* pSize) const;

private:
    IDrawingCanvas* m_pOutput;
    IDrawingCanvas* m_pAttribute;
    int m_nMapMode = MM_TEXT;
    UINT m_nTextAlign = TA_LEFT;
    CFont m_DefaultFont;
    CFont* m_pSelectedFont;
    CanvasDeviceFont m_Font;
    int m_x = 0;
    int m_y = 0;
};
