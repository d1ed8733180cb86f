#pragma once
// The base of the program's interfaces, and the program-wide counter from which each
// interface kind draws its number.

#include "platform/CString.h"
#include "platform/Object.h"

class CInterface : public CObject
{
public:
    virtual ULONG AddRef() { return 0; }
    virtual CString GetName() const { return L"Interface"; }
    // The object that answers for the interface number; the base knows none.
    virtual CObject* GetInterface(int nInterface);
    virtual ULONG Release() { return 0; }
};

// Hands out 1, 2, 3 … in the order of the calls; the signal-handler interface always
// holds 1, later interface kinds draw theirs at static initialisation.
int DrawInterfaceNumber();
