/*
 * Keeps a failure text, which stays empty until one is set.
 */
#include "foundation/text/selftest/SelfTest.h"

CString CSelfTest::GetErrorText() const
{
    return m_ErrorText;
}

void CSelfTest::SetErrorText(const CString& text)
{
    m_ErrorText = text;
}
