#pragma once
// Items in rows and columns, the label-and-field block of a form. A cell may stay
// empty; an item spans the empty cells to its right. Rows and columns without a
// visible item take no space. The grid owns its items.

#include "ui/layout/AbstractLayout.h"
#include "ui/layout/LayoutItem.h"
#include "ui/layout/SizeValue.h"

#include <functional>
#include <memory>
#include <vector>

class CGridLayout : public CAbstractLayout
{
public:
    static constexpr int BeyondLastColumn = 99999;

    CGridLayout();
    ~CGridLayout() override;

    int HasVisibleItem(wxWindow* pParent) const override;
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT* pRect) override;

    // Takes ownership and puts the item into the next cell of the current row.
    virtual void AddItem(CLayoutItem* pItem);
    virtual void NewRow();
    // One fresh, unfixed size record per row and per column.
    virtual void BuildSizeArrays(wxWindow* pParent);

    // The helpers below do not look at visibility.
    int RowMaxHeight(wxWindow* pParent, int nRow) const;
    int RowMinHeight(wxWindow* pParent, int nRow) const;
    // What the column needs at most beyond what the empty columns to the right of its
    // items already give them.
    int ColumnMaxWidth(wxWindow* pParent, int nColumn) const;
    // An item that spans columns raises its column to its full minimum width.
    int ColumnMinWidth(wxWindow* pParent, int nColumn) const;

    int GetColumnCount() const { return static_cast<int>(m_Columns.size()); }
    int GetRowCount() const;
    // The area the items covered in the last layout run.
    const RECT& GetGeometryRect() const { return m_GeometryRect; }

private:
    using Limit = std::function<int(int nIndex)>;
    using Visible = std::function<bool(int nIndex)>;

    CLayoutItem* Cell(int nColumn, int nRow) const;
    bool ColumnHasVisibleItem(wxWindow* pParent, int nColumn) const;
    bool RowHasVisibleItem(wxWindow* pParent, int nRow) const;
    // Each line is held against its maximum, then its minimum, in the same pass,
    // starting again after every line that is fixed.
    static void Distribute(std::vector<CSizeValue>& sizes, int nAvailable, const Visible& hasVisibleItem,
                           const Limit& maxSize, const Limit& minSize);

    int m_nCurrentColumn = 0;
    int m_nCurrentRow = 0;
    RECT m_GeometryRect;
    std::vector<CSizeValue> m_RowSizes;
    std::vector<CSizeValue> m_ColumnSizes;
    // Columns of cells indexed by row; a column may be shorter than the longest.
    std::vector<std::vector<std::unique_ptr<CLayoutItem>>> m_Columns;
};
