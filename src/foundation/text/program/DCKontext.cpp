/*
 * Hands every caller the same object, so a value set once is seen program-wide.
 */
#include "foundation/text/program/DCKontext.h"

double CDCKontext::GetValue() const
{
    return m_Value;
}

void CDCKontext::SetValue(double value)
{
    m_Value = value;
}

CDCKontext& GetDCKontext()
{
    static CDCKontext kontext(1.0);
    return kontext;
}
