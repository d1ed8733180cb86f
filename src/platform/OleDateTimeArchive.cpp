#include "platform/Archive.h"
#include "platform/OleDateTime.h"

CArchive& operator<<(CArchive& ar, const COleDateTime& date)
{
    ar << static_cast<LONG>(date.m_status);
    return ar << date.m_dt;
}

CArchive& operator>>(CArchive& ar, COleDateTime& date)
{
    LONG status = 0;
    double dt = 0.0;
    ar >> status >> dt;
    date.m_dt = dt;
    switch (status)
    {
    case COleDateTime::valid:
        // A damaged file must not bring in a date that looks valid but has no parts.
        date = COleDateTime(dt);
        break;
    case COleDateTime::null:
        date.m_status = COleDateTime::null;
        break;
    default:
        date.m_status = COleDateTime::invalid;
        break;
    }
    return ar;
}
