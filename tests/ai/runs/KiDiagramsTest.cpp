/*
 * Checks the drawing of two diagrams and the layout of two dialogs by their numbers, without a
 * window. The drawings go to a recording canvas, whose calls are then picked out by kind and
 * compared in drawing order, so a shape added in between shifts the indexes used here. The layouts
 * get a text measure with a fixed width per character, which makes each button's width easy to
 * work out. Several cases are repeated at 144 dots per inch to show which lengths scale.
 */
#include "ai/KiFlowDrawing.h"
#include "ai/KiMapDrawing.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
// Gives the texts in the order they were drawn.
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
    // 90 is a margin of 10 on both sides and a gap of 70. The columns are 249 wide, from 10 to 259
    // and from 329 to 578.
    const int column = (588 - 90) / 2;
    EXPECT_EQ(boxes[1].rect, (CanvasRect{10, 10, 10 + column, 150}));
    EXPECT_EQ(boxes[2].rect, (CanvasRect{10 + column + 70, 10, 10 + 2 * column + 70, 150}));
    EXPECT_EQ(boxes[1].radius, 10);
    for (int row = 0; row < 4; ++row)
    {
        // Looks at the left box of each pair: 20 high, 24 below the one before and 8 inside the
        // column, so the tops are 40, 64, 88 and 112.
        EXPECT_EQ(boxes[3 + 2 * row].rect, (CanvasRect{18, 40 + 24 * row, 2 + column, 60 + 24 * row})) << row;
        EXPECT_EQ(boxes[3 + 2 * row].radius, 6);
    }
    // Index 6 is the right box of the second row, as the pairs start at index 3.
    EXPECT_EQ(boxes[6].fill, (CanvasColour{248, 250, 252})) << "the file-name row is only a suggestion";
    const auto lines = canvas.Of(CanvasCall::Line);
    ASSERT_EQ(lines.size(), 3u);
    // The middles of the first, third and fourth row. The second row, at 74, has no arrow.
    const int middles[] = {50, 98, 122};
    for (int i = 0; i < 3; ++i)
    {
        // The line runs from 265 to 317 in the gap between 259 and 329. The tip of the head is at
        // 323 and its back at 314, so the line ends inside the head.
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
    // The lengths are one and a half times those at 96: 90 becomes 135 and the pen grows from 2 to
    // 3. Half of 747 is cut to 373.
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
    // 136 is two margins of 12 and two gaps of 56. A third of 412 is cut to 137, so the cards
    // start at 12, 205 and 398, and the pixel left over stays at the right.
    const int card = (548 - 136) / 3;
    const auto boxes = canvas.Of(CanvasCall::RoundedRectangle);
    std::vector<CanvasRect> cards;
    // The radius of 10 tells the cards from the other rounded boxes of the drawing.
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
    // Three texts for each card, then the two key labels, which come last at the indexes 9 and 10.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], L"1");
    EXPECT_EQ(texts[1], L"Prompt kopieren");
    EXPECT_EQ(texts[9], L"Strg+V");
    EXPECT_EQ(texts[10], L"Strg+C");
    const auto labels = canvas.Of(CanvasCall::Text);
    // The label takes the gap between two cards less 2 on each side, from 151 to 203.
    EXPECT_EQ(labels[9].rect, (CanvasRect{cards[0].right + 2, 34, cards[1].left - 2, 52}));
    // The description starts 2 below the title's measured height.
    const CanvasRect title = labels[1].rect;
    EXPECT_EQ(labels[2].rect.top, title.top + canvas.TextHeight(L"Prompt kopieren", CanvasFont::SemiBold,
                                                                 title.Width()) + 2);
}
// Drawn at its least height, every card's description ends inside its card.
TEST(KiFlowDrawing, AtItsLeastHeightEveryCardHoldsItsTexts)
{
    for (int dpi : {96, 144})
    {
        CRecordingCanvas measure;
        // Measured on a canvas of its own, so that nothing recorded while measuring mixes with the
        // calls of the drawing. The width stays 548 at both resolutions.
        const int height = KiFlowLeastHeight(measure, 548, dpi);
        CRecordingCanvas canvas;
        DrawKiFlow(canvas, 548, height, dpi);
        std::vector<CanvasRect> cards;
        for (const CanvasCall& call : canvas.Of(CanvasCall::RoundedRectangle))
            if (call.radius == ScaleToDpi(10, dpi))
                cards.push_back(call.rect);
        ASSERT_EQ(cards.size(), 3u) << dpi;
        const auto texts = canvas.Of(CanvasCall::Text);
        // Per card: its number, its title, its description.
        for (int i = 0; i < 3; ++i)
        {
            const CanvasCall& description = texts[static_cast<size_t>(3 * i + 2)];
            const int bottom = description.rect.top + canvas.TextHeight(description.text, CanvasFont::Dialog,
                                                                        description.rect.Width());
            EXPECT_LE(bottom, cards[static_cast<size_t>(i)].bottom) << dpi << " card " << i;
        }
    }
    // The 16 pixels a line of the recording canvas takes: descriptions of three lines and
    // more did not fit the 164 pixels the dialog gives the diagram on its own.
    CRecordingCanvas measure;
    EXPECT_GT(KiFlowLeastHeight(measure, 548, 96), 164);
}

} // namespace

#include "ai/KiDialogLayouts.h"

namespace
{
// Stands in for the font's measure, so that a button's width follows from the length of its
// caption.
int SevenPerCharacter(const CString& text)
{
    return 7 * text.GetLength();
}

TEST(KiDialogLayouts, ThePreviewsControlsAt96AndAt144DotsPerInch)
{
    const auto places = KiPreviewPlaces(96, SevenPerCharacter);
    std::vector<int> ids;
    for (const auto& place : places)
        ids.push_back(place.id);
    // The order is checked first because the rectangles below are found by index: 6 is control
    // 2011, and 11 to 13 are 2, 1 and 2010.
    EXPECT_EQ(ids, (std::vector<int>{2020, 2021, 2001, 2002, 2003, 2004, 2011, 2005, 2006, 2007, 2008, 2, 1, 2010}));
    // "Als Bezeichnung" is 15 characters: 105 + 32; "Abbrechen" stays at the least width.
    EXPECT_EQ(places[6].rect, (CanvasRect{604 - 137, 244, 604, 270}));
    // The field ends 8 before the button to its right, so a longer caption there makes the field
    // narrower.
    EXPECT_EQ(places[5].rect, (CanvasRect{166, 244, 596 - 137, 270}));
    EXPECT_EQ(places[11].rect, (CanvasRect{604 - 96, 544, 604, 574}));
    EXPECT_EQ(places[12].rect, (CanvasRect{16, 544, 16 + 137, 574}));
    // Starts 8 after the button before it. Its caption of 23 characters gives 161 + 32 = 193.
    EXPECT_EQ(places[13].rect, (CanvasRect{24 + 137, 544, 24 + 137 + 7 * 23 + 32, 574}));
    EXPECT_EQ(places[10].kind, KiControlKind::MultiLineEdit);

    const auto scaled = KiPreviewPlaces(144, SevenPerCharacter);
    EXPECT_EQ(scaled[0].rect, (CanvasRect{24, 18, 906, 258}));
    // The measure does not change with the resolution, so just the padding scales: 105 + 48 = 153.
    EXPECT_EQ(scaled[6].rect, (CanvasRect{906 - 153, 366, 906, 405}));
    EXPECT_EQ(scaled[11].rect, (CanvasRect{906 - 144, 816, 906, 861})) << "at least 96 scaled: 144";
}

TEST(KiDialogLayouts, TheChatDialogsButtonsLineUpFromTheRight)
{
    const auto places = KiChatPlaces(96, SevenPerCharacter);
    std::vector<int> ids;
    for (const auto& place : places)
        ids.push_back(place.id);
    EXPECT_EQ(ids, (std::vector<int>{3010, 3001, 3002, 3003, 2, 1, 3004}));
    // 19 characters give 133 + 32 = 165, so this button runs from 295 to 460, 8 before the next
    // one at 468.
    const int w2 = 7 * 19 + 32;
    EXPECT_EQ(places[4].rect, (CanvasRect{564 - 96, 400, 564, 430}));
    EXPECT_EQ(places[5].rect, (CanvasRect{556 - 96 - w2, 400, 556 - 96, 430}));
    // The last control stands at the left margin, apart from the two at the right, and has the
    // least width of 96.
    EXPECT_EQ(places[6].rect, (CanvasRect{16, 400, 16 + 96, 430}));
}
} // namespace
