/*
 * Checks a registry-like profile that is kept in one text file: its exact file form, its rules for
 * names and types, the deletion of trees, batches, and what stays behind when a save fails. Each
 * fixture test works on a file in its own temporary folder and compares the store's answers with
 * the raw bytes on disk. Outside a batch a change is in the file as soon as the call returns, and
 * several tests rely on that by reading the file while the store still exists. The last test
 * covers only the choice of the default path.
 */
#include "platform/ProfileStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace
{
const CString g_options = L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\COptions";

// A file that cannot be opened reads as an empty string, so a caller that depends on the content
// has to check for that itself.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ProfileStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // The folder orva is not made here. The store makes it on its first save, and a test that
        // writes the file by hand has to create it first.
        m_file = m_folder + "/orva/profile";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string m_folder;
    std::string m_file;
};

// Every value type, an empty key, escaped texts, a character beyond U+FFFF, and names
// whose case-blind order differs from their code-unit order.
void FillFixture(CProfileStore& store)
{
    ASSERT_EQ(store.CreateKey(g_options), ERROR_SUCCESS);
    ASSERT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\Leer"), ERROR_SUCCESS);
    // Without regard to case alpha comes before COptions and Leer; by code units it would come
    // after both, since a is 0x61 but C is 0x43 and L is 0x4C.
    ASSERT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\alpha"), ERROR_SUCCESS);
    ASSERT_EQ(store.CreateKey(L"HKEY_CLASSES_ROOT\\.orp"), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(L"HKEY_CLASSES_ROOT\\.orp", L"", L"ORVA.Projekt"), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(g_options, L"Zitat", L"Er sagte \"Grüß Gott\"\n\tZeile\r"), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(g_options, L"Pfad", L"$HOME\\Dokumente", REG_EXPAND_SZ), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(g_options, L"bemerkung", L"ä€\U0001D11E"), ERROR_SUCCESS);
    ASSERT_EQ(store.SetDWord(g_options, L"Anzahl", 42), ERROR_SUCCESS);
    ASSERT_EQ(store.SetDWord(g_options, L"Maximum", 0xFFFFFFFF), ERROR_SUCCESS);
    ASSERT_EQ(store.SetBinary(g_options, L"Daten", {0x01, 0xFF}), ERROR_SUCCESS);
    ASSERT_EQ(store.SetBinary(g_options, L"Leer", {}), ERROR_SUCCESS);
    ProfileValue multi;
    // A type without a setter of its own is stored by its number with raw bytes, and has to come
    // back with both unchanged.
    multi.type = 7;
    multi.bytes = {0x61, 0, 0, 0};
    ASSERT_EQ(store.SetValue(g_options, L"Zusatz", multi), ERROR_SUCCESS);
}
} // namespace

// tests/data/system/profile_golden.txt was written by hand from the file form (see
// ProfileFileForm.h) for the fixture above.
TEST_F(ProfileStoreTest, FixtureIsSavedAsTheGoldenFile)
{
    const std::string golden = ReadBytes(ORVA_TEST_DATA "/system/profile_golden.txt");
    // Tells a golden file that could not be read apart from a save that came out wrong.
    ASSERT_FALSE(golden.empty());
    {
        CProfileStore store(m_file);
        FillFixture(store);
    }
    EXPECT_EQ(ReadBytes(m_file), golden);
}

TEST_F(ProfileStoreTest, GoldenFileLoadsBackAndSavesUnchanged)
{
    std::filesystem::create_directories(m_folder + "/orva");
    // The bytes are in place before the store is built on them, so the reads below are answered
    // from the file and not from values set earlier in memory.
    WriteBytes(m_file, ReadBytes(ORVA_TEST_DATA "/system/profile_golden.txt"));
    CProfileStore store(m_file);
    CString text;
    EXPECT_EQ(store.QueryString(g_options, L"Zitat", text), ERROR_SUCCESS);
    EXPECT_EQ(text, CString(L"Er sagte \"Grüß Gott\"\n\tZeile\r"));
    EXPECT_EQ(store.QueryString(g_options, L"bemerkung", text), ERROR_SUCCESS);
    EXPECT_EQ(text, CString(L"ä€\U0001D11E"));
    DWORD number = 0;
    // The fixture stored this value as Maximum; the lower-case name has to find it too.
    EXPECT_EQ(store.QueryDWord(g_options, L"maximum", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 0xFFFFFFFFu);
    std::vector<BYTE> bytes;
    // A binary value without bytes is a success with an empty result, unlike a missing value,
    // which is reported as not found.
    EXPECT_EQ(store.QueryBinary(g_options, L"Leer", bytes), ERROR_SUCCESS);
    EXPECT_TRUE(bytes.empty());
    ProfileValue other;
    EXPECT_EQ(store.QueryValue(g_options, L"Zusatz", other), ERROR_SUCCESS);
    EXPECT_EQ(other.type, 7u);
    EXPECT_EQ(other.bytes, (std::vector<BYTE>{0x61, 0, 0, 0}));
    EXPECT_TRUE(store.KeyExists(L"HKEY_CURRENT_USER\\Software\\ORVA 1.9\\orva\\Leer"));

    // One change forces a save of everything that was read.
    const std::string before = ReadBytes(m_file);
    // Going to 43 and back to 42 ends at the value that was read, so an equal file shows that the
    // rewrite lost or reordered nothing else.
    ASSERT_EQ(store.SetDWord(g_options, L"Anzahl", 43), ERROR_SUCCESS);
    ASSERT_EQ(store.SetDWord(g_options, L"Anzahl", 42), ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(m_file), before);
}

TEST_F(ProfileStoreTest, NamesCompareWithoutRegardToCaseAndKeepTheirFirstSpelling)
{
    CProfileStore store(m_file);
    ASSERT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\Software\\Übersicht"), ERROR_SUCCESS);
    CString canonical;
    // The canonical path comes back in the spelling used at creation, not in the one asked for.
    EXPECT_EQ(store.OpenKey(L"hkey_current_user\\SOFTWARE\\übersicht", &canonical), ERROR_SUCCESS);
    EXPECT_EQ(canonical, CString(L"HKEY_CURRENT_USER\\Software\\Übersicht"));
    // One backslash before and one after the path are ignored.
    EXPECT_EQ(store.OpenKey(L"\\HKEY_CURRENT_USER\\Software\\Übersicht\\"), ERROR_SUCCESS);
    // The differently spelled parent is the existing key, so Neu goes below it and the list that
    // follows still has a single name.
    EXPECT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\software\\ÜBERSICHT\\Neu"), ERROR_SUCCESS);
    std::vector<CString> names;
    ASSERT_EQ(store.ListSubKeys(L"HKEY_CURRENT_USER\\Software", names), ERROR_SUCCESS);
    EXPECT_EQ(names, std::vector<CString>{L"Übersicht"});

    ASSERT_EQ(store.SetDWord(L"HKEY_CURRENT_USER\\Software", L"Größe", 1), ERROR_SUCCESS);
    // The second spelling replaces the number of the same value, 1 becoming 2, but the listed name
    // stays Größe.
    ASSERT_EQ(store.SetDWord(L"HKEY_CURRENT_USER\\Software", L"GRÖßE", 2), ERROR_SUCCESS);
    DWORD number = 0;
    EXPECT_EQ(store.QueryDWord(L"HKEY_CURRENT_USER\\SOFTWARE", L"größe", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 2u);
    ASSERT_EQ(store.ListValues(L"HKEY_CURRENT_USER\\Software", names), ERROR_SUCCESS);
    EXPECT_EQ(names, std::vector<CString>{L"Größe"});

    // This root does not exist in the profile: looking below it finds nothing, while creating
    // below it is refused as a bad parameter.
    EXPECT_EQ(store.OpenKey(L"HKEY_LOCAL_MACHINE\\Software"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(store.CreateKey(L"HKEY_LOCAL_MACHINE\\Software"), ERROR_INVALID_PARAMETER);
    // A key's name stands on one line of the file, so a name with a line break is refused.
    EXPECT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\Zeile\nUmbruch"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(store.OpenKey(L"HKEY_CURRENT_USER\\Fehlt"), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileStoreTest, TypedReadsTakeOnlyTheirOwnTypeAndLeaveTheResultOtherwise)
{
    CProfileStore store(m_file);
    const CString key = L"HKEY_CURRENT_USER\\Software";
    ASSERT_EQ(store.CreateKey(key), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(key, L"Pfad", L"$HOME", REG_EXPAND_SZ), ERROR_SUCCESS);
    ASSERT_EQ(store.SetDWord(key, L"Zahl", 7), ERROR_SUCCESS);
    CString text = L"unverändert";
    // An expandable string is a type of its own and is not handed out as a plain one. None of the
    // three failing reads may touch the text, which is checked once after them.
    EXPECT_EQ(store.QueryString(key, L"Pfad", text), ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(store.QueryString(key, L"Zahl", text), ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(store.QueryString(key, L"Fehlt", text), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(text, CString(L"unverändert"));
    DWORD number = 9;
    EXPECT_EQ(store.QueryDWord(key, L"Pfad", number), ERROR_UNSUPPORTED_TYPE);
    EXPECT_EQ(number, 9u);
    // Setting a value does not create its key.
    EXPECT_EQ(store.SetDWord(L"HKEY_CURRENT_USER\\Fehlt", L"Zahl", 1), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileStoreTest, DeletingATreeTakesOnlyKeysBelowIt)
{
    CProfileStore store(m_file);
    ASSERT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\A\\B\\C"), ERROR_SUCCESS);
    // BC and "B D" start with the same letter as B without lying below it. By code units both also
    // sort between A\B and A\B\C, as the space (0x20) and C (0x43) come before the backslash
    // (0x5C), so neither a bare prefix test nor deleting one unbroken run of sorted paths would be
    // right.
    ASSERT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\A\\BC"), ERROR_SUCCESS);
    ASSERT_EQ(store.CreateKey(L"HKEY_CURRENT_USER\\A\\B D"), ERROR_SUCCESS);
    ASSERT_EQ(store.SetDWord(L"HKEY_CURRENT_USER\\A", L"Wert", 1), ERROR_SUCCESS);
    EXPECT_EQ(store.DeleteKeyTree(L"HKEY_CURRENT_USER\\a\\b"), ERROR_SUCCESS);
    std::vector<CString> names;
    ASSERT_EQ(store.ListSubKeys(L"HKEY_CURRENT_USER\\A", names), ERROR_SUCCESS);
    EXPECT_EQ(names, (std::vector<CString>{L"B D", L"BC"}));
    EXPECT_FALSE(store.KeyExists(L"HKEY_CURRENT_USER\\A\\B\\C"));
    EXPECT_EQ(store.DeleteKeyTree(L"HKEY_CURRENT_USER\\A\\B"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(store.DeleteValue(L"HKEY_CURRENT_USER\\A", L"WERT"), ERROR_SUCCESS);
    EXPECT_EQ(store.DeleteValue(L"HKEY_CURRENT_USER\\A", L"Wert"), ERROR_FILE_NOT_FOUND);

    // Deleting a root empties it but keeps the root itself, so the file shrinks to its header
    // line.
    EXPECT_EQ(store.DeleteKeyTree(L"HKEY_CURRENT_USER"), ERROR_SUCCESS);
    EXPECT_TRUE(store.KeyExists(L"HKEY_CURRENT_USER"));
    EXPECT_FALSE(store.KeyExists(L"HKEY_CURRENT_USER\\A"));
    EXPECT_EQ(ReadBytes(m_file), "ORVA profile 1\n");
}

TEST_F(ProfileStoreTest, ABatchSavesOnceAndAFailedSaveTakesBackTheWholeBatch)
{
    CProfileStore store(m_file);
    ASSERT_EQ(store.CreateKey(g_options), ERROR_SUCCESS);
    const std::string saved = ReadBytes(m_file);
    {
        CProfileStore::Batch batch(store);
        ASSERT_EQ(store.SetDWord(g_options, L"X", 1), ERROR_SUCCESS);
        ASSERT_EQ(store.SetDWord(g_options, L"Y", 2), ERROR_SUCCESS);
        // While the batch is open the file keeps its old bytes, yet reads through the store
        // already see the new values.
        EXPECT_EQ(ReadBytes(m_file), saved);
        DWORD number = 0;
        EXPECT_EQ(store.QueryDWord(g_options, L"Y", number), ERROR_SUCCESS);
        EXPECT_EQ(number, 2u);
    }
    EXPECT_NE(ReadBytes(m_file).find("\"Y\"=dword:00000002"), std::string::npos);

    // Make the save fail: the folder becomes a file, so no temporary file can be made.
    const std::string withXY = ReadBytes(m_file);
    // Renaming keeps the last good profile under kept, where the final check can show that the
    // failed save did not change it.
    std::filesystem::rename(m_folder + "/orva", m_folder + "/kept");
    WriteBytes(m_folder + "/orva", "");
    {
        CProfileStore::Batch batch(store);
        ASSERT_EQ(store.SetDWord(g_options, L"X", 10), ERROR_SUCCESS);
        ASSERT_EQ(store.DeleteValue(g_options, L"Y"), ERROR_SUCCESS);
        // The failed save undoes every change since the batch began: X goes from 10 back to 1, and
        // the deleted Y is there again.
        EXPECT_NE(batch.Save(), ERROR_SUCCESS);
    }
    DWORD number = 0;
    EXPECT_EQ(store.QueryDWord(g_options, L"X", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(store.QueryDWord(g_options, L"Y", number), ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(m_folder + "/kept/profile"), withXY);
}

// A write that runs out of room half-way must leave the old file whole and the
// profile in memory as it was. The file-size limit makes the write fail, also for root.
TEST_F(ProfileStoreTest, FailedSaveLeavesTheOldFileWhole)
{
    CProfileStore store(m_file);
    ASSERT_EQ(store.CreateKey(g_options), ERROR_SUCCESS);
    ASSERT_EQ(store.SetString(g_options, L"Name", L"alt"), ERROR_SUCCESS);
    const std::string old = ReadBytes(m_file);

    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // A write beyond the file-size limit raises SIGXFSZ, which by default ends the process. It has
    // to be ignored before the limit is lowered, so that the write fails with an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard one again. The 1000 characters set below cannot fit into 256 bytes.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const LONG result = store.SetString(g_options, L"Name", CString(L'x', 1000));
    // The limit holds for the whole process, so it is lifted before the first check: a failing one
    // would return early and leave it in force. The signal handler comes back only after that.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(result, ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(m_file), old);
    CString text;
    EXPECT_EQ(store.QueryString(g_options, L"Name", text), ERROR_SUCCESS);
    EXPECT_EQ(text, CString(L"alt"));
    // The folder may hold nothing but the profile, so the half-written temporary file has to be
    // gone.
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder + "/orva"))
        leftovers.push_back(entry.path().filename().string());
    EXPECT_EQ(leftovers, std::vector<std::string>{"profile"});
}

TEST_F(ProfileStoreTest, UnreadableLinesAreSkippedAndAForeignFileGivesAnEmptyProfile)
{
    std::filesystem::create_directories(m_folder + "/orva");
    // Values before any key or below an unknown root have no place to go. Of K's values, those
    // with an unknown escape, digits that are not hexadecimal, or half a byte are dropped, and so
    // is the hex(1) entry, while hex(b) is kept. Each bad line costs only itself: reading goes on
    // to the last one.
    WriteBytes(m_file, "ORVA profile 1\n"
                       "\"vorher\"=sz:\"ohne Schlüssel\"\n"
                       "[HKEY_LOCAL_MACHINE\\X]\n"
                       "\"fremd\"=dword:00000001\n"
                       "[HKEY_CURRENT_USER\\K]\n"
                       "\"gut\"=dword:00000001\n"
                       "\"escape\"=sz:\"\\q\"\n"
                       "\"kaputt\"=dword:xyz\n"
                       "\"ungerade\"=binary:0\n"
                       "\"bekannt\"=hex(1):61,00\n"
                       "\"qword\"=hex(b):01,02,03,04,05,06,07,08\n");
    CProfileStore store(m_file);
    std::vector<CString> names;
    ASSERT_EQ(store.ListValues(L"HKEY_CURRENT_USER\\K", names), ERROR_SUCCESS);
    EXPECT_EQ(names, (std::vector<CString>{L"gut", L"qword"}));
    EXPECT_EQ(store.ListSubKeys(L"HKEY_CURRENT_USER", names), ERROR_SUCCESS);
    EXPECT_EQ(names, std::vector<CString>{L"K"});

    // The same key and value as above, but without the header line, which alone makes the whole
    // file foreign.
    WriteBytes(m_folder + "/fremd", "[HKEY_CURRENT_USER\\K]\n\"gut\"=dword:00000001\n");
    CProfileStore foreign(m_folder + "/fremd");
    EXPECT_FALSE(foreign.KeyExists(L"HKEY_CURRENT_USER\\K"));
}

TEST(ProfileFilePath, FollowsXdgConfigHome)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The text is copied at once because setenv may invalidate the pointer that getenv returned.
    const std::string savedValue = saved != nullptr ? saved : "";
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";

    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(DefaultProfileFilePath(), "/cfg/orva/profile");
    // A relative path is ignored as if the variable were not set, and the folder .config below the
    // home folder is used.
    setenv("XDG_CONFIG_HOME", "relativ", 1);
    EXPECT_EQ(DefaultProfileFilePath(), home + "/.config/orva/profile");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultProfileFilePath(), home + "/.config/orva/profile");

    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (saved != nullptr)
        setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
}
