// Copies and comparisons of records through their archive images.

#include "model/TreeEntry.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

#include <vector>

namespace
{
constexpr int ArchiveBuffer = 4096;
} // namespace

CTreeEntry* CTreeEntry::Clone()
{
    auto* clone = static_cast<CTreeEntry*>(CloneByArchiveImage(*this, RUNTIME_CLASS(CTreeEntry)));
    // The new flag is set by hand after the image copy, so the clone agrees with its source
    // whatever the image holds.
    clone->SetNew(IsNew());
    return clone;
}

// Like Clone, but a CException is reported and answered with nullptr, so callers must test the
// result; other exception types still pass through.
CTreeEntry* CTreeEntry::CloneSafe()
{
    try
    {
        return Clone();
    }
    catch (CException* e)
    {
        e->ReportError();
        e->Delete();
    }
    return nullptr;
}

int CTreeEntry::CopyContentFrom(CTreeEntry* pSource)
{
    if (pSource == nullptr)
        return 0;
    // Unnamed, so that the children are part of the image.
    std::vector<BYTE> image = ArchiveImageOf(*pSource);
    // The file works directly on the image's bytes, so the image is declared first and outlives
    // both file and archive.
    CMemFile file(image.data(), static_cast<UINT>(image.size()));
    CArchive load(&file, CArchive::load, ArchiveBuffer);
    Serialize(load);
    load.Close();
    SetNew(pSource->IsNew());
    return 1;
}

bool CTreeEntry::IsSameContent(CObject* pEntry, CObject* pOther)
{
    // Two null pointers count as different, not as equal.
    if (pEntry == nullptr || pOther == nullptr)
        return false;
    return ArchiveImageOf(*pEntry) == ArchiveImageOf(*pOther);
}

int CTreeEntry::IsSameContentAs(CObject* pOther)
{
    return IsSameContent(this, pOther) ? 1 : 0;
}
