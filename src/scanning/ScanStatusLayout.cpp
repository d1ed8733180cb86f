/*
 * Works out the window from top to bottom: preview and mode text side by side, then check box,
 * button, label and list, each row starting where the one above ends. The wrapped texts are
 * measured through callbacks at the widths found here, so widths must be settled before heights.
 */
#include "scanning/ScanStatusLayout.h"

#include <algorithm>

int ScanStatusTextHeight(int width, const WrappedTextHeight& measure, int fontHeight)
{
    if (width <= 0)
        return 24;
    return std::max(measure(width) + 4, fontHeight + 4);
}

ScanStatusLayout LayoutScanStatus(int t, int clientWidth, int clientHeight, const WrappedTextHeight& modeText,
                                  int modeFontHeight, const WrappedTextHeight& labelText,
                                  ScanStatusControlHeights controls)
{
    const int margin = std::max(12, t);
    const int gap = std::max(8, t / 2);
    const int sectionGap = std::max(12, 3 * t / 4);
    const int previewWidth = std::max(72, 5 * t);
    const int previewHeight = std::max(64, 4 * t + 8);
    const int content = std::max(120, clientWidth - 2 * margin);
    // With t = 16 and a client width of 300, margin is 16, gap 8, preview 80 and content 268,
    // which leaves 180 for the text. The minimums win in a narrow window, so boxes can then reach
    // past the client area.
    const int textWidth = std::max(100, content - previewWidth - gap);
    const int modeHeight = ScanStatusTextHeight(textWidth, modeText, modeFontHeight);

    ScanStatusLayout layout;
    layout.Preview = {margin, margin, previewWidth, previewHeight};
    layout.ModeText = {margin + previewWidth + gap, margin, textWidth, modeHeight};
    const int y1 = margin + gap + std::max(modeHeight, previewHeight);
    const int checkBoxHeight = std::max(t + 8, controls.CheckBox);
    layout.CheckBox = {margin, y1, content, checkBoxHeight};
    const int y2 = y1 + checkBoxHeight + gap;
    const int buttonHeight = std::max(t + 14, controls.Button);
    layout.Button = {margin, y2, content, buttonHeight};
    const int y3 = y2 + buttonHeight + sectionGap;
    const int labelHeight = ScanStatusTextHeight(content, labelText, t);
    layout.Label = {margin, y3, content, labelHeight};
    // The list takes the height left above the bottom margin, but at least 4 * t, even when that
    // runs below the client area.
    layout.List = {margin, y3 + labelHeight + 4, content,
                   std::max(4 * t, clientHeight - y3 - labelHeight - margin - 4)};
    return layout;
}
