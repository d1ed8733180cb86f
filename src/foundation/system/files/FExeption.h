#pragma once
// The error that the steps of a file operation throw, as a heap pointer; the operation
// that catches it copies text and code into its error state and deletes it.

#include "platform/CString.h"

class CFExeption
{
public:
    // The system's message for the code.
    explicit CFExeption(DWORD errorCode);
    // A text of the operation itself; the code is 0.
    explicit CFExeption(const CString& errorText);

    CString m_sError;
    DWORD m_dwError;
};
