/*
 * Stores and loads a single number behind a version that guards its layout.
 */
#include "model/UserTimeStamp.h"

#include "foundation/system/program/StartFlags.h"
#include "model/ArchiveClone.h"
#include "foundation/system/objects/ArchiveVersion.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CUserTimeStamp, CObject, 1)

void CUserTimeStamp::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_StoreVersion << m_Number;
        return;
    }
    int version = 0;
    ar >> version;
    // With m_CurrentVersion at 1 only version 1 passes; 0 and 2 are both rejected before the
    // number is read.
    if (version < 1 || version > m_CurrentVersion)
        ThrowUnknownArchiveVersion(ar);
    // In this mode a later store writes back the version that was read.
    if (NoUpdateMode)
        m_StoreVersion = version;
    ar >> m_Number;
}

int CUserTimeStamp::GetNumber() const
{
    return m_Number;
}

void CUserTimeStamp::SetNumber(int value)
{
    m_Number = value;
}

void CUserTimeStamp::Reset()
{
    m_Number = 0;
    m_CurrentVersion = 1;
}

CUserTimeStamp* CUserTimeStamp::Clone() const
{
    return CloneThroughArchiveAs(this);
}
