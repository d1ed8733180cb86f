/*
 * Adds up opposite margins and stores all four without a check, so negative values pass through
 * unchanged.
 */
#include "ui/layout/DistanceDefinition.h"

int CDistanceDefinition::GetVertical() const
{
    return m_nTop + m_nBottom;
}

void CDistanceDefinition::SetAll(int nLeft, int nTop, int nRight, int nBottom)
{
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nRight = nRight;
    m_nBottom = nBottom;
}

int CDistanceDefinition::GetHorizontal() const
{
    return m_nLeft + m_nRight;
}
