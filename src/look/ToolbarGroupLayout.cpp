/*
 * Computes the rectangles of a tool bar's buttons and group frames and the size of the whole bar.
 * One class serves both directions by keeping a position along the bar and an extent across it.
 * Run goes through the buttons once, leaving groups to PlaceGroup; grouped or not, a button gets
 * its rectangle from Place. Finish comes last, because the width of a vertical bar is known only
 * when its widest button has been placed.
 */
#include "look/ToolbarGroupLayout.h"

#include <algorithm>

namespace
{
// Meant for a single Run, as position, extent and layout are not reset. It refers to the caller's
// sizes and metrics, which must outlive it.
class GroupLayouter
{
public:
    GroupLayouter(const std::vector<SIZE>& buttonSizes, const ToolbarLayoutMetrics& metrics, bool horizontal)
        : m_sizes(buttonSizes), m_metrics(metrics), m_horizontal(horizontal),
          m_rowExtent(metrics.textHeight + 2 * metrics.padding + metrics.rowHeight),
          m_extent(horizontal ? m_rowExtent : metrics.columnWidth + 2 * metrics.padding + metrics.textHeight)
    {
        m_layout.buttons.resize(buttonSizes.size());
    }

    // The spans must be sorted by first button and must not overlap, as j only moves forward. A
    // span without buttons is stepped over and its frame stays empty.
    ToolbarGroupLayout Run(const std::vector<ToolbarGroupSpan>& spans, const std::vector<int>& titleWidths)
    {
        m_layout.frames.resize(spans.size());
        size_t j = 0;
        for (size_t i = 0; i < m_sizes.size();)
        {
            while (j < spans.size() && spans[j].buttonCount <= 0)
                ++j;
            if (j < spans.size() && spans[j].firstButton == static_cast<int>(i))
            {
                // Cut to the buttons there are. As the count is above zero, last is greater than i
                // and the loop moves on.
                const size_t last = std::min(i + static_cast<size_t>(spans[j].buttonCount), m_sizes.size());
                m_layout.frames[j] = PlaceGroup(i, last, j < titleWidths.size() ? titleWidths[j] : 0);
                ++j;
                i = last;
                continue;
            }
            m_position = Place(i, m_position);
            ++i;
        }
        return Finish();
    }

private:
    // Places button i at b along the bar and answers where the next one goes.
    int Place(size_t i, int b)
    {
        const SIZE size = m_sizes[i];
        if (m_horizontal)
        {
            m_layout.buttons[i] =
                RECT{b, m_metrics.padding, b + size.cx, m_metrics.padding + m_metrics.rowHeight};
            return b + size.cx;
        }
        const int left = m_metrics.padding + m_metrics.textHeight;
        m_layout.buttons[i] = RECT{left, b, left + size.cx, b + size.cy};
        m_extent = std::max<int>(m_extent, size.cx + 2 * m_metrics.padding + m_metrics.textHeight);
        return b + size.cy;
    }

    // Buttons first up to last as one group, centred under a longer title; its frame.
    RECT PlaceGroup(size_t first, size_t last, int titleWidth)
    {
        // With position 1, gap 2, padding 3, two buttons 20 wide and a title of 60, sum is 40,
        // span 60 and start 3. The buttons begin at 16 and 36, the frame ends at 69 and the next
        // position is 71.
        int sum = 0;
        for (size_t i = first; i < last; ++i)
            sum += m_horizontal ? m_sizes[i].cx : m_sizes[i].cy;
        const int span = std::max(sum, titleWidth);
        const int start = m_position + m_metrics.gap;
        int b = start + m_metrics.padding + (span - sum) / 2;
        for (size_t i = first; i < last; ++i)
            b = Place(i, b);
        const int end = start + span + 2 * m_metrics.padding;
        m_position = end + m_metrics.gap;
        return m_horizontal ? RECT{start, 0, end, m_rowExtent} : RECT{0, start, m_extent, end};
    }

    ToolbarGroupLayout Finish()
    {
        if (m_horizontal)
        {
            m_layout.size = SIZE{m_position, m_rowExtent};
            return m_layout;
        }
        // Every frame of a vertical bar is as wide as the bar.
        for (RECT& frame : m_layout.frames)
            if (!IsRectEmpty(&frame))
                frame.right = m_extent;
        m_layout.size = SIZE{m_extent, m_position};
        return m_layout;
    }

    const std::vector<SIZE>& m_sizes;
    const ToolbarLayoutMetrics& m_metrics;
    // Members are initialised in the order declared here, and m_extent is computed from
    // m_horizontal and m_rowExtent, so both must stay ahead of it.
    const bool m_horizontal;
    // Across a horizontal bar: the button row with its padding and the title band.
    const int m_rowExtent;
    // Across the bar; a vertical bar grows to its widest button.
    int m_extent;
    // Along the bar.
    int m_position = 1;
    ToolbarGroupLayout m_layout;
};
} // namespace

ToolbarGroupLayout ComputeToolbarGroupLayout(const std::vector<SIZE>& buttonSizes,
                                             const std::vector<ToolbarGroupSpan>& spans,
                                             const std::vector<int>& titleWidths,
                                             const ToolbarLayoutMetrics& metrics, bool horizontal)
{
    return GroupLayouter(buttonSizes, metrics, horizontal).Run(spans, titleWidths);
}
