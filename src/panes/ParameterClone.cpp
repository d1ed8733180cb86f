/*
 * Copies an object by a round trip through memory, so the copy holds just what the class's
 * Serialize writes and reads back.
 */
#include "panes/ParameterClone.h"

#include "platform/Archive.h"
#include "platform/MemFile.h"

CObject* CloneThroughMemoryArchive(const CObject& object)
{
    constexpr UINT growBytes = 1024;
    constexpr int bufferSize = 4096;
    CMemFile file(growBytes);
    {
        CArchive store(&file, CArchive::store, bufferSize);
        store.m_strFileName = L".";
        store.WriteObject(&object);
        // Flushes the buffered bytes into the file before it is rewound and read.
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, bufferSize);
    load.m_strFileName = L".";
    return load.ReadObject(object.GetRuntimeClass());
}
