/*
 * Arranges items in cells and divides a rectangle among the columns and rows. AddItem and NewRow
 * move a write position through the cells, while the size queries combine the items' limits per
 * line and sum the lines that show something. SetGeometry makes fresh size records, has Distribute
 * settle widths and heights, then walks the cells and hands each item that takes part its
 * rectangle. Cell answers null for gaps and for positions outside the grid, which the span rules
 * rely on.
 */
#include "ui/layout/GridLayout.h"

#include <algorithm>

CGridLayout::CGridLayout() = default;

CGridLayout::~CGridLayout() = default;

void CGridLayout::AddItem(CLayoutItem* pItem)
{
    std::unique_ptr<CLayoutItem> item(pItem);
    if (static_cast<int>(m_Columns.size()) <= m_nCurrentColumn)
        m_Columns.resize(m_nCurrentColumn + 1);
    auto& column = m_Columns[m_nCurrentColumn];
    // Rows skipped in this column become null cells. If the first row has one item and the second
    // has two, column 1 starts with a null cell and the first row's item spans both columns.
    if (static_cast<int>(column.size()) <= m_nCurrentRow)
        column.resize(m_nCurrentRow + 1);
    column[m_nCurrentRow] = std::move(item);
    ++m_nCurrentColumn;
}

void CGridLayout::NewRow()
{
    // A row left without items still uses up an index but takes no height. A NewRow after the last
    // item adds nothing, since rows are counted from the stored cells.
    ++m_nCurrentRow;
    m_nCurrentColumn = 0;
}

void CGridLayout::BuildSizeArrays(wxWindow*)
{
    // Fixed flags of an earlier run must go, because Distribute leaves fixed lines at their old
    // size.
    m_ColumnSizes.assign(m_Columns.size(), CSizeValue());
    m_RowSizes.assign(GetRowCount(), CSizeValue());
}

int CGridLayout::GetRowCount() const
{
    size_t nRows = 0;
    for (const auto& column : m_Columns)
        nRows = std::max(nRows, column.size());
    return static_cast<int>(nRows);
}

CLayoutItem* CGridLayout::Cell(int nColumn, int nRow) const
{
    // Callers may ask one column past the end, as ColumnMinWidth does, and get the same null as
    // for an empty cell.
    if (nColumn < 0 || nColumn >= GetColumnCount() || nRow < 0)
        return nullptr;
    const auto& column = m_Columns[nColumn];
    return nRow < static_cast<int>(column.size()) ? column[nRow].get() : nullptr;
}

bool CGridLayout::ColumnHasVisibleItem(wxWindow* pParent, int nColumn) const
{
    // An item that merely reaches into this column from the left is not found here, so a column of
    // nothing but spanned cells gets no width.
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        if (const CLayoutItem* pItem = Cell(nColumn, nRow); pItem && pItem->TakesPart(pParent))
            return true;
    return false;
}

bool CGridLayout::RowHasVisibleItem(wxWindow* pParent, int nRow) const
{
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        if (const CLayoutItem* pItem = Cell(nColumn, nRow); pItem && pItem->TakesPart(pParent))
            return true;
    return false;
}

int CGridLayout::HasVisibleItem(wxWindow* pParent) const
{
    for (const auto& column : m_Columns)
        for (const auto& pItem : column)
            if (pItem && pItem->HasVisibleContent(pParent))
                return 1;
    return 0;
}

int CGridLayout::RowMaxHeight(wxWindow* pParent, int nRow) const
{
    // The largest maximum counts, so an item with a smaller one can be handed a taller cell.
    int nLargest = 0;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        if (const CLayoutItem* pItem = Cell(nColumn, nRow))
            nLargest = std::max(nLargest, pItem->GetMaxHeight(pParent));
    return nLargest;
}

int CGridLayout::RowMinHeight(wxWindow* pParent, int nRow) const
{
    int nLargest = 0;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        if (const CLayoutItem* pItem = Cell(nColumn, nRow))
            nLargest = std::max(nLargest, pItem->GetMinHeight(pParent));
    return nLargest;
}

int CGridLayout::ColumnMaxWidth(wxWindow* pParent, int nColumn) const
{
    if (nColumn >= GetColumnCount())
        return BeyondLastColumn;
    int nResult = 0;
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
    {
        const CLayoutItem* pItem = Cell(nColumn, nRow);
        if (pItem == nullptr)
            continue;
        int nWidth = pItem->GetMaxWidth(pParent);
        // Every empty column up to the next filled cell takes its own maximum off the item's: 300
        // over an empty column with 120 leaves 180 here. The recursion only looks to the right, so
        // it ends.
        for (int nNext = nColumn + 1; nNext < GetColumnCount() && Cell(nNext, nRow) == nullptr; ++nNext)
            nWidth = std::max(0, nWidth - ColumnMaxWidth(pParent, nNext));
        nResult = std::max(nResult, nWidth);
    }
    return nResult;
}

int CGridLayout::ColumnMinWidth(wxWindow* pParent, int nColumn) const
{
    // This ends the recursion: an item in the last column has nothing to its right to subtract.
    if (nColumn >= GetColumnCount())
        return 0;
    int nResult = 0;
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
    {
        const CLayoutItem* pItem = Cell(nColumn, nRow);
        if (pItem == nullptr)
            continue;
        const int nWidth = pItem->GetMinWidth(pParent);
        if (nWidth <= nResult)
            continue;
        int nUncovered = nWidth;
        // Only the direct neighbour is looked at here, unlike in ColumnMaxWidth.
        if (Cell(nColumn + 1, nRow) == nullptr)
            nUncovered -= ColumnMinWidth(pParent, nColumn + 1);
        // The uncovered part decides, but the full width is stored. With a minimum of 200 and a
        // neighbour that gives 80, the 120 left raises a result of 100 to 200 but leaves a result
        // of 150 alone.
        if (nUncovered > nResult)
            nResult = nWidth;
    }
    return nResult;
}

int CGridLayout::GetMaxHeight(wxWindow* pParent) const
{
    int nSum = 0;
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        if (RowHasVisibleItem(pParent, nRow))
            nSum += RowMaxHeight(pParent, nRow);
    return nSum + Margins().GetVertical();
}

int CGridLayout::GetMaxWidth(wxWindow* pParent) const
{
    int nSum = 0;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        if (ColumnHasVisibleItem(pParent, nColumn))
            nSum += ColumnMaxWidth(pParent, nColumn);
    return nSum + Margins().GetHorizontal();
}

int CGridLayout::GetMinHeight(wxWindow* pParent) const
{
    int nSum = 0;
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        if (RowHasVisibleItem(pParent, nRow))
            nSum += RowMinHeight(pParent, nRow);
    return nSum + Margins().GetVertical();
}

int CGridLayout::GetMinWidth(wxWindow* pParent) const
{
    int nSum = 0;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        if (ColumnHasVisibleItem(pParent, nColumn))
            nSum += ColumnMinWidth(pParent, nColumn);
    return nSum + Margins().GetHorizontal();
}

void CGridLayout::Distribute(std::vector<CSizeValue>& sizes, int nAvailable, const Visible& hasVisibleItem,
                             const Limit& maxSize, const Limit& minSize)
{
    const int nCount = static_cast<int>(sizes.size());
    // Each restart has fixed one more line, so the loop ends. With 300 for three columns, the
    // first limited to 60, the share of 100 is too much; that column is fixed at 60 and the others
    // get 120 each if their limits allow it.
    for (;;)
    {
        int nFree = 0;
        for (int i = 0; i < nCount; ++i)
        {
            if (!hasVisibleItem(i))
            {
                // Fixing hidden lines at 0 takes them out of the division without using up any
                // length.
                sizes[i].SetSize(0);
                sizes[i].SetFixed(1);
            }
            else if (!sizes[i].IsFixed())
                ++nFree;
        }
        if (nFree == 0)
            return;

        bool restart = false;
        for (int i = 0; i < nCount && !restart; ++i)
        {
            if (sizes[i].IsFixed() || !hasVisibleItem(i))
                continue;
            const int nSize = nAvailable / nFree;
            sizes[i].SetSize(nSize);
            // Above the maximum, nFixed keeps that value and the minimum is not asked. Otherwise
            // it becomes the minimum, and a share that reaches it stays free.
            int nFixed = maxSize(i);
            if (nSize <= nFixed)
            {
                nFixed = minSize(i);
                if (nSize >= nFixed)
                    continue;
            }
            sizes[i].SetSize(nFixed);
            sizes[i].SetFixed(1);
            nAvailable -= nFixed;
            restart = true;
        }
        // After a pass without a fix, all free lines hold the same share; pixels lost in the
        // division are not handed out.
        if (!restart)
            return;
    }
}

void CGridLayout::SetGeometry(wxWindow* pParent, RECT* pRect)
{
    // The caller's own rectangle is shrunk by the margins here.
    RECT& r = *pRect;
    BuildSizeArrays(pParent);
    const CDistanceDefinition& margins = Margins();
    r.left += margins.GetLeft();
    r.top += margins.GetTop();
    r.right -= margins.GetRight();
    r.bottom -= margins.GetBottom();

    Distribute(
        m_ColumnSizes, r.right - r.left, [&](int c) { return ColumnHasVisibleItem(pParent, c); },
        [&](int c) { return ColumnMaxWidth(pParent, c); }, [&](int c) { return ColumnMinWidth(pParent, c); });
    Distribute(
        m_RowSizes, r.bottom - r.top, [&](int row) { return RowHasVisibleItem(pParent, row); },
        [&](int row) { return RowMaxHeight(pParent, row); },
        [&](int row) { return RowMinHeight(pParent, row); });

    // Starts empty at the corner, so UnionRect ignores it once a real cell arrives; if nothing is
    // visible it stays empty.
    RECT covered{r.left, r.top, r.left, r.top};
    int x = r.left;
    for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
    {
        // Lines skipped here were given size 0, so the positions of the others still add up.
        if (!ColumnHasVisibleItem(pParent, nColumn))
            continue;
        int y = r.top;
        for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        {
            if (!RowHasVisibleItem(pParent, nRow))
                continue;
            CLayoutItem* pItem = Cell(nColumn, nRow);
            if (pItem != nullptr && pItem->TakesPart(pParent))
            {
                // Columns of 80 and 120 with the right cell empty give the item a cell 200 wide.
                RECT cell{x, y, x + m_ColumnSizes[nColumn].GetSize(), y + m_RowSizes[nRow].GetSize()};
                // A hidden item in a cell to the right still ends the span.
                for (int nNext = nColumn + 1; nNext < GetColumnCount() && Cell(nNext, nRow) == nullptr;
                     ++nNext)
                    cell.right += m_ColumnSizes[nNext].GetSize();
                pItem->SetGeometry(pParent, cell);
                UnionRect(&covered, &covered, &cell);
            }
            // The position also moves past empty and hidden cells, which keeps the rows aligned
            // across the columns.
            y += m_RowSizes[nRow].GetSize();
        }
        x += m_ColumnSizes[nColumn].GetSize();
    }
    // The stored area leaves the margins out, since r was shrunk before the cells were placed.
    m_GeometryRect = covered;
}
