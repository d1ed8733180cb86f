// The archive form of a point series; the layouts are listed in the header.

#include "foundation/system/objects/ArchiveVersion.h"
#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "reports/Punkt.h"
#include "reports/Punkttabelle.h"

#include <memory>

namespace
{
constexpr int newestLayout = 6;

bool IsPoint(const CObject* pElement)
{
    return pElement != nullptr && pElement->IsKindOf(RUNTIME_CLASS(CPunkt));
}

// The points array read: null when the archive holds none. Every element must be a
// point; otherwise the archive deletes what it made and the user exception ends the
// load.
std::unique_ptr<CObArray> ReadPoints(CArchive& ar)
{
    std::unique_ptr<CObArray> pRead(static_cast<CObArray*>(ar.ReadOwnedObject(RUNTIME_CLASS(CObArray))));
    if (pRead == nullptr)
        return pRead;
    for (INT_PTR i = 0; i < pRead->GetSize(); ++i)
    {
        if (!IsPoint(pRead->GetAt(i)))
        {
            ar.TakeElements(*pRead, [](CObject*) { return false; });
            pRead->RemoveAll();
            ar.DeleteWhenDone(pRead.release());
            throw new CUserException;
        }
    }
    ar.TakeElements(*pRead, IsPoint);
    return pRead;
}
} // namespace

template <typename Visit> void CPunkttabelle::ForEachLayoutField(int version, Visit&& visit)
{
    if (version >= 2)
        visit(m_BaseValue);
    if (version >= 4)
        visit(m_LineWidth);
    if (version >= 3)
    {
        visit(m_RegressionOutOfDate);
        visit(m_LineFlag);
    }
    if (version >= 6)
        visit(m_FillFlag);
    if (version >= 3)
    {
        visit(m_Intercept);
        visit(m_Slope);
    }
    if (version >= 5)
    {
        visit(m_ValueMinimum);
        visit(m_ValueMaximum);
    }
}

void CPunkttabelle::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_StoreVersion;
        ar.WriteObject(GetPoints());
        ar << m_Name << m_Colour;
        ForEachLayoutField(m_StoreVersion, [&ar](auto& field) { ar << field; });
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > newestLayout)
        ThrowUnknownArchiveVersion(ar);
    if (ar.m_strFileName != L".")
        Reset();
    SetPoints(ReadPoints(ar).release());
    ar >> m_Name >> m_Colour;
    ForEachLayoutField(version, [&ar](auto& field) { ar >> field; });
    // Tables written in an older layout stay in it when the program was started to
    // keep stored versions, so files shared with older installs stay readable.
    if (NoUpdateMode)
        m_StoreVersion = version;
}
