/*
 * Computes the controls of two dialogs as plain lists, without creating a window. Each list is
 * built from fixed lengths scaled to the resolution and from button widths measured through the
 * caller's textWidth function. Controls beside a button take their edge from its measured width,
 * so a longer caption or wider font moves the neighbours instead of overlapping them.
 */
#include "ai/KiDialogLayouts.h"

#include "ai/KiMapDrawing.h"

#include <algorithm>

namespace
{
// Ids of the framework's buttons.
constexpr int OkId = 1;
constexpr int CancelId = 2;

// Scales the four edges rather than a position and a size, so controls given the same unscaled
// edge still line up after rounding.
CanvasRect Scaled(int left, int top, int right, int bottom, int dpi)
{
    return {ScaleToDpi(left, dpi), ScaleToDpi(top, dpi), ScaleToDpi(right, dpi), ScaleToDpi(bottom, dpi)};
}
} // namespace

int KiButtonWidth(const CString& text, int dpi, const KiTextWidth& textWidth)
{
    // The measured width is taken as pixels of the target resolution, so only the margin and the
    // minimum are scaled. At 96 dpi a text of 50 gives 82 and is raised to 96; a text of 100 gives
    // 132.
    return std::max(textWidth(text) + ScaleToDpi(32, dpi), ScaleToDpi(96, dpi));
}

std::vector<KiControlPlace> KiPreviewPlaces(int dpi, const KiTextWidth& textWidth)
{
    auto s = [dpi](int length) { return ScaleToDpi(length, dpi); };
    const CString take = L"Als Bezeichnung";
    const CString cancel = L"Abbrechen";
    const CString all = L"Alle übernehmen";
    const CString fill = L"Nur leere Felder füllen";
    // This width also sets the right edge of the file-name field. At 96 dpi with b = 132 the field
    // ends at 596 - 132 = 464 and the button runs from 472 to 604, leaving a gap of 8.
    const int b = KiButtonWidth(take, dpi, textWidth);
    const int w1 = KiButtonWidth(all, dpi, textWidth);
    // The second left-hand button starts 8 behind the first: with w1 = 140 at 96 dpi the first
    // runs from 16 to 156 and this one starts at 164.
    const int w2 = KiButtonWidth(fill, dpi, textWidth);
    const int w3 = KiButtonWidth(cancel, dpi, textWidth);
    using K = KiControlKind;
    return {
        {KiPreviewMap, K::Diagram, L"", Scaled(16, 12, 604, 172, dpi)},
        {KiPreviewIntro, K::Label,
         L"Prüfen und ggf. korrigieren Sie die Werte. Sie werden danach in die Dokumentendatei übernommen.",
         Scaled(16, 180, 604, 200, dpi)},
        {2001, K::CentredLabel, L"Bezeichnung:", Scaled(16, 210, 158, 236, dpi)},
        {KiPreviewDescription, K::Edit, L"", Scaled(166, 210, 604, 236, dpi)},
        {2003, K::CentredLabel, L"Dateiname-Vorschlag:", Scaled(16, 244, 158, 270, dpi)},
        {KiPreviewFileName, K::ReadOnlyEdit, L"", {s(166), s(244), s(596) - b, s(270)}},
        {KiPreviewTakeFileName, K::Button, take, {s(604) - b, s(244), s(604), s(270)}},
        {2005, K::CentredLabel, L"Datum (TT.MM.JJJJ):", Scaled(16, 278, 158, 304, dpi)},
        {KiPreviewDate, K::Edit, L"", Scaled(166, 278, 316, 304, dpi)},
        {2007, K::CentredLabel, L"Kommentar:", Scaled(16, 312, 158, 338, dpi)},
        {KiPreviewSummary, K::MultiLineEdit, L"", Scaled(16, 340, 604, 532, dpi)},
        {CancelId, K::Button, cancel, {s(604) - w3, s(544), s(604), s(574)}},
        {OkId, K::DefaultButton, all, {s(16), s(544), s(16) + w1, s(574)}},
        {KiPreviewFillEmptyButton, K::Button, fill, {s(24) + w1, s(544), s(24) + w1 + w2, s(574)}},
    };
}

std::vector<KiControlPlace> KiChatPlaces(int dpi, const KiTextWidth& textWidth)
{
    auto s = [dpi](int length) { return ScaleToDpi(length, dpi); };
    const CString paste = L"Einfügen";
    const CString take = L"Ergebnis übernehmen";
    const CString cancel = L"Abbrechen";
    const int w1 = KiButtonWidth(paste, dpi, textWidth);
    const int w2 = KiButtonWidth(take, dpi, textWidth);
    // The right-hand pair is laid out from the right edge, so the take button depends on this
    // width as well as its own. With w3 = 96 and w2 = 160 at 96 dpi, cancel spans 468 to 564 and
    // take 300 to 460.
    const int w3 = KiButtonWidth(cancel, dpi, textWidth);
    using K = KiControlKind;
    return {
        {KiChatFlow, K::Diagram, L"", Scaled(16, 12, 564, 176, dpi)},
        {3001, K::Label,
         L"Der Prompt mit dem Dokumenttext liegt bereits in der Zwischenablage. Fügen Sie ihn im Chatfenster Ihrer KI "
         L"ein, kopieren Sie anschließend deren Antwort und wählen Sie \"Ergebnis übernehmen\".",
         Scaled(16, 186, 564, 224, dpi)},
        {3002, K::Label, L"Antwort der KI (bleibt das Feld leer, wird die Zwischenablage verwendet):",
         Scaled(16, 228, 564, 246, dpi)},
        {KiChatAnswer, K::MultiLineEdit, L"", Scaled(16, 248, 564, 388, dpi)},
        {CancelId, K::Button, cancel, {s(564) - w3, s(400), s(564), s(430)}},
        {OkId, K::DefaultButton, take, {s(556) - w3 - w2, s(400), s(556) - w3, s(430)}},
        {KiChatPaste, K::Button, paste, {s(16), s(400), s(16) + w1, s(430)}},
    };
}
