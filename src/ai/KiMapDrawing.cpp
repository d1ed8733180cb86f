/*
 * Paints which line of an answer goes into which document field, as two columns with one row per
 * line and arrows between them. DrawKiMap derives both columns from the width and takes the rows
 * from two parallel tables, so entry n of AnswerLines belongs to entry n of Fields. ScaleToDpi
 * also serves the other dialog drawings and layouts.
 */
#include "ai/KiMapDrawing.h"

#include "platform/MulDivide.h"

namespace
{
constexpr CanvasColour Background{243, 247, 252};
constexpr CanvasColour White{255, 255, 255};
constexpr CanvasColour ColumnBorder{200, 210, 224};
constexpr CanvasColour Ink{30, 41, 59};
constexpr CanvasColour Blue{0, 120, 212};
constexpr CanvasColour AnswerFill{224, 242, 254};
constexpr CanvasColour FieldBorder{100, 116, 139};
constexpr CanvasColour HintFill{248, 250, 252};
constexpr CanvasColour HintBorder{203, 213, 225};
constexpr CanvasColour HintInk{120, 133, 150};

const wchar_t* const AnswerLines[] = {L"Zeile 1: Kurzbeschreibung", L"Zeile 2: Dateiname-Vorschlag", L"Zeile 3: Datum",
                                      L"Zeile 4 ff.: Zusammenfassung, Aufgabe"};
const wchar_t* const Fields[] = {L"Bezeichnung", L"(nur Vorschlag, Dateiname bleibt)", L"Datum", L"Kommentar"};
} // namespace

// Lengths are given for 96 dpi, where they come back unchanged; 10 becomes 15 at 144 dpi.
int ScaleToDpi(int length, int dpi)
{
    return MulDivide(length, dpi, 96);
}

void DrawKiMap(IDrawingCanvas& canvas, int width, int height, int dpi)
{
    auto s = [dpi](int length) { return ScaleToDpi(length, dpi); };
    canvas.RoundedRectangle({0, 0, width, height}, 0, Background, Background, 0);

    // The 90 are two outer margins of 10 and the gap of 70 for the arrows. A width of 588 at 96
    // dpi gives columns of 249, from 10 to 259 and from 329 to 578.
    const int columnWidth = (width - s(90)) / 2;
    const CanvasRect left{s(10), s(10), s(10) + columnWidth, height - s(10)};
    const CanvasRect right{left.right + s(70), s(10), left.right + s(70) + columnWidth, height - s(10)};
    const unsigned oneLine = CanvasTextSingleLine | CanvasTextVerticalCentre;
    for (const CanvasRect& column : {left, right})
        canvas.RoundedRectangle(column, s(10), White, ColumnBorder, 1);
    canvas.Text(L"Antwort der KI", {left.left + s(10), left.top + s(4), left.right - s(10), left.top + s(24)},
                CanvasFont::SemiBold, Ink, oneLine);
    canvas.Text(L"Dokumentendatei", {right.left + s(10), right.top + s(4), right.right - s(10), right.top + s(24)},
                CanvasFont::SemiBold, Ink, oneLine);

    for (int row = 0; row < 4; ++row)
    {
        // Rows are 20 high at a pitch of 24 and do not stretch with the height. At 96 dpi the last
        // one runs from 112 to 132, so a lower canvas lets it run out of the column.
        const int top = left.top + s(30) + s(24) * row;
        const int bottom = top + s(20);
        const CanvasRect answerBox{left.left + s(8), top, left.right - s(8), bottom};
        canvas.RoundedRectangle(answerBox, s(6), AnswerFill, Blue, 1);
        canvas.Text(AnswerLines[row], {answerBox.left + s(8), top, answerBox.right - s(6), bottom}, CanvasFont::Dialog,
                    Ink, oneLine | CanvasTextEllipsis);

        const CanvasRect fieldBox{right.left + s(8), top, right.right - s(8), bottom};
        // The file-name line is only a suggestion and reaches no field, so its box is drawn pale
        // and the row gets no arrow.
        const bool written = row != 1;
        canvas.RoundedRectangle(fieldBox, s(6), written ? White : HintFill, written ? FieldBorder : HintBorder, 1);
        canvas.Text(Fields[row], {fieldBox.left + s(8), top, fieldBox.right - s(6), bottom},
                    written ? CanvasFont::SemiBold : CanvasFont::Dialog, written ? Ink : HintInk,
                    oneLine | CanvasTextEllipsis);
        if (!written)
            continue;
        const int middle = top + s(10);
        const int tip = right.left - s(6);
        // The shaft ends 12 before the right column and the head spans 15 to 6 before it, so the
        // two overlap by 3 and join without a gap.
        canvas.Line({left.right + s(6), middle}, {right.left - s(12), middle}, Blue, s(2));
        const CanvasPoint arrow[] = {{tip, middle}, {tip - s(9), middle - s(5)}, {tip - s(9), middle + s(5)}};
        canvas.Polygon(arrow, 3, Blue, Blue, 0);
    }
}
