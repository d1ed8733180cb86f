#pragma once
// Objects written to and read from archives on real files, which carry the file's
// path as their name, as project files do.

#include "../foundation/system/files/ScratchFolder.h"
#include "../platform/ArchiveBytes.h"

#include "foundation/system/program/StartFlags.h"
#include "platform/Archive.h"
#include "platform/File.h"

#include <string>

// The bytes of a file archive that holds the object.
inline Bytes WriteObjectToFile(const CObject* pObject)
{
    CScratchFolder folder;
    const std::string path = folder / "archive.bin";
    {
        CFile file(CString(path.c_str()), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(pObject);
        ar.Close();
    }
    const std::string bytes = CScratchFolder::Read(path);
    return Bytes(bytes.begin(), bytes.end());
}

// One object of the class read from a file archive that holds the bytes; the caller
// owns it. Framework exceptions pass to the caller.
inline CObject* ReadObjectFromFile(const Bytes& bytes, const CRuntimeClass* pClass)
{
    CScratchFolder folder;
    const std::string path = folder / "archive.bin";
    CScratchFolder::Write(path, std::string(bytes.begin(), bytes.end()));
    CFile file(CString(path.c_str()), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObject* pObject = ar.ReadObject(pClass);
    ar.Close();
    return pObject;
}

// Sets the keep-stored-versions switch for one test.
class NoUpdateModeScope
{
public:
    explicit NoUpdateModeScope(BOOL on) : m_saved(NoUpdateMode) { NoUpdateMode = on; }
    ~NoUpdateModeScope() { NoUpdateMode = m_saved; }
    NoUpdateModeScope(const NoUpdateModeScope&) = delete;
    NoUpdateModeScope& operator=(const NoUpdateModeScope&) = delete;

private:
    BOOL m_saved;
};
