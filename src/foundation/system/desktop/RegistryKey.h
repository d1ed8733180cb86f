#pragma once
// One open key of the profile store (which stands in for the registry) with text values.

#include "platform/ProfileStore.h"

class CRegistryKey
{
public:
    // A key below HKEY_CURRENT_USER, opened at once for reading and setting values.
    explicit CRegistryKey(const CString& subKeyPath);
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Opens the key below the parent key; one leading "\" is dropped. On failure the
    // key and both texts are empty.
    BOOL Open(CString subKeyPath);
    // Opens or creates a key below HKEY_CLASSES_ROOT.
    void CreateClassesRootKey(const CString& subKeyPath);
    // Reads a value of type REG_SZ only; every other type, a missing value or a
    // failure leave the text as it was.
    void QueryString(const CString& valueName, CString& text);

    HKEY m_hParentKey;
    CString m_sSubKey;
    HKEY m_hKey;
    CString m_sKeyPath;
    DWORD m_dwAccess;

private:
    void Clear();
};

// Creates the key below HKEY_CLASSES_ROOT when missing and sets the text value (an
// empty name sets the key's default value). Failures are not reported. Keys there
// are only recorded in the profile; no desktop registration follows from them.
void SetClassesRootString(const CString& subKeyPath, const CString& valueName, const CString& value);
