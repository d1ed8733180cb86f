// The statistics of a point series over its values y' = y - base value.

#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "reports/Punkt.h"
#include "reports/Punkttabelle.h"

#include <algorithm>

// Computes the sums, moving average and regression line by going through GetPointX and GetPointY
// for each value. Those two apply the index check, the element type check and the base value, so
// the statistics above them need none of their own. Without an array the count is 0 and the loops
// do not run.
int CPunkttabelle::GetPointCount() const
{
    return m_pPoints != nullptr ? static_cast<int>(m_pPoints->GetSize()) : 0;
}

double CPunkttabelle::GetPointX(int index) const
{
    if (m_pPoints == nullptr)
        return 0;
    if (index < 0 || index >= m_pPoints->GetSize())
        AfxThrowInvalidArgException();
    return PointAt(index).GetX();
}

double CPunkttabelle::GetPointY(int index) const
{
    if (m_pPoints == nullptr)
        return 0;
    if (index < 0 || index >= m_pPoints->GetSize())
        AfxThrowInvalidArgException();
    // The stored y stays as it is; a new base value therefore takes effect at the next read.
    return PointAt(index).GetY() - m_BaseValue;
}

double CPunkttabelle::GetSumX() const
{
    double sum = 0;
    for (int i = 0; i < GetPointCount(); ++i)
        sum += GetPointX(i);
    return sum;
}

double CPunkttabelle::GetSumY() const
{
    double sum = 0;
    for (int i = 0; i < GetPointCount(); ++i)
        sum += GetPointY(i);
    return sum;
}

double CPunkttabelle::GetSumXY() const
{
    double sum = 0;
    for (int i = 0; i < GetPointCount(); ++i)
        sum += GetPointX(i) * GetPointY(i);
    return sum;
}

double CPunkttabelle::GetSumXX() const
{
    double sum = 0;
    for (int i = 0; i < GetPointCount(); ++i)
        sum += GetPointX(i) * GetPointX(i);
    return sum;
}

double CPunkttabelle::GetMovingAverage(int index, int window) const
{
    // Index 5 with window 3 averages points 5, 4 and 3. Index 2 with window 5 is cut to two
    // points, 2 and 1.
    const int count = std::min(window, index);
    if (count <= 0)
        return GetPointY(index);
    double sum = 0;
    for (int i = index; i > index - count; --i)
        sum += GetPointY(i);
    return sum / count;
}

void CPunkttabelle::ComputeRegression()
{
    // Held as a double so that the products and divisions below are done in floating point.
    const double n = GetPointCount();
    const double sumX = GetSumX();
    const double sumY = GetSumY();
    // The points (0,1), (1,3), (2,5) give d = 3 x 5 - 3 x 3 = 6, slope (3 x 13 - 9 x 3) / 6 = 2
    // and intercept 3 - 2 x 1 = 1.
    const double d = n * GetSumXX() - sumX * sumX;
    // A d that is not a number counts as not 0, as the comparison answers.
    m_Slope = d != 0 ? (n * GetSumXY() - sumY * sumX) / d : 1;
    const double meanX = n != 0 ? sumX / n : 0;
    const double meanY = n != 0 ? sumY / n : 0;
    // Needs the new slope, and places the line through the point of the two means.
    m_Intercept = meanY - m_Slope * meanX;
}
