/*
 * Checks that changes made to a profile store inside a batch can be taken back, both in what the
 * store answers and in the bytes of its file. The fixture builds a store on a file in a fresh
 * temporary folder and saves one subkey and one number, so every test has a known state to return
 * to. The tests call Discard while the batch is still alive and check again after its scope has
 * closed, which also covers what ending a discarded batch does.
 */
#include "platform/ProfileStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
const CString g_section = L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\Settings";
const CString g_pane = L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\Settings\\Pane-1";

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class ProfileBatchDiscardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the six X, so the pattern has to be a
        // modifiable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-discard-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_file = m_folder + "/orva/profile";
        m_store = std::make_unique<CProfileStore>(m_file);
        // Creating Pane-1 also creates Settings above it, which the next line needs: a value
        // cannot be set under a key that does not exist.
        ASSERT_EQ(m_store->CreateKey(g_pane), ERROR_SUCCESS);
        ASSERT_EQ(m_store->SetDWord(g_section, L"ApplicationLook", 7), ERROR_SUCCESS);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    bool HasValue(const CString& name)
    {
        ProfileValue value;
        return m_store->QueryValue(g_section, name, value) == ERROR_SUCCESS;
    }

    std::string m_folder;
    std::string m_file;
    std::unique_ptr<CProfileStore> m_store;
};
} // namespace

TEST_F(ProfileBatchDiscardTest, DiscardedChangesNeitherStayInMemoryNorReachTheFile)
{
    const std::string saved = ReadBytes(m_file);
    {
        CProfileStore::Batch batch(*m_store);
        ASSERT_EQ(m_store->DeleteKeyTree(g_pane), ERROR_SUCCESS);
        ASSERT_EQ(m_store->SetDWord(g_section, L"ApplicationLook", 1), ERROR_SUCCESS);
        ASSERT_EQ(m_store->CreateKey(g_section + L"\\Neu"), ERROR_SUCCESS);
        // The discard takes effect at once, so the two checks below already see the old tree
        // although the batch is still open.
        batch.Discard();
        EXPECT_TRUE(m_store->KeyExists(g_pane));
        EXPECT_FALSE(m_store->KeyExists(g_section + L"\\Neu"));
    }
    DWORD number = 0;
    EXPECT_EQ(m_store->QueryDWord(g_section, L"ApplicationLook", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 7u);
    EXPECT_EQ(ReadBytes(m_file), saved);
}

TEST_F(ProfileBatchDiscardTest, AfterASaveOnlyTheLaterChangesAreTakenBack)
{
    std::string afterSave;
    {
        CProfileStore::Batch batch(*m_store);
        ASSERT_EQ(m_store->SetDWord(g_section, L"A", 1), ERROR_SUCCESS);
        ASSERT_EQ(batch.Save(), ERROR_SUCCESS);
        // Read between the save and the second change, so these bytes hold A but not B.
        afterSave = ReadBytes(m_file);
        ASSERT_EQ(m_store->SetDWord(g_section, L"B", 2), ERROR_SUCCESS);
        batch.Discard();
    }
    EXPECT_TRUE(HasValue(L"A"));
    EXPECT_FALSE(HasValue(L"B"));
    EXPECT_EQ(ReadBytes(m_file), afterSave);
}

TEST_F(ProfileBatchDiscardTest, ANestedBatchTakesBackOnlyItsOwnChanges)
{
    {
        CProfileStore::Batch outer(*m_store);
        ASSERT_EQ(m_store->SetDWord(g_section, L"Outer", 1), ERROR_SUCCESS);
        {
            CProfileStore::Batch inner(*m_store);
            ASSERT_EQ(m_store->SetDWord(g_section, L"Inner", 2), ERROR_SUCCESS);
            inner.Discard();
        }
        // Asked while the outer batch is still open: the inner discard went back only to the state
        // at its own start.
        EXPECT_TRUE(HasValue(L"Outer"));
    }
    // A second store on the same file shows what the end of the outer batch wrote, apart from what
    // the first store holds in memory.
    CProfileStore reread(m_file);
    ProfileValue value;
    EXPECT_EQ(reread.QueryValue(g_section, L"Outer", value), ERROR_SUCCESS);
    EXPECT_EQ(reread.QueryValue(g_section, L"Inner", value), ERROR_FILE_NOT_FOUND);
}
