/*
 * Paints three numbered cards in a row with a picture and wrapped texts in each, then the two
 * labelled arrows in the gaps. DrawKiFlow keeps the card rectangles from its first loop because
 * the arrows are placed by them. KiFlowLeastHeight adds up the same geometry constants and text
 * measurements without painting, so a change to the card layout has to be made in both. The canvas
 * is painted back to front: later shapes cover earlier ones.
 */
#include "ai/KiFlowDrawing.h"

#include "ai/KiMapDrawing.h"

#include <algorithm>

namespace
{
constexpr CanvasColour Background{243, 247, 252};
constexpr CanvasColour White{255, 255, 255};
constexpr CanvasColour CardBorder{200, 210, 224};
constexpr CanvasColour Blue{0, 120, 212};
constexpr CanvasColour PageBorder{100, 116, 139};
constexpr CanvasColour Stroke{168, 180, 196};
constexpr CanvasColour LightBlue{224, 242, 254};
constexpr CanvasColour Check{22, 163, 74};
constexpr CanvasColour Title{30, 41, 59};
constexpr CanvasColour Description{71, 85, 105};
constexpr CanvasColour Label{0, 90, 160};

const wchar_t* const Titles[] = {L"Prompt kopieren", L"Im KI-Chat", L"Ergebnis übernehmen"};
const wchar_t* const Descriptions[] = {L"ORVA legt Anweisung und Dokumenttext in die Zwischenablage",
                                       L"Prompt einfügen, Antwort der KI kopieren",
                                       L"ORVA trägt Beschreibung, Datum und Kommentar ein"};
const wchar_t* const ArrowLabels[] = {L"Strg+V", L"Strg+C"};

// The cards' geometry: three in a row with room for the arrows between them; each card's
// texts below its picture, 6 in from its sides.
int CardWidth(int width, int dpi)
{
    // The 136 are two outer margins of 12 and two gaps of 56, the same numbers DrawKiFlow uses for
    // a card's left edge. A width of 548 at 96 dpi gives (548 - 136) / 3 = 137, with the cards
    // starting at 12, 205 and 398.
    return (width - ScaleToDpi(136, dpi)) / 3;
}
constexpr int CardTop = 12;
constexpr int PictureTop = 14;
// The lowest picture reaches 48 below PictureTop, so the 54 leave 6 free above the title.
constexpr int TextTop = PictureTop + 54;
constexpr int TextInset = 6;
constexpr int TextBottomGap = 4;
constexpr int TitleGap = 2;

// Bundles the canvas with the resolution for the shapes used more than once. It holds the canvas
// by reference and must not outlive it. Corners come in already scaled, while the stroke offsets
// of Page are unscaled and go through s() inside.
class Painter
{
public:
    Painter(IDrawingCanvas& canvas, int dpi) : m_canvas(canvas), m_dpi(dpi) {}
    int s(int length) const { return ScaleToDpi(length, m_dpi); }

    // A page with its upper right corner cut off and the fold drawn, and its strokes.
    void Page(int left, int top, int right, int bottom, std::initializer_list<int> strokes)
    {
        const CanvasPoint outline[] = {
            {left, top}, {right - s(10), top}, {right, top + s(10)}, {right, bottom}, {left, bottom}};
        m_canvas.Polygon(outline, 5, White, PageBorder, 1);
        // The fold is a triangle laid into the cut corner, sharing its slanted edge with the
        // outline.
        const CanvasPoint fold[] = {{right - s(10), top}, {right - s(10), top + s(10)}, {right, top + s(10)}};
        m_canvas.Polygon(fold, 3, White, PageBorder, 1);
        for (int y : strokes)
            m_canvas.Line({left + s(6), top + s(y)}, {right - s(6), top + s(y)}, Stroke, s(2));
    }

    // A speech bubble with its tail hanging from the lower edge.
    void Bubble(const CanvasRect& rect, CanvasColour fill, CanvasColour ink, CanvasColour strokes, int tailStart,
                int tailDx)
    {
        m_canvas.RoundedRectangle(rect, s(8), fill, ink, 1);
        const CanvasPoint tail[] = {
            {tailStart, rect.bottom}, {tailStart + s(8), rect.bottom}, {tailStart + tailDx, rect.bottom + s(7)}};
        m_canvas.Polygon(tail, 3, fill, ink, 1);
        // Paints over the border between body and tail in the fill colour so that both look like
        // one shape. It has to follow both outlines, and stops one pixel short at each end to
        // spare the tail's sides.
        m_canvas.Line({tailStart + 1, rect.bottom}, {tailStart + s(8) - 1, rect.bottom}, fill, 1);
        m_canvas.Line({rect.left + s(7), rect.top + s(9)}, {rect.right - s(7), rect.top + s(9)}, strokes, s(2));
        m_canvas.Line({rect.left + s(7), rect.top + s(17)}, {rect.right - s(17), rect.top + s(17)}, strokes, s(2));
    }

    IDrawingCanvas& m_canvas;
    int m_dpi;
};
} // namespace

void DrawKiFlow(IDrawingCanvas& canvas, int width, int height, int dpi)
{
    Painter p(canvas, dpi);
    auto s = [&p](int length) { return p.s(length); };
    canvas.RoundedRectangle({0, 0, width, height}, 0, Background, Background, 0);

    const int cardWidth = CardWidth(width, dpi);
    CanvasRect cards[3];
    for (int i = 0; i < 3; ++i)
    {
        const int left = s(12) + i * (cardWidth + s(56));
        // The card's bottom follows the given height, while picture and text start at fixed
        // distances from its top; below KiFlowLeastHeight the texts no longer fit.
        const CanvasRect card{left, s(CardTop), left + cardWidth, height - s(CardTop)};
        cards[i] = card;
        canvas.RoundedRectangle(card, s(10), White, CardBorder, 1);

        const CanvasRect circle{card.left + s(8), card.top + s(8), card.left + s(26), card.top + s(26)};
        canvas.Ellipse(circle, Blue, Blue, 1);
        CString number;
        number.Format(L"%d", i + 1);
        canvas.Text(number, circle, CanvasFont::SemiBold, White,
                    CanvasTextCentre | CanvasTextVerticalCentre | CanvasTextSingleLine);

        const int cx = (card.left + card.right) / 2;
        const int y0 = card.top + s(PictureTop);
        if (i == 0)
        {
            p.Page(cx - s(26), y0, cx + s(6), y0 + s(44), {14, 22, 30});
            // The board and its clip go over the page's lower right part, so they are drawn after
            // it.
            canvas.RoundedRectangle({cx - s(2), y0 + s(14), cx + s(28), y0 + s(48)}, s(5), LightBlue, Blue, 1);
            canvas.RoundedRectangle({cx + s(6), y0 + s(10), cx + s(20), y0 + s(18)}, s(3), LightBlue, Blue, 1);
        }
        else if (i == 1)
        {
            const CanvasRect first{cx - s(30), y0, cx + s(8), y0 + s(26)};
            p.Bubble(first, White, PageBorder, Stroke, first.left + s(8), -s(2));
            // The second bubble overlaps the first by 14 across and 6 down, and hides that corner
            // because it comes later. Its tail leans right, the first one's left.
            const CanvasRect second{cx - s(6), y0 + s(20), cx + s(32), y0 + s(46)};
            p.Bubble(second, LightBlue, Blue, Blue, second.right - s(16), s(8));
        }
        else
        {
            p.Page(cx - s(16), y0, cx + s(16), y0 + s(44), {14, 22});
            // The tick is two strokes sharing the point (cx - 2, y0 + 38), in unscaled lengths.
            canvas.Line({cx - s(8), y0 + s(32)}, {cx - s(2), y0 + s(38)}, Check, s(3));
            canvas.Line({cx - s(2), y0 + s(38)}, {cx + s(9), y0 + s(24)}, Check, s(3));
        }

        const CanvasRect text{card.left + s(TextInset), card.top + s(TextTop), card.right - s(TextInset),
                              card.bottom - s(TextBottomGap)};
        canvas.Text(Titles[i], text, CanvasFont::SemiBold, Title, CanvasTextCentre | CanvasTextWordWrap);
        // Measured at the width the title was wrapped to, so the description starts below the
        // title's last line however many lines it takes.
        const int titleHeight = canvas.TextHeight(Titles[i], CanvasFont::SemiBold, text.Width());
        canvas.Text(Descriptions[i], {text.left, text.top + titleHeight + s(TitleGap), text.right, text.bottom},
                    CanvasFont::Dialog, Description, CanvasTextCentre | CanvasTextWordWrap);
    }

    // Counted from the top of the canvas, not of the card, which puts the arrows 44 below the
    // cards' upper edge, at the height of the pictures.
    const int y = s(56);
    for (int i = 0; i < 2; ++i)
    {
        const int start = cards[i].right + s(8);
        const int tip = cards[i + 1].left - s(8);
        // The shaft ends 6 before the tip but the head begins 9 before it, so they overlap by 3
        // and no gap shows. With cards of 137 at 96 dpi the first shaft runs from 157 to 191 and
        // its head from 188 to 197.
        canvas.Line({start, y}, {tip - s(6), y}, Blue, s(2));
        const CanvasPoint head[] = {{tip, y}, {tip - s(9), y - s(5)}, {tip - s(9), y + s(5)}};
        canvas.Polygon(head, 3, Blue, Blue, 0);
        // The label may reach 6 beyond the arrow on both sides, which leaves 2 of the gap free
        // next to each card.
        canvas.Text(ArrowLabels[i], {start - s(6), y - s(22), tip + s(6), y - s(4)}, CanvasFont::SemiBold, Label,
                    CanvasTextCentre | CanvasTextVerticalCentre | CanvasTextSingleLine);
    }
}

int KiFlowLeastHeight(IDrawingCanvas& canvas, int width, int dpi)
{
    auto s = [dpi](int length) { return ScaleToDpi(length, dpi); };
    const int textWidth = CardWidth(width, dpi) - 2 * s(TextInset);
    int texts = 0;
    // Title and description are added per card before the largest is taken, because each
    // description starts below its own title. Taking the tallest of each separately could ask for
    // more than is needed.
    for (int i = 0; i < 3; ++i)
        texts = std::max(texts, canvas.TextHeight(Titles[i], CanvasFont::SemiBold, textWidth) + s(TitleGap) +
                                    canvas.TextHeight(Descriptions[i], CanvasFont::Dialog, textWidth));
    // At 96 dpi the fixed parts are 12 + 68 + 4 + 12 = 96, so texts of 68 need a height of 164.
    return s(CardTop) + s(TextTop) + texts + s(TextBottomGap) + s(CardTop);
}
