#pragma once
// The size of one grid row or column while the grid shares its space.

class CSizeValue
{
public:
    virtual ~CSizeValue() = default;

    virtual int IsFixed() const { return m_bFixed; }
    virtual void SetFixed(int bFixed) { m_bFixed = bFixed ? 1 : 0; }
    virtual int GetSize() const { return m_nSize; }
    virtual void SetSize(int nSize) { m_nSize = nSize; }

private:
    int m_bFixed = 0;
    int m_nSize = 0;
};
