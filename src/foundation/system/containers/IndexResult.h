#pragma once
// The answer of a search in a key index: where the search ended, whether the key there
// begins with the sought text, and the last key of the run that does.

#include "platform/Object.h"

class CIndexResult : public CObject
{
public:
    CIndexResult() = default;
    CIndexResult(int nMatch, int nLast, int nFirst) : m_nMatch(nMatch), m_nLast(nLast), m_nFirst(nFirst) {}
    CIndexResult(const CIndexResult& other)
        : CObject(), m_nMatch(other.m_nMatch), m_nLast(other.m_nLast), m_nFirst(other.m_nFirst)
    {
    }
    CIndexResult& operator=(const CIndexResult& other);

    // 1 when the key at the first position begins with the sought text, else 0.
    virtual int GetMatch() const { return m_nMatch; }
    virtual void SetMatch(int nMatch) { m_nMatch = nMatch; }

    int GetLast() const { return m_nLast; }
    int GetFirst() const { return m_nFirst; }

private:
    int m_nMatch = 0;
    int m_nLast = 0;
    int m_nFirst = 0;
};
