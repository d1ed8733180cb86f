#pragma once
// Test helpers for archive images: the bytes an archive writes, reading given bytes,
// golden fixtures and the cause of a thrown archive exception.

#include "platform/Archive.h"
#include "platform/MemFile.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

inline Bytes StoredBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Reads the bytes through a loading archive with the given file name.
inline void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read,
                      const wchar_t* name = L"Archiv.dat")
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    ar.m_strFileName = name;
    read(ar);
    ar.Close();
}

inline Bytes SystemFixture(const char* name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/system/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
