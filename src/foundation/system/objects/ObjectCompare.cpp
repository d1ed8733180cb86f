/*
 * Both functions see only what Serialize writes: a member left out of it neither affects a
 * comparison nor gets copied.
 */
#include "foundation/system/objects/ObjectCompare.h"

#include "foundation/system/objects/ArchiveImages.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

BOOL CompareObjects(CObject* pFirst, CObject* pSecond)
{
    // Two null pointers count as unequal too.
    if (pFirst == nullptr || pSecond == nullptr)
        return FALSE;
    return ArchiveImageOf(*pFirst) == ArchiveImageOf(*pSecond) ? TRUE : FALSE;
}

void CopyObjectData(CObject* pSource, CObject* pTarget)
{
    if (pSource == nullptr || pTarget == nullptr)
        return;
    std::vector<BYTE> image = ArchiveImageOf(*pSource);
    // The file reads straight from the vector's buffer, so the image must outlive the file and the
    // archive.
    CMemFile file(image.data(), static_cast<UINT>(image.size()));
    CArchive archive(&file, CArchive::load, 4096);
    pTarget->Serialize(archive);
    archive.Close();
}
