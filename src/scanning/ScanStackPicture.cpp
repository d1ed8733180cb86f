/*
 * Builds the picture as a flat list of shapes in which later entries cover earlier ones, so the
 * order of the push_back calls is part of the result. BuildScanStackPicture picks one of three
 * pictures from the connection state and the page count, and places everything in proportion to
 * the given area. DrawPageIcon adds the shapes of one sheet to the shared list, using the two
 * small builders above it for boxes and strokes.
 */
#include "scanning/ScanStackPicture.h"

#include <algorithm>

namespace
{
constexpr std::uint32_t frontBorder = 0xFF0067C0;

StackShape Rectangle(double x, double y, double width, double height)
{
    StackShape shape;
    shape.Points = {{x, y}, {x + width, y + height}};
    return shape;
}

StackShape Line(StackPoint from, StackPoint to, std::uint32_t colour, double width)
{
    StackShape shape;
    shape.kind = StackShape::Kind::line;
    shape.Points = {from, to};
    shape.Pen = StackPen::solid;
    shape.PenColour = colour;
    shape.PenWidth = width;
    return shape;
}

void DrawPageIcon(std::vector<StackShape>& shapes, double x, double y, double width, double height,
                  std::uint32_t fill, std::uint32_t border, bool dashed, bool folded)
{
    // The shadow goes in before the page, which then covers all but a 2 pixel strip at the right
    // and bottom. A dashed page stands for one that does not exist yet and casts none.
    if (!dashed)
    {
        StackShape shadow = Rectangle(x + 2, y + 2, width, height);
        shadow.Filled = true;
        shadow.Fill = 0x18000000;
        shapes.push_back(shadow);
    }
    StackShape page = Rectangle(x, y, width, height);
    page.Filled = true;
    page.Fill = fill;
    page.Pen = dashed ? StackPen::dashed : StackPen::solid;
    page.PenColour = border;
    page.PenWidth = dashed ? 1.4 : 1.3;
    shapes.push_back(page);
    if (!folded)
        return;
    // The fold takes 24 percent of the shorter side: a 48 x 68 page gets a corner of 11.52. The
    // triangle is a copy of the page shape, so it keeps the same border pen and only changes
    // points and fill.
    const double g = 0.24 * std::min(width, height);
    StackShape corner = page;
    corner.kind = StackShape::Kind::triangle;
    corner.Points = {{x + width - g, y}, {x + width, y + g}, {x + width - g, y + g}};
    corner.Fill = 0xFFE0EAF8;
    shapes.push_back(corner);
    // Three text strokes at 38, 52 and 66 percent of the height; the last one ends earlier, like
    // the end of a paragraph.
    for (int i = 0; i < 3; ++i)
    {
        const double lineY = y + (0.38 + 0.14 * i) * height;
        const double end = x + (i == 2 ? 0.52 : 0.72) * width;
        shapes.push_back(Line({x + 0.18 * width, lineY}, {end, lineY}, 0x968CA5C3, 1.2));
    }
}
} // namespace

std::vector<StackShape> BuildScanStackPicture(int width, int height, bool connected, int pages)
{
    std::vector<StackShape> shapes;
    if (width <= 0 || height <= 0)
        return shapes;
    const double W = width;
    const double H = height;
    const double pageWidth = 0.48 * W;
    const double pageHeight = 0.68 * H;
    const double centredX = (W - pageWidth) / 2;
    const double centredY = (H - pageHeight) / 2;
    if (!connected)
    {
        DrawPageIcon(shapes, centredX, centredY, pageWidth, pageHeight, 0xFFFFFFFF, 0xFF647D9B, false, true);
        return shapes;
    }
    if (pages <= 0)
    {
        DrawPageIcon(shapes, centredX, centredY, pageWidth, pageHeight, 0xFFF5F9FF, frontBorder, true, false);
        const double a = 0.16 * std::min(pageWidth, pageHeight);
        const StackPoint centre{W / 2, H / 2};
        shapes.push_back(Line({centre.x - a, centre.y}, {centre.x + a, centre.y}, frontBorder, 2));
        shapes.push_back(Line({centre.x, centre.y - a}, {centre.x, centre.y + a}, frontBorder, 2));
        return shapes;
    }
    // At most five sheets are drawn however many pages there are; 12 pages give five sheets, while
    // the badge still shows 12.
    const int k = std::min(pages, 5);
    const double baseX = 0.14 * W;
    const double baseY = 0.22 * H;
    // Runs from the rearmost sheet to the nearest, each 5 further right and 4 higher per step
    // back, so that nearer sheets cover those behind. The front page, i = 0, follows separately
    // with its blue border and fold.
    for (int i = k - 1; i >= 1; --i)
        DrawPageIcon(shapes, baseX + 5 * i, baseY - 4 * i, pageWidth, pageHeight, 0xFFF2F6FC, 0xFF829BB9, false,
                     false);
    DrawPageIcon(shapes, baseX, baseY, pageWidth, pageHeight, 0xFFFFFFFF, frontBorder, false, true);

    // The dotted outline sits one step behind the last sheet as the place of the next page. Its
    // top is held at 4 or more: with H = 100 and five sheets, 22 - 20 - 2 gives 0 and becomes 4.
    StackShape next = Rectangle(baseX + 5 * k + 2, std::max(4.0, baseY - 4 * k - 2), 0.85 * pageWidth,
                                0.85 * pageHeight);
    next.Pen = StackPen::dotted;
    next.PenColour = 0xC80078D7;
    next.PenWidth = 1.3;
    shapes.push_back(next);

    // The badge stays 4 pixels off the right and bottom edges. In a 100 x 100 area r is 16 and its
    // box runs from 64 to 96.
    const double r = std::max(11.0, 0.16 * std::min(W, H));
    StackShape badge = Rectangle(W - 2 * r - 4, H - 2 * r - 4, 2 * r, 2 * r);
    badge.kind = StackShape::Kind::circle;
    badge.Filled = true;
    badge.Fill = frontBorder;
    shapes.push_back(badge);
    // Copying the badge keeps its box, which centres the number on the circle.
    StackShape count = badge;
    count.kind = StackShape::Kind::text;
    count.Filled = false;
    count.Fill = 0xFFFFFFFF; // the text colour
    count.Text.Format(L"%d", pages);
    count.TextHeight = 0.95 * r;
    shapes.push_back(count);
    return shapes;
}
