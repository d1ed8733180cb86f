#pragma once
// Pages on top of each other inside a frame control, such as the pages of a tab
// control. Every page gets the frame's rectangle less the two insets; which page shows
// is up to the window, which shows and hides the pages' controls. The layout owns its
// frame item and its pages.

#include "ui/layout/AbstractLayout.h"
#include "ui/layout/LayoutItem.h"
#include "ui/layout/LayoutLayout.h"

#include <functional>
#include <memory>
#include <vector>

class CStackedLayout : public CAbstractLayout
{
public:
    CStackedLayout();
    ~CStackedLayout() override;

    // True when any page takes part.
    int HasVisibleItem(wxWindow* pParent) const override;
    // The largest page plus the insets; the margins are not counted.
    int GetMaxHeight(wxWindow* pParent) const override;
    int GetMaxWidth(wxWindow* pParent) const override;
    int GetMinHeight(wxWindow* pParent) const override;
    int GetMinWidth(wxWindow* pParent) const override;
    void SetGeometry(wxWindow* pParent, RECT* pRect) override;

    // 0 when the index is out of range; a page not deleted goes back to the caller.
    virtual int RemovePageAt(int nIndex, int bDelete);
    // 0 when the page is not in the layout.
    virtual int RemovePage(CLayoutLayout* pPage, int bDelete);
    virtual void ForEachPage(std::function<void(CLayoutLayout* pPage)> visit) const;
    // Distance of the pages from the right (cx) and the bottom (cy) edge.
    virtual SIZE GetBottomRightInset() const { return m_BottomRightInset; }
    virtual void SetBottomRightInset(SIZE inset) { m_BottomRightInset = inset; }
    virtual CLayoutItem* GetFrameItem() const { return m_pFrameItem.get(); }
    // Takes ownership; the previous frame item is deleted.
    virtual void SetFrameItem(CLayoutItem* pItem);
    // Distance of the pages from the left (cx) and the top (cy) edge.
    virtual SIZE GetTopLeftInset() const { return m_TopLeftInset; }
    virtual void SetTopLeftInset(SIZE inset) { m_TopLeftInset = inset; }
    // Takes ownership and appends the page.
    virtual void AddPage(CLayoutLayout* pPage);

    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }

private:
    SIZE m_BottomRightInset;
    std::unique_ptr<CLayoutItem> m_pFrameItem;
    SIZE m_TopLeftInset;
    std::vector<std::unique_ptr<CLayoutLayout>> m_Pages;
};
