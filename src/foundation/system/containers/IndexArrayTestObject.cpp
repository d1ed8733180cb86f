/*
 * Asks for the same width of 30 for both parts, so the first name starts at a fixed position.
 */
#include "foundation/system/containers/IndexArrayTestObject.h"

#include "foundation/text/html/IdentifierTexts.h"

CString CIndexArrayTestObject::GetKey() const
{
    return BezeichnerStrLen(m_strSurname, 30) + BezeichnerStrLen(m_strFirstName, 30);
}
