#pragma once
// One point of a point series: x and y. Archived as the 32-bit layout version 1 and
// the two values as 8-byte doubles; an archive of any other version is refused.

#include "platform/Object.h"

class CPunkt : public CObject
{
    DECLARE_SERIAL(CPunkt)
public:
    CPunkt() = default;
    CPunkt(double x, double y) : m_x(x), m_y(y) {}

    virtual double GetX() const { return m_x; }
    virtual void SetX(double x) { m_x = x; }
    virtual double GetY() const { return m_y; }
    virtual void SetY(double y) { m_y = y; }
    // x and y back to 0.
    virtual void Reset();

    // Reading starts from a reset point unless the archive copies one (named ".").
    void Serialize(CArchive& ar) override;
    // The layout written, and the newest layout there is.
    int GetStoreVersion() const { return m_StoreVersion; }
    int GetCurrentVersion() const { return m_CurrentVersion; }

private:
    double m_x = 0;
    double m_y = 0;
    int m_StoreVersion = 1;
    int m_CurrentVersion = 1;
};
