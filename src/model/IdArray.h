#pragma once
// A list of record ids with a position. Its archive form is the framework's array
// form (the count, then each id as 4 bytes); the position is not archived.

#include "platform/Arrays.h"

class CIdArray : public CDWordArray
{
    DECLARE_SERIAL(CIdArray)
public:
    CIdArray() = default;

    // How many leading ids both arrays share; 0 when the other is null or this one empty.
    virtual int CommonPrefixLength(const CIdArray* pOther) const;
    virtual void ResetPosition();
    virtual CIdArray* Clone() const;

private:
    int m_Position = 0;
};
