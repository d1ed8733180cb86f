#pragma once
// A layout item with fixed limits and no window, which remembers where it was put.

#include "ui/layout/LayoutItem.h"

#include <vector>

struct Limits
{
    int minWidth = 0;
    int maxWidth = 9999;
    int minHeight = 0;
    int maxHeight = 9999;
};

class CFixedItem : public CLayoutItem
{
public:
    explicit CFixedItem(Limits limits, bool visible = true) : m_limits(limits), m_visible(visible) {}

    int TakesPart(wxWindow*) const override { return m_visible; }
    CDistanceDefinition* GetMargins() override { return &m_margins; }
    int GetMaxHeight(wxWindow*) const override { return m_limits.maxHeight; }
    int GetMaxWidth(wxWindow*) const override { return m_limits.maxWidth; }
    int GetMinHeight(wxWindow*) const override { return m_limits.minHeight; }
    int GetMinWidth(wxWindow*) const override { return m_limits.minWidth; }
    void SetGeometry(wxWindow*, RECT rect) override { placed.push_back(rect); }

    void SetVisible(bool visible) { m_visible = visible; }

    // Every rectangle it was given, in order.
    std::vector<RECT> placed;

private:
    Limits m_limits;
    bool m_visible;
    CDistanceDefinition m_margins;
};

// Unbounded in both directions.
inline CFixedItem* NewUnbounded(bool visible = true)
{
    return new CFixedItem(Limits{}, visible);
}
