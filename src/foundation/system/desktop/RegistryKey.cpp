/*
 * Keeps one key of the user's profile store open as its canonical path, through which values are
 * read and set. A failed opening empties all the fields, and the value calls then do nothing.
 */
#include "foundation/system/desktop/RegistryKey.h"

CRegistryKey::CRegistryKey(const CString& subKeyPath)
    : m_hParentKey(HKEY_CURRENT_USER), m_dwAccess(KEY_QUERY_VALUE | KEY_SET_VALUE)
{
    Open(subKeyPath);
}

CRegistryKey::~CRegistryKey() = default;

void CRegistryKey::Clear()
{
    // With the parent emptied too, a later Open on this object fails at once; only
    // CreateClassesRootKey makes it usable again.
    m_hParentKey = HKEY();
    m_hKey = HKEY();
    m_sSubKey.Empty();
    m_sKeyPath.Empty();
    m_dwAccess = 0;
}

BOOL CRegistryKey::Open(CString subKeyPath)
{
    if (!subKeyPath.IsEmpty() && subKeyPath[0] == L'\\')
        subKeyPath = subKeyPath.Mid(1);
    m_sSubKey = subKeyPath;
    m_sKeyPath = subKeyPath;
    CString canonical;
    if (!m_hParentKey.IsOpen() ||
        CProfileStore::User().OpenKey(ProfileKeyPath(m_hParentKey, subKeyPath), &canonical) != ERROR_SUCCESS)
    {
        Clear();
        return FALSE;
    }
    m_hKey = HKEY{canonical};
    // The opened key becomes the parent of the next Open: opening "A" and then "B" leads to "A\B".
    m_hParentKey = m_hKey;
    return TRUE;
}

void CRegistryKey::CreateClassesRootKey(const CString& subKeyPath)
{
    m_hParentKey = HKEY_CLASSES_ROOT;
    m_sSubKey = subKeyPath;
    m_sKeyPath = subKeyPath;
    m_dwAccess = KEY_QUERY_VALUE | KEY_SET_VALUE;
    const CString path = ProfileKeyPath(HKEY_CLASSES_ROOT, subKeyPath);
    CString canonical;
    CProfileStore& store = CProfileStore::User();
    // Creating comes first so that the opening, which supplies the canonical path, finds the key.
    if (store.CreateKey(path) != ERROR_SUCCESS || store.OpenKey(path, &canonical) != ERROR_SUCCESS)
    {
        Clear();
        return;
    }
    m_hKey = HKEY{canonical};
}

void CRegistryKey::QueryString(const CString& valueName, CString& text)
{
    if (m_hKey.IsOpen())
        CProfileStore::User().QueryString(m_hKey.path, valueName, text);
}

void SetClassesRootString(const CString& subKeyPath, const CString& valueName, const CString& value)
{
    // This first opening is only a by-product of construction; the next call replaces parent, key
    // and access.
    CRegistryKey key(L"");
    key.CreateClassesRootKey(subKeyPath);
    if (key.m_hKey.IsOpen())
        CProfileStore::User().SetString(key.m_hKey.path, valueName, value);
}
