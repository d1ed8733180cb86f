#pragma once
// A version stamp: two dates and four numbers.

#include "platform/Object.h"
#include "platform/OleDateTime.h"

class CVersionsstempel : public CObject
{
    DECLARE_SERIAL(CVersionsstempel)
public:
    CVersionsstempel() = default;

    // Layout 1: the version, the first date, the second date, the four numbers.
    // Another version fails the load.
    void Serialize(CArchive& ar) override;

    virtual COleDateTime GetDate1() const;
    virtual void SetDate1(const COleDateTime& value);
    virtual int GetNumber1() const;
    virtual void SetNumber1(int value);
    virtual COleDateTime GetDate2() const;
    virtual void SetDate2(const COleDateTime& value);
    virtual int GetNumber2() const;
    virtual void SetNumber2(int value);
    virtual int GetNumber3() const;
    virtual void SetNumber3(int value);
    virtual int GetNumber4() const;
    virtual void SetNumber4(int value);

    // The numbers become 0; the dates stay.
    virtual void Reset();
    virtual CVersionsstempel* Clone() const;

private:
    COleDateTime m_Date1;
    int m_Number1 = 0;
    COleDateTime m_Date2;
    int m_Number2 = 0;
    int m_Number3 = 0;
    int m_Number4 = 0;
    int m_CurrentVersion = 1;
    int m_StoreVersion = 1;
};
