/*
 * Turns objects into bytes in memory and back. ArchiveImageOf calls Serialize directly and needs
 * an existing object to read its bytes again, while CloneByArchiveImage uses WriteObject and
 * ReadObject, which can create the new object from the stored class.
 */
#include "foundation/system/objects/ArchiveImages.h"

#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
constexpr UINT kGrowBytes = 1024;
constexpr int kArchiveBuffer = 4096;
// Records that see this name know they are being copied, not read from a file.
constexpr const wchar_t* kCopyArchiveName = L".";

std::vector<BYTE> ContentOf(CMemFile& file)
{
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    // Writing has left the position at the end, so it must go back before the read.
    file.SeekToBegin();
    // An empty file skips the read, and a short read throws instead of returning a partly filled
    // image.
    if (!bytes.empty() && file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        AfxThrowFileException(CFileException::endOfFile);
    return bytes;
}
} // namespace

std::vector<BYTE> ArchiveImageOf(CObject& object)
{
    CMemFile file(kGrowBytes);
    CArchive archive(&file, CArchive::store, kArchiveBuffer);
    object.Serialize(archive);
    // Closing flushes the archive's buffer; before that the file may lack the last bytes.
    archive.Close();
    return ContentOf(file);
}

CObject* CloneByArchiveImage(const CObject& object, const CRuntimeClass* pClass)
{
    CMemFile file(kGrowBytes);
    {
        CArchive store(&file, CArchive::store, kArchiveBuffer);
        store.m_strFileName = kCopyArchiveName;
        store.WriteObject(&object);
        store.Close();
    }
    // The load archive starts at the file's current position, which is the end after storing.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, kArchiveBuffer);
    load.m_strFileName = kCopyArchiveName;
    CObject* pClone = load.ReadObject(pClass);
    load.Close();
    return pClone;
}
