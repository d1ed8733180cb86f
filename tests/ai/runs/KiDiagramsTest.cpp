#include "ai/KiFlowDrawing.h"
#include "ai/KiMapDrawing.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CString> TextsOf(const CRecordingCanvas& canvas)
{
    std::vector<CString> texts;
    for (const CanvasCall& call : canvas.Of(CanvasCall::Text))
        texts.push_back(call.text);
    return texts;
}

TEST(KiMapDrawing, ColumnsRowsAndArrowsFollowTheClientWidth)
{
    CRecordingCanvas canvas;
    DrawKiMap(canvas, 588, 160, 96);
    const auto boxes = canvas.Of(CanvasCall::RoundedRectangle);
    // Background, two columns, then four rows of two boxes.
    ASSERT_EQ(boxes.size(), 11u);
    EXPECT_EQ(boxes[0].rect, (CanvasRect{0, 0, 588, 160}));
    const int column = (588 - 90) / 2;
    EXPECT_EQ(boxes[1].rect, (CanvasRect{10, 10, 10 + column, 150}));
    EXPECT_EQ(boxes[2].rect, (CanvasRect{10 + column + 70, 10, 10 + 2 * column + 70, 150}));
    EXPECT_EQ(boxes[1].radius, 10);
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(boxes[3 + 2 * row].rect, (CanvasRect{18, 40 + 24 * row, 2 + column, 60 + 24 * row})) << row;
        EXPECT_EQ(boxes[3 + 2 * row].radius, 6);
    }
    EXPECT_EQ(boxes[6].fill, (CanvasColour{248, 250, 252})) << "the file-name row is only a suggestion";
    const auto lines = canvas.Of(CanvasCall::Line);
    ASSERT_EQ(lines.size(), 3u);
    const int middles[] = {50, 98, 122};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(lines[i].points[0], (CanvasPoint{10 + column + 6, middles[i]}));
        EXPECT_EQ(lines[i].points[1], (CanvasPoint{10 + column + 70 - 12, middles[i]}));
        EXPECT_EQ(lines[i].penWidth, 2);
    }
    const auto heads = canvas.Of(CanvasCall::Polygon);
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[0].points[0], (CanvasPoint{10 + column + 64, 50}));
    EXPECT_EQ(heads[0].points[1], (CanvasPoint{10 + column + 55, 45}));
    EXPECT_EQ(TextsOf(canvas),
              (std::vector<CString>{L"Antwort der KI", L"Dokumentendatei", L"Zeile 1: Kurzbeschreibung", L"Bezeichnung",
                                    L"Zeile 2: Dateiname-Vorschlag", L"(nur Vorschlag, Dateiname bleibt)",
                                    L"Zeile 3: Datum", L"Datum", L"Zeile 4 ff.: Zusammenfassung, Aufgabe",
                                    L"Kommentar"}));
}

TEST(KiMapDrawing, LengthsScaleWithTheResolution)
{
    CRecordingCanvas canvas;
    DrawKiMap(canvas, 882, 240, 144);
    const auto boxes = canvas.Of(CanvasCall::RoundedRectangle);
    ASSERT_EQ(boxes.size(), 11u);
    const int column = (882 - 135) / 2;
    EXPECT_EQ(boxes[1].rect, (CanvasRect{15, 15, 15 + column, 225}));
    EXPECT_EQ(boxes[3].rect.top, 15 + 45);
    EXPECT_EQ(boxes[5].rect.top, 15 + 45 + 36);
    EXPECT_EQ(canvas.Of(CanvasCall::Line)[0].penWidth, 3);
}

TEST(KiFlowDrawing, ThreeCardsWithTheKeysOnTheArrows)
{
    CRecordingCanvas canvas;
    DrawKiFlow(canvas, 548, 164, 96);
    const int card = (548 - 136) / 3;
    const auto boxes = canvas.Of(CanvasCall::RoundedRectangle);
    std::vector<CanvasRect> cards;
    for (const CanvasCall& call : boxes)
        if (call.radius == 10)
            cards.push_back(call.rect);
    ASSERT_EQ(cards.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cards[i], (CanvasRect{12 + i * (card + 56), 12, 12 + i * (card + 56) + card, 152})) << i;
    const auto circles = canvas.Of(CanvasCall::Ellipse);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[1].rect, (CanvasRect{cards[1].left + 8, 20, cards[1].left + 26, 38}));
    const auto texts = TextsOf(canvas);
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], L"1");
    EXPECT_EQ(texts[1], L"Prompt kopieren");
    EXPECT_EQ(texts[9], L"Strg+V");
    EXPECT_EQ(texts[10], L"Strg+C");
    const auto labels = canvas.Of(CanvasCall::Text);
    EXPECT_EQ(labels[9].rect, (CanvasRect{cards[0].right + 2, 34, cards[1].left - 2, 52}));
    // The description starts 2 below the title's measured height.
    const CanvasRect title = labels[1].rect;
    EXPECT_EQ(labels[2].rect.top, title.top + canvas.TextHeight(L"Prompt kopieren", CanvasFont::SemiBold,
                                                                 title.Width()) + 2);
}
} // namespace
