/*
 * Plain getters for what the elements stored when they were constructed.
 */
#include "foundation/text/json/LanguageElements.h"

int CSprachelement::GetPosition() const
{
    return m_Position;
}

CString Cstring_expression::GetText() const
{
    return m_Text;
}
