#include "foundation/system/IndexArrayTestObject.h"

#include "foundation/text/IdentifierTexts.h"

CString CIndexArrayTestObject::GetKey() const
{
    return BezeichnerStrLen(m_strSurname, 30) + BezeichnerStrLen(m_strFirstName, 30);
}
