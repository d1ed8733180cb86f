/*
 * Stores, loads and resets a stamp of two dates and four numbers. Serialize writes a version ahead
 * of the values and checks it on loading before it touches any of them.
 */
#include "model/Versionsstempel.h"

#include "foundation/system/program/StartFlags.h"
#include "model/ArchiveClone.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CVersionsstempel, CObject, 1)

void CVersionsstempel::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Both dates come before the numbers, unlike the order in which the members are declared.
        // The load below must read in exactly this order, or the values end up in the wrong
        // members.
        ar << m_StoreVersion << m_Date1 << m_Date2 << m_Number1 << m_Number2 << m_Number3 << m_Number4;
        return;
    }
    int version = 0;
    ar >> version;
    // The upper limit is 1, so versions 0 and 2 are both refused while the members still hold
    // their old values.
    if (version < 1 || version > m_CurrentVersion)
        ThrowUnknownArchiveVersion(ar);
    if (NoUpdateMode)
        m_StoreVersion = version;
    ar >> m_Date1 >> m_Date2 >> m_Number1 >> m_Number2 >> m_Number3 >> m_Number4;
}

COleDateTime CVersionsstempel::GetDate1() const
{
    return m_Date1;
}

void CVersionsstempel::SetDate1(const COleDateTime& value)
{
    m_Date1 = value;
}

int CVersionsstempel::GetNumber1() const
{
    return m_Number1;
}

void CVersionsstempel::SetNumber1(int value)
{
    m_Number1 = value;
}

COleDateTime CVersionsstempel::GetDate2() const
{
    return m_Date2;
}

void CVersionsstempel::SetDate2(const COleDateTime& value)
{
    m_Date2 = value;
}

int CVersionsstempel::GetNumber2() const
{
    return m_Number2;
}

void CVersionsstempel::SetNumber2(int value)
{
    m_Number2 = value;
}

int CVersionsstempel::GetNumber3() const
{
    return m_Number3;
}

void CVersionsstempel::SetNumber3(int value)
{
    m_Number3 = value;
}

int CVersionsstempel::GetNumber4() const
{
    return m_Number4;
}

void CVersionsstempel::SetNumber4(int value)
{
    m_Number4 = value;
}

void CVersionsstempel::Reset()
{
    m_Number1 = 0;
    m_Number2 = 0;
    m_Number3 = 0;
    m_Number4 = 0;
    // Sets the highest version that Serialize accepts on loading.
    m_CurrentVersion = 1;
}

CVersionsstempel* CVersionsstempel::Clone() const
{
    return CloneThroughArchiveAs(this);
}
