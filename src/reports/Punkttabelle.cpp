/*
 * Manages the lifetime of a series' point array and the cached regression line. The array is
 * created on first request, replaced through SetPoints and released together with its elements.
 * Slope and intercept share one out-of-date flag, so reading either refreshes both.
 */
#include "reports/Punkttabelle.h"

#include "platform/Archive.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "reports/Punkt.h"

IMPLEMENT_SERIAL(CPunkttabelle, CObject, 1)

namespace
{
// The element as a point; anything else is no part of a point series.
const CPunkt& AsPoint(const CObject* pElement)
{
    // The downcast also gives null for a null element, so an empty slot raises the same exception
    // as a foreign object.
    const CPunkt* pPoint = DYNAMIC_DOWNCAST(CPunkt, const_cast<CObject*>(pElement));
    if (pPoint == nullptr)
        throw new CUserException;
    return *pPoint;
}
} // namespace

CPunkttabelle::~CPunkttabelle()
{
    if (m_pPoints == nullptr)
        return;
    for (INT_PTR i = 0; i < m_pPoints->GetSize(); ++i)
        delete m_pPoints->GetAt(i);
    delete m_pPoints;
}

CObArray* CPunkttabelle::GetPoints()
{
    if (m_pPoints == nullptr)
        m_pPoints = new CObArray; // the table's
    return m_pPoints;
}

void CPunkttabelle::SetPoints(CObArray* pPoints)
{
    // Without this test, setting the array already held would delete it and then keep the dangling
    // pointer.
    if (pPoints == m_pPoints)
        return;
    DeletePoints();
    m_pPoints = pPoints;
}

double CPunkttabelle::GetIntercept()
{
    // SetPoints and SetBaseValue leave this flag alone; whoever changes the points or the base
    // value has to set it to get a fresh line.
    if (m_RegressionOutOfDate)
    {
        ComputeRegression();
        m_RegressionOutOfDate = 0;
    }
    return m_Intercept;
}

double CPunkttabelle::GetSlope()
{
    if (m_RegressionOutOfDate)
    {
        // The flag is cleared only afterwards, so an exception from a foreign element leaves it
        // set and the next read tries again.
        ComputeRegression();
        m_RegressionOutOfDate = 0;
    }
    return m_Slope;
}

const CPunkt& CPunkttabelle::PointAt(INT_PTR index) const
{
    return AsPoint(m_pPoints->GetAt(index));
}

void CPunkttabelle::DeletePoints()
{
    if (m_pPoints == nullptr)
        return;
    for (INT_PTR i = 0; i < m_pPoints->GetSize(); ++i)
    {
        CObject* pElement = m_pPoints->GetAt(i);
        try
        {
            // Called only for its exception, which is caught inside the loop so that the remaining
            // elements are still deleted.
            AsPoint(pElement);
        }
        catch (CException* e)
        {
            e->ReportError();
            e->Delete();
        }
        delete pElement;
    }
    delete m_pPoints;
    // Null lets GetPoints make a new array and keeps the destructor from deleting this one again.
    m_pPoints = nullptr;
}

void CPunkttabelle::Reset()
{
    DeletePoints();
    m_Name.Empty();
    m_Colour = 0;
    m_BaseValue = 0;
    m_LineWidth = 2;
    m_RegressionOutOfDate = 1;
    m_LineFlag = 1;
    m_FillFlag = 0;
    m_OwnAxisOff = 0;
    m_Intercept = 0;
    m_Slope = 0;
    m_ValueMinimum = 0;
    m_ValueMaximum = 100.0;
    m_BeingDrawn = 0;
}
