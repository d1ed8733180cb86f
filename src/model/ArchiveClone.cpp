/*
 * Copies an object by writing it to a memory file and reading it back through a second archive of
 * the same name.
 */
#include "model/ArchiveClone.h"

#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
// The name that marks an archive as a clone of one object.
const wchar_t* const CloneArchiveName = L".";
constexpr UINT MemoryGrowth = 1024;
constexpr int ArchiveBuffer = 4096;
} // namespace

CObject* CloneThroughArchive(const CObject* pObject, const CRuntimeClass* pClass)
{
    CMemFile file(MemoryGrowth);
    {
        CArchive store(&file, CArchive::store, ArchiveBuffer);
        store.m_strFileName = CloneArchiveName;
        store.WriteObject(pObject);
        // Closing flushes the archive's buffer into the file, so it must come before the rewind
        // and the read.
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, ArchiveBuffer);
    load.m_strFileName = CloneArchiveName;
    CObject* copy = load.ReadObject(pClass);
    load.Close();
    return copy;
}
