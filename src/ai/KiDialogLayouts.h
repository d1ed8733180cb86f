#pragma once
// The controls of the AI preview and of the chat naming dialog: ids, texts and places
// in the order of creation, which is also the tab order. Lengths are pixels at 96 dots
// per inch scaled to the dialog's resolution; a button is as wide as its text in the
// dialog font plus 32, at least 96.

#include "platform/DrawingCanvas.h"

#include <functional>
#include <vector>

enum class KiControlKind
{
    Diagram,
    Label,
    CentredLabel,
    Edit,
    ReadOnlyEdit,
    MultiLineEdit,
    Button,
    DefaultButton,
};

struct KiControlPlace
{
    int id = 0;
    KiControlKind kind = KiControlKind::Label;
    CString text;
    CanvasRect rect;
};

using KiTextWidth = std::function<int(const CString& text)>;

int KiButtonWidth(const CString& text, int dpi, const KiTextWidth& textWidth);

inline constexpr int KiPreviewClientWidth = 620;
inline constexpr int KiPreviewClientHeight = 590;
inline constexpr int KiChatClientWidth = 580;
inline constexpr int KiChatClientHeight = 446;

enum KiPreviewIds
{
    KiPreviewMap = 2020,
    KiPreviewIntro = 2021,
    KiPreviewDescription = 2002,
    KiPreviewFileName = 2004,
    KiPreviewTakeFileName = 2011,
    KiPreviewDate = 2006,
    KiPreviewSummary = 2008,
    KiPreviewFillEmptyButton = 2010,
};

enum KiChatIds
{
    KiChatFlow = 3010,
    KiChatAnswer = 3003,
    KiChatPaste = 3004,
};

// An edit's text is empty here; the dialog puts its own in.
std::vector<KiControlPlace> KiPreviewPlaces(int dpi, const KiTextWidth& textWidth);
std::vector<KiControlPlace> KiChatPlaces(int dpi, const KiTextWidth& textWidth);
