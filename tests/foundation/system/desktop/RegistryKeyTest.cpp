/*
 * Runs CRegistryKey and SetClassesRootString against the CProfileStore that keeps their data. Keys
 * and values go into the user's store first and are then read back through a key object, through
 * the store itself, or as raw text from its file. The tests share the store that
 * CProfileStore::User() returns and remove nothing they wrote, so key names must not clash between
 * them.
 */
#include "foundation/system/desktop/RegistryKey.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// The user's profile lies in the test program's own XDG_CONFIG_HOME.
TEST(RegistryKey, OpensTheSameKeyWithOrWithoutALeadingBackslash)
{
    CProfileStore& store = CProfileStore::User();
    const CString path =
        L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    ASSERT_EQ(store.CreateKey(path), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(path, L"Personal", L"/home/u/Dokumente"), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(path, L"Erweitert", L"$HOME/x", REG_EXPAND_SZ), ERROR_SUCCESS);
    const CString subKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    // Both spellings must end in the same state: the leading backslash is dropped from m_sSubKey
    // and does not reach the full path.
    for (const CString& given : {subKey, L"\\" + subKey})
    {
        CRegistryKey key(given);
        EXPECT_TRUE(key.m_hKey.IsOpen());
        EXPECT_EQ(key.m_hKey.path, path);
        EXPECT_EQ(key.m_hParentKey, key.m_hKey);
        EXPECT_EQ(key.m_sSubKey, subKey);
        EXPECT_EQ(key.m_dwAccess, KEY_QUERY_VALUE | KEY_SET_VALUE);
        CString text = L"unverändert";
        // The value was stored as "Personal", so finding it here shows that value names are
        // compared without regard to case.
        key.QueryString(L"personal", text);
        EXPECT_EQ(text, CString(L"/home/u/Dokumente"));
        text = L"unverändert";
        // Neither a REG_EXPAND_SZ value nor a missing one touches the output, so callers can
        // preset a default in it.
        key.QueryString(L"Erweitert", text);
        key.QueryString(L"Fehlt", text);
        EXPECT_EQ(text, CString(L"unverändert"));
    }
}

TEST(RegistryKey, AMissingKeyLeavesEverythingEmpty)
{
    CRegistryKey key(L"Software\\Gibt es nicht");
    EXPECT_FALSE(key.m_hKey.IsOpen());
    EXPECT_FALSE(key.m_hParentKey.IsOpen());
    EXPECT_TRUE(key.m_sSubKey.IsEmpty());
    EXPECT_TRUE(key.m_sKeyPath.IsEmpty());
    EXPECT_EQ(key.m_dwAccess, 0u);
    CString text = L"bleibt";
    key.QueryString(L"", text);
    EXPECT_EQ(text, CString(L"bleibt"));
    EXPECT_FALSE(key.Open(L"Software"));
}

TEST(RegistryKey, ClassesRootKeysAreRecordedInTheProfile)
{
    SetClassesRootString(L".orp", L"", L"ORVA.Projekt");
    SetClassesRootString(L"ORVA.Projekt\\shell\\open\\command", L"", L"\"/usr/bin/orva\" \"%1\"");
    CString text;
    EXPECT_EQ(CProfileStore::User().QueryString(L"HKEY_CLASSES_ROOT\\.orp", L"", text), ERROR_SUCCESS);
    EXPECT_EQ(text, CString(L"ORVA.Projekt"));
    std::ifstream file(CProfileStore::User().GetFilePath(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    // In the file the default value has an empty name, and quotes inside a value are escaped with
    // a backslash.
    EXPECT_NE(content.str().find("[HKEY_CLASSES_ROOT\\ORVA.Projekt\\shell\\open\\command]\n"
                                 "\"\"=sz:\"\\\"/usr/bin/orva\\\" \\\"%1\\\"\"\n"),
              std::string::npos);
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(CProfileStore::User().GetFilePath(), std::string(config) + "/orva/profile");
}
