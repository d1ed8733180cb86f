#pragma once
// Test helpers: the bytes an archive writes, and an archive that reads given bytes.

#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/Object.h"

#include <functional>
#include <memory>
#include <vector>

using Bytes = std::vector<BYTE>;

inline Bytes StoreBytes(const std::function<void(CArchive&)>& write, int bufferSize = 4096)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufferSize);
    write(ar);
    ar.Close();
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// A memory file holding a copy of the bytes and a loading archive on it.
struct LoadingArchive
{
    explicit LoadingArchive(const Bytes& bytes, int bufferSize = 4096)
    {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.SeekToBegin();
        ar = std::make_unique<CArchive>(&file, CArchive::load, bufferSize);
    }
    CMemFile file;
    std::unique_ptr<CArchive> ar;
};

// What the object's Serialize writes.
inline Bytes SerializedImage(CObject& object)
{
    return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Reads the image into the object under the archive's file name; the archive's exceptions
// reach the caller.
inline void ReadSerializedImage(CObject& object, const Bytes& image, const CString& archiveName = L"image")
{
    LoadingArchive loading(image);
    loading.ar->m_strFileName = archiveName;
    object.Serialize(*loading.ar);
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes Ascii(const char* text)
{
    Bytes bytes;
    for (const char* p = text; *p != '\0'; ++p)
        bytes.push_back(static_cast<BYTE>(*p));
    return bytes;
}

// The cause of the CArchiveException that the action throws; -1 when it throws none.
inline int ArchiveFailureCause(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (CArchiveException* e)
    {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
