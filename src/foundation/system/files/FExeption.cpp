/*
 * Fills an error's text and code, either from a system code or from a ready text.
 */
#include "foundation/system/files/FExeption.h"

#include "platform/SystemError.h"

CFExeption::CFExeption(DWORD errorCode) : m_sError(SystemErrorText(errorCode)), m_dwError(errorCode) {}

CFExeption::CFExeption(const CString& errorText) : m_sError(errorText), m_dwError(0) {}
