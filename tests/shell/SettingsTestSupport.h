#pragma once
// What the settings store's tests share: the application key, temporary folders and
// whole-file bytes.

#include "platform/ProfileStore.h"

#include <string>
#include <vector>

// The application key the program keeps its sections under.
HKEY AppKey();
// The full path of a key below the application key.
CString AppKeyPath(const CString& keyPath);

// Empties the user's profile (its file then holds no key).
void ClearUserProfile();
std::string UserProfileBytes();

// Creates the key below the application key and stores the value there.
void Put(const CString& keyPath, const CString& name, const ProfileValue& value);
ProfileValue Dword(DWORD number);
ProfileValue Text(const CString& text, DWORD type = REG_SZ);
ProfileValue Bytes(std::vector<BYTE> bytes, DWORD type = REG_BINARY);
// The value below the application key; type REG_NONE when it is missing.
ProfileValue Stored(const CString& keyPath, const CString& name);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// A new folder below the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
