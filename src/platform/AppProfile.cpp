/*
 * Maps section and entry names to paths and values in the user's profile store. Readers fall back
 * to a default or report failure, and writers create the section's key before they set a value.
 */
#include "platform/AppProfile.h"

CString GetAppProfileKeyPath()
{
    return ProfileKeyPath(HKEY_CURRENT_USER, L"Software\\ORVA 1.9\\orva");
}

namespace
{
// A section "Fonts" becomes the application key followed by "\Fonts".
CString SectionPath(LPCTSTR section)
{
    return GetAppProfileKeyPath() + L"\\" + section;
}
} // namespace

UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int nDefault)
{
    // A default of -1 comes back as 0xFFFFFFFF, because the result is unsigned.
    DWORD number = 0;
    if (CProfileStore::User().QueryDWord(SectionPath(section), entry, number) != ERROR_SUCCESS)
        return static_cast<UINT>(nDefault);
    return number;
}

CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR lpszDefault)
{
    CString text;
    if (CProfileStore::User().QueryString(SectionPath(section), entry, text) != ERROR_SUCCESS)
        return CString(lpszDefault);
    return text;
}

BOOL GetProfileBinary(LPCTSTR section, LPCTSTR entry, std::vector<BYTE>& bytes)
{
    return CProfileStore::User().QueryBinary(SectionPath(section), entry, bytes) == ERROR_SUCCESS;
}

BOOL WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const std::vector<BYTE>& bytes)
{
    CProfileStore& store = CProfileStore::User();
    const CString path = SectionPath(section);
    // The value is set only once its key exists; a failure of either step gives FALSE.
    return store.CreateKey(path) == ERROR_SUCCESS && store.SetBinary(path, entry, bytes) == ERROR_SUCCESS;
}

BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int nValue)
{
    CProfileStore& store = CProfileStore::User();
    const CString path = SectionPath(section);
    return store.CreateKey(path) == ERROR_SUCCESS &&
           store.SetDWord(path, entry, static_cast<DWORD>(nValue)) == ERROR_SUCCESS;
}

BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    CProfileStore& store = CProfileStore::User();
    const CString path = SectionPath(section);
    // Deleting creates no key, unlike storing.
    if (value == nullptr)
    {
        const LONG result = store.DeleteValue(path, entry);
        // A value that was not there counts as deleted, so deleting twice succeeds.
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    return store.CreateKey(path) == ERROR_SUCCESS && store.SetString(path, entry, value) == ERROR_SUCCESS;
}

// The member's lifetime is the batch: it begins here and ends with this object.
CAppProfileBatch::CAppProfileBatch() : m_batch(CProfileStore::User()) {}
