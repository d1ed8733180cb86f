#pragma once
// The four margins of an item or a layout, in pixels.

class CDistanceDefinition
{
public:
    virtual ~CDistanceDefinition() = default;

    virtual int GetBottom() const { return m_nBottom; }
    virtual void SetBottom(int nBottom) { m_nBottom = nBottom; }
    virtual int GetLeft() const { return m_nLeft; }
    virtual void SetLeft(int nLeft) { m_nLeft = nLeft; }
    virtual int GetRight() const { return m_nRight; }
    virtual void SetRight(int nRight) { m_nRight = nRight; }
    virtual int GetTop() const { return m_nTop; }
    virtual void SetTop(int nTop) { m_nTop = nTop; }
    // Top plus bottom.
    virtual int GetVertical() const;
    virtual void SetAll(int nLeft, int nTop, int nRight, int nBottom);
    // Left plus right.
    virtual int GetHorizontal() const;

private:
    int m_nBottom = 0;
    int m_nLeft = 0;
    int m_nRight = 0;
    int m_nTop = 0;
};
