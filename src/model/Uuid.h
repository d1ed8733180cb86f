#pragma once
// A GUID with its registry text form without braces, upper case
// ("XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX").

#include "platform/CString.h"
#include "platform/Object.h"

// A GUID as the system lays it out: Data1 to Data3 as integers, Data4 as bytes.
struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

class CUuid : public CObject
{
    DECLARE_SERIAL(CUuid)
public:
    CUuid() = default;

    // Its archive form is the text form, one text, and "null" while the GUID is not valid,
    // so that it reads back not valid; an empty stored text reads as a new GUID.
    void Serialize(CArchive& ar) override;

    virtual int GetValid() const;
    virtual void SetValid(int valid);
    virtual GUID GetGuid() const;
    virtual void SetGuid(const GUID& guid);

    // An empty text makes a new random GUID; any other text must be the text form
    // without braces. The valid flag tells whether either worked.
    virtual void SetFromString(const CString& text);
    // The empty text while the GUID is not valid.
    virtual CString ToString() const;

private:
    int m_Valid = 0;
    GUID m_Guid = {};
};
