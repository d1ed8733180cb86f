/*
 * Copies the three search values one by one; assigning a result to itself changes nothing.
 */
#include "foundation/system/containers/IndexResult.h"

CIndexResult& CIndexResult::operator=(const CIndexResult& other)
{
    m_nMatch = other.m_nMatch;
    m_nLast = other.m_nLast;
    m_nFirst = other.m_nFirst;
    return *this;
}
