#pragma once
// Where the scan status window puts its controls for the normal font's text height t and
// a client area of W x H. The two wrapped texts are measured by the window, which knows
// its fonts; the layout asks for their heights at the widths it works out.

#include <functional>

struct ScanStatusBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScanStatusBox&, const ScanStatusBox&) = default;
};

struct ScanStatusLayout
{
    ScanStatusBox Preview;
    ScanStatusBox ModeText;
    ScanStatusBox CheckBox;
    ScanStatusBox Button;
    ScanStatusBox Label;
    ScanStatusBox List;
};

// The height a text takes when wrapped to the width, as the font draws it.
using WrappedTextHeight = std::function<int(int width)>;

// A wrapped text's box height: 24 without width, else what it measures plus 4, never
// less than one line of its font plus 4.
int ScanStatusTextHeight(int width, const WrappedTextHeight& measure, int fontHeight);

// What the toolkit's check box and button need at least; a row is never lower, and the
// rows below move down by the difference.
struct ScanStatusControlHeights
{
    int CheckBox = 0;
    int Button = 0;
};

ScanStatusLayout LayoutScanStatus(int t, int clientWidth, int clientHeight, const WrappedTextHeight& modeText,
                                  int modeFontHeight, const WrappedTextHeight& labelText,
                                  ScanStatusControlHeights controls = {});
