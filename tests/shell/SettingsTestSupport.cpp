/*
 * Helpers the settings tests build on: they turn short section names into full paths below the
 * application key, make profile values for comparison, and read or write whole files. Put, Stored
 * and ClearUserProfile work on the one user profile of this process, so a test clears it before
 * relying on its content.
 */
#include "SettingsTestSupport.h"

#include "platform/AppProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

HKEY AppKey()
{
    return HKEY{GetAppProfileKeyPath()};
}

CString AppKeyPath(const CString& keyPath)
{
    return ProfileKeyPath(AppKey(), keyPath);
}

void ClearUserProfile()
{
    CProfileStore::User().DeleteKeyTree(L"HKEY_CURRENT_USER");
    CProfileStore::User().DeleteKeyTree(L"HKEY_CLASSES_ROOT");
}

std::string UserProfileBytes()
{
    return ReadBytes(CProfileStore::User().GetFilePath());
}

void Put(const CString& keyPath, const CString& name, const ProfileValue& value)
{
    CProfileStore& store = CProfileStore::User();
    ASSERT_EQ(store.CreateKey(AppKeyPath(keyPath)), ERROR_SUCCESS);
    ASSERT_EQ(store.SetValue(AppKeyPath(keyPath), name, value), ERROR_SUCCESS);
}

ProfileValue Dword(DWORD number)
{
    ProfileValue value;
    value.type = REG_DWORD;
    value.number = number;
    return value;
}

ProfileValue Text(const CString& text, DWORD type)
{
    ProfileValue value;
    value.type = type;
    value.text = text;
    return value;
}

ProfileValue Bytes(std::vector<BYTE> bytes, DWORD type)
{
    ProfileValue value;
    value.type = type;
    value.bytes = std::move(bytes);
    return value;
}

ProfileValue Stored(const CString& keyPath, const CString& name)
{
    // A failed query returns a fresh value, so nothing the store may have filled in gets out.
    ProfileValue value;
    if (CProfileStore::User().QueryValue(AppKeyPath(keyPath), name, value) != ERROR_SUCCESS)
        return ProfileValue();
    return value;
}

std::string ReadBytes(const std::string& path)
{
    // A file that can't be opened reads as empty.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X in place, hence the writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}
