#pragma once
// A stamped number.

#include "platform/Object.h"

class CUserTimeStamp : public CObject
{
    DECLARE_SERIAL(CUserTimeStamp)
public:
    CUserTimeStamp() = default;

    // Layout 1: the version, then the number. Another version fails the load.
    void Serialize(CArchive& ar) override;

    virtual int GetNumber() const;
    virtual void SetNumber(int value);

    virtual void Reset();
    virtual CUserTimeStamp* Clone() const;

private:
    int m_Number = 0;
    int m_CurrentVersion = 1;
    int m_StoreVersion = 1;
};
