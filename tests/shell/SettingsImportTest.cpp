/*
 * Tests reading a JSON settings file back into the user's profile. SetUp gives each test the same
 * small profile; the tests then import a file and check the answer, the message and what the
 * profile holds afterwards. A refused import has to leave the profile as it was, which is checked
 * by comparing its bytes or single values. Two tests also export after importing, so that reading
 * and writing are held to the same format.
 */
#include "ExportFixture.h"
#include "SettingsTestSupport.h"

#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
// The settings file with the members of one key object "COptions".
std::string Options(const std::string& members)
{
    // The members are pasted in as they are, so a test can also pass text that is not valid JSON.
    return "{\"parameter\": {\"COptions\": {" + members + "}}}";
}

// Nested arrays as one value of "COptions", so that the whole text nests that deep.
std::string NestedTo(int levels)
{
    // The objects around the arrays take three levels: the file itself, "parameter" and
    // "COptions". For 256 levels that leaves 253 arrays. The member "danach" behind them shows
    // that reading finds its way out again.
    const int arrays = levels - 3;
    return Options("\"tief\": " + std::string(arrays, '[') + std::string(arrays, ']') + ", \"danach\": 1");
}

class SettingsImportTest : public testing::Test
{
protected:
    void SetUp() override { FillProfile(); }

    // The profile every import starts from.
    static void FillProfile()
    {
        // ImportTable calls this again for each row, so what the row before has written must go
        // first.
        ClearUserProfile();
        CProfileStore::Batch batch(CProfileStore::User());
        Put(L"Settings", L"ApplicationLook", Dword(6036));
        Put(L"Settings\\Pane-1", L"Visible", Dword(1));
        Put(L"COptions", L"Sprache", Dword(1));
        Put(L"Recent File List", L"File1", Text(L"/home/anna/Akten.orp"));
    }

    // Writes the bytes unchanged and answers the path, so a call can stand directly as an import's
    // argument. The name is the same each time: a later call replaces the earlier file.
    CString File(const std::string& bytes)
    {
        WriteBytes(m_folder / "std_config.json", bytes);
        return Path();
    }
    CString Path() const { return FromUTF8(m_folder / "std_config.json"); }

    // With all four switches on, the groups "panels", "main_window" and "parameter" are all read.
    bool ImportAll(const CString& path, CString& message)
    {
        return ImportConfigToRegistry(path, AppKey(), true, true, true, true, &message);
    }

    TempFolder m_folder;
};

// One file to import and what has to come of it. The message decides which way a row goes: if it
// is empty the import has to succeed, otherwise it has to fail with that text. A row without a
// check passes nullptr, and only the answer and the message are tested.
struct ImportRow
{
    const char* name;
    // A string with its own length, because the UTF-16 row holds zero bytes that would end a plain
    // C string.
    std::string content;
    // The message with "%s" for the file's path; empty for a successful import.
    const wchar_t* message;
    // What the profile holds after a successful import.
    std::function<void()> check;
};

// A default ProfileValue is expected where the import leaves a member out.
void ExpectOption(const wchar_t* name, const ProfileValue& value)
{
    EXPECT_EQ(Stored(L"COptions", name), value) << ToUTF8(name);
}
} // namespace

// Each row starts from a freshly filled profile, so the order of the rows does not matter.
TEST_F(SettingsImportTest, ImportTable)
{
    // Two limits are tested from both sides: "{}" and 16777214 blanks make 16777216 bytes, which
    // are read, and one blank more is refused; 256 levels are read and 257 are not. In the row
    // with bytes that are not UTF-8, each such byte is taken as one character, 0xF6 as "ö". Its
    // literals are split after \xDF because the "e" that follows is a hex digit and would be drawn
    // into the escape.
    const std::vector<ImportRow> rows = {
        {"BOM", "\xEF\xBB\xBF" + Options("\"Sprache\": 2"), L"", [] { ExpectOption(L"Sprache", Dword(2)); }},
        {"UTF-16 file", std::string("\xFF\xFE{\0}\0", 6), L"Ungültiges JSON-Format.", nullptr},
        {"empty", "", L"Konfigurationsdatei '%s' ist leer oder zu groß.", nullptr},
        {"largest file", "{}" + std::string(16777216 - 2, ' '), L"", nullptr},
        {"too big", "{}" + std::string(16777217 - 2, ' '), L"Konfigurationsdatei '%s' ist leer oder zu groß.",
         nullptr},
        {"text after the object", "{} x", L"Unerwartete Zeichen nach JSON-Ende.", nullptr},
        {"array", "[ ]", L"Konfigurationsdatei '%s' enthält kein gültiges JSON-Objekt.", nullptr},
        {"empty object", "{}", L"", [] { EXPECT_EQ(Stored(L"Settings\\Pane-1", L"Visible"), Dword(1)); }},
        {"escape of ü", Options(R"("a": "\u00fc", "b": "\u00FC")"), L"",
         []
         {
             ExpectOption(L"a", Text(L"ü"));
             ExpectOption(L"b", Text(L"ü"));
         }},
        {"unknown escape", Options(R"("a": "\q")"), L"Ungültiges JSON-Format.", nullptr},
        {"surrogate pair", Options(R"("a": "\ud83d\ude00")"), L"",
         [] { ExpectOption(L"a", Text(L"\U0001F600")); }},
        {"lone surrogate", Options(R"("a": "\ud83d")"), L"Ungültiges JSON-Format.", nullptr},
        // Text the C library would read but JSON does not have.
        {"raw control character", Options("\"a\": \"x\ty\""), L"Ungültiges JSON-Format.", nullptr},
        {"hexadecimal number", Options(R"("a": 0x1F)"), L"Ungültiges JSON-Format.", nullptr},
        {"leading zero", Options(R"("a": 012)"), L"Ungültiges JSON-Format.", nullptr},
        {"missing digit", Options(R"("a": 1.)"), L"Ungültiges JSON-Format.", nullptr},
        {"infinity", Options(R"("a": -inf)"), L"Ungültiges JSON-Format.", nullptr},
        {"NaN", Options(R"("a": nan)"), L"Ungültiges JSON-Format.", nullptr},
        {"100,000 brackets", Options("\"a\": " + std::string(100000, '[')), L"Ungültiges JSON-Format.",
         nullptr},
        {"256 levels", NestedTo(256), L"", [] { ExpectOption(L"danach", Dword(1)); }},
        {"257 levels", NestedTo(257), L"Ungültiges JSON-Format.", nullptr},
        {"hex of mixed case", Options(R"("Daten": {"type": "binary", "value": "0A0b"})"), L"",
         [] {
             // The text is read in pairs of digits of either case: "0A" gives 0x0A and "0b" gives
             // 0x0B. The "ABC" of the next row leaves half a pair and makes the whole import fail.
             ExpectOption(L"Daten", Bytes({0x0A, 0x0B}));
         }},
        // The panes would be cleared and earlier values written before the bad one.
        {"odd hex",
         R"({"panels": {"Settings\\Pane-2": {"Visible": 1}}, "parameter": {"COptions": {"Sprache": 3,)"
         R"( "Daten": {"type": "binary", "value": "ABC"}}}})",
         L"Ungültiger Hex-Wert für 'COptions\\Daten'.", nullptr},
        {"MFCToolBar keys",
         R"({"panels": {"Settings\\MFCToolBar-59392": {"a": 1}, "sEttings\\mfctoolbarX": {"a": 1},)"
         R"( "Settings\\MFCToolBa": {"a": 1}}})",
         L"",
         []
         {
             CProfileStore& store = CProfileStore::User();
             // Keys that begin with MFCToolBar in any mix of case are not created. "MFCToolBa" is
             // one letter short of that prefix and comes through.
             EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\MFCToolBar-59392")));
             EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\mfctoolbarX")));
             EXPECT_TRUE(store.KeyExists(AppKeyPath(L"Settings\\MFCToolBa")));
         }},
        {"numbers",
         Options(R"("t": true, "f": false, "m1": -1, "max": 4294967295, "frac": 2.9, "neg": -2.9,)"
                 R"( "huge": 1e30, "overflow": -1e400, "Sprache": 2)"),
         L"",
         []
         {
             ExpectOption(L"t", Dword(1));
             ExpectOption(L"f", Dword(0));
             // -1 is stored as its 32 bits in two's complement, the same DWORD as 4294967295.
             ExpectOption(L"m1", Dword(0xFFFFFFFF));
             ExpectOption(L"max", Dword(0xFFFFFFFF));
             // Fractions are cut toward zero: 2.9 gives 2, and -2.9 gives -2, which is 0xFFFFFFFE.
             // Rounding would give 3 and 0xFFFFFFFD.
             ExpectOption(L"frac", Dword(2));
             ExpectOption(L"neg", Dword(0xFFFFFFFE));
             // 1e30 does not fit into 32 bits and -1e400 not even into a double. Both are left out
             // without failing the import, as the value of "Sprache" behind them shows.
             ExpectOption(L"huge", ProfileValue());
             ExpectOption(L"overflow", ProfileValue());
             ExpectOption(L"Sprache", Dword(2));
         }},
        {"typed records",
         Options(R"("d": {"type": "DWORD", "value": 7}, "s": {"value": "x", "type": "String"},)"
                 R"( "b": {"type": "Binary", "value": ""},)"
                 R"( "first": {"type": "string", "type": "dword", "value": "a", "value": 5},)"
                 R"( "wrongkind": {"type": "dword", "value": "7"}, "unknown": {"type": "qword", "value": 1},)"
                 R"( "namecase": {"Type": "dword", "value": 1}, "typenumber": {"type": 4, "value": 1},)"
                 R"( "novalue": {"type": "dword"}, "untyped": {"a": 1}, "null": null, "array": [1])"),
         L"",
         []
         {
             // The type word is matched without regard to case, and "type" and "value" may come in
             // either order.
             ExpectOption(L"d", Dword(7));
             ExpectOption(L"s", Text(L"x"));
             // An empty hex text gives a stored value of zero bytes, which is not the same as no
             // value.
             ExpectOption(L"b", Bytes({}));
             // Of repeated members the first counts: "string" with "a", not "dword" with 5.
             ExpectOption(L"first", Text(L"a"));
             // Members that cannot be used are passed over and the import still succeeds.
             // "namecase" is among them because the member name "type" has to match in case,
             // unlike the type word itself.
             for (const wchar_t* skipped : {L"wrongkind", L"unknown", L"namecase", L"typenumber", L"novalue",
                                            L"untyped", L"null", L"array"})
                 ExpectOption(skipped, ProfileValue());
         }},
        {"bytes that are not UTF-8",
         "{\"parameter\": {\"K\xF6ln\": {\"Gr\xF6\xDF"
         "e\": \"Gr\xF6\xDF"
         "e\"}}}",
         L"", [] { EXPECT_EQ(Stored(L"Köln", L"Größe"), Text(L"Größe")); }},
        {"groups that are no objects", R"({"panels": [], "main_window": 5, "parameter": {"COptions": 1}})",
         L"", [] { EXPECT_FALSE(CProfileStore::User().KeyExists(AppKeyPath(L"Settings\\Pane-1"))); }},
        {"key name with a control character", R"({"parameter": {"Schl\u0001ssel": {"a": 1}}})",
         L"Registry-Schlüssel 'Schl\x01ssel' konnte nicht erstellt werden (Fehler 87).", nullptr},
    };
    for (const ImportRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        FillProfile();
        // Taken after the refill, so a refused file is compared with exactly the profile it met.
        const std::string before = UserProfileBytes();
        const CString path = File(row.content);
        CString message;
        const bool imported = ImportAll(path, message);
        CString expected;
        // A message without "%s" simply ignores the path. An empty one stays empty, and the import
        // then has to answer true.
        expected.Format(row.message, path.GetString());
        EXPECT_EQ(message, expected);
        EXPECT_EQ(imported, expected.IsEmpty());
        if (!imported)
        {
            EXPECT_EQ(UserProfileBytes(), before);
            // Two values are read through the store as well, in case a change does not show in the
            // bytes.
            EXPECT_EQ(Stored(L"Settings\\Pane-1", L"Visible"), Dword(1));
            EXPECT_EQ(Stored(L"COptions", L"Sprache"), Dword(1));
        }
        else if (row.check)
            row.check();
    }
}

TEST_F(SettingsImportTest, MissingFileAndMissingKey)
{
    const std::string before = UserProfileBytes();
    CString message;
    // File has not been called yet, so nothing exists at this path.
    EXPECT_FALSE(ImportAll(Path(), message));
    EXPECT_EQ(message, L"Konfigurationsdatei '" + Path() + L"' konnte nicht geöffnet werden.");
    // The file is a valid one here, so the empty root key alone causes the failure.
    EXPECT_FALSE(ImportConfigToRegistry(File("{}"), HKEY{}, true, true, true, true, &message));
    EXPECT_EQ(message, L"Ungültiger Registry-Stammschlüssel.");
    EXPECT_EQ(UserProfileBytes(), before);
}

// Only a plain file is read: a folder and a pipe give the message of a file that cannot
// be opened (a pipe without a writer would block the read for good).
TEST_F(SettingsImportTest, FoldersAndPipesAreNotRead)
{
    const std::string pipe = m_folder / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const CString& path : {FromUTF8(m_folder.Path()), FromUTF8(pipe)})
    {
        CString message;
        EXPECT_FALSE(ImportAll(path, message));
        EXPECT_EQ(message, L"Konfigurationsdatei '" + path + L"' konnte nicht geöffnet werden.");
    }
}

// The golden export reads back into an empty profile and writes the same bytes again.
TEST_F(SettingsImportTest, TheGoldenFileReadsAndWritesByteForByte)
{
    // Removes the profile of SetUp, so that what is exported below can only come from the golden
    // file.
    ClearUserProfile();
    CString message;
    ASSERT_TRUE(ImportAll(FromUTF8(ORVA_TEST_DATA "/shell/std_config.json"), message)) << ToUTF8(message);
    const CString written = FromUTF8(m_folder / "wieder.json");
    ASSERT_TRUE(ExportRegistryToConfig(written, AppKey(), &message)) << ToUTF8(message);
    EXPECT_EQ(ReadBytes(m_folder / "wieder.json"), ReadBytes(ORVA_TEST_DATA "/shell/std_config.json"));
}

// Under a locale that writes "," as decimal point the C library would stop at the ".".
TEST_F(SettingsImportTest, NumbersAreReadTheSameUnderAGermanLocale)
{
    // Kept as a copy, because a later setlocale call may overwrite the text behind the returned
    // pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A setlocale call that fails leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    CString message;
    const bool imported = ImportAll(File(Options("\"x\": 1.5, \"y\": 2.5e0")), message);
    // The locale belongs to the whole process, so it is put back right after the import.
    std::setlocale(LC_ALL, previous.c_str());
    // This answer matters as much as the values: a number read only up to the point would leave
    // ".5" behind, which is not JSON.
    EXPECT_TRUE(imported) << ToUTF8(message);
    ExpectOption(L"x", Dword(1));
    ExpectOption(L"y", Dword(2));
}

TEST_F(SettingsImportTest, OnlyTheRequestedGroupsAreImported)
{
    const std::string file = R"({"panels": {"Settings\\Pane-2": {"Visible": 1}},)"
                             R"( "main_window": {"MainFrame": {"ProjektTreeSizeX": 250}},)"
                             R"( "parameter": {"COptions": {"Sprache": 2}}})";
    CString message;
    // The first and the third switch are off, so only "main_window" is taken from the file. Groups
    // not asked for are not cleared either: Pane-1 stays, and "Sprache" keeps the 1 from SetUp
    // instead of the file's 2.
    ASSERT_TRUE(ImportConfigToRegistry(File(file), AppKey(), false, true, false, true, &message));
    EXPECT_TRUE(CProfileStore::User().KeyExists(AppKeyPath(L"Settings\\Pane-1")));
    EXPECT_FALSE(CProfileStore::User().KeyExists(AppKeyPath(L"Settings\\Pane-2")));
    EXPECT_EQ(Stored(L"MainFrame", L"ProjektTreeSizeX"), Dword(250));
    ExpectOption(L"Sprache", Dword(1));
}

// The presence of "panels" in the file makes the import clear the old panes. The table above shows
// the border: "{}" keeps Pane-1, while "panels" with an empty array removes it.
TEST_F(SettingsImportTest, ClearingKeepsTheWindowPlacementTheSettingsValuesAndOtherSections)
{
    {
        // These values join those of SetUp. The inner block ends the batch before the import
        // starts.
        CProfileStore::Batch batch(CProfileStore::User());
        Put(L"Settings\\WindowPlacement", L"MainWindowRect", Bytes({1, 2}));
        Put(L"Settings\\DockingManager-150\\Tiefer", L"Wert", Dword(1));
        Put(L"Settings\\MFCToolBar-59392", L"Buttons", Bytes({1}));
        Put(L"MainFrame", L"ProjektTreeSizeX", Dword(300));
        Put(L"Scanner", L"DriverType", Text(L"TWAIN"));
        Put(L"Version", L"Programm", Text(L"1.9"));
        Put(L"Printer", L"dmCopies", Dword(2));
    }
    CString message;
    ASSERT_TRUE(ImportAll(File(R"({"panels": {"Settings\\Pane-9": {"Visible": 0}}})"), message));

    CProfileStore& store = CProfileStore::User();
    EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\Pane-1")));
    // Only the subkey "Tiefer" was given a value, so this shows that the key goes together with
    // what lies below it.
    EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\DockingManager-150")));
    EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\MFCToolBar-59392")));
    EXPECT_EQ(Stored(L"Settings\\Pane-9", L"Visible"), Dword(0));
    EXPECT_EQ(Stored(L"Settings\\WindowPlacement", L"MainWindowRect"), Bytes({1, 2}));
    EXPECT_EQ(Stored(L"Settings", L"ApplicationLook"), Dword(6036));
    EXPECT_EQ(Stored(L"MainFrame", L"ProjektTreeSizeX"), Dword(300));
    EXPECT_EQ(Stored(L"COptions", L"Sprache"), Dword(1));
    EXPECT_EQ(Stored(L"Recent File List", L"File1"), Text(L"/home/anna/Akten.orp"));
    EXPECT_EQ(Stored(L"Scanner", L"DriverType"), Text(L"TWAIN"));
    EXPECT_EQ(Stored(L"Version", L"Programm"), Text(L"1.9"));
    EXPECT_EQ(Stored(L"Printer", L"dmCopies"), Dword(2));
}

// What was changed after the export (a value, a stray pane, an option) is replaced or
// cleared by the import, so the second export writes the same bytes.
TEST_F(SettingsImportTest, ExportImportExportGivesTheSameBytes)
{
    // FillExportFixture only adds, so the profile of SetUp has to be removed first.
    ClearUserProfile();
    FillExportFixture();
    const CString first = FromUTF8(m_folder / "erste.json");
    const CString second = FromUTF8(m_folder / "zweite.json");
    ASSERT_TRUE(ExportRegistryToConfig(first, AppKey()));
    {
        // Pane-7 is not in the first export, so only the clearing can remove it; the changed
        // "Visible" and "Erweiterungen" are put right by the values in the file.
        CProfileStore::Batch batch(CProfileStore::User());
        Put(L"Settings\\Pane-1", L"Visible", Dword(0));
        Put(L"Settings\\Pane-7", L"Visible", Dword(1));
        Put(L"COptions", L"Erweiterungen", Text(L"jpg"));
    }
    CString message;
    ASSERT_TRUE(ImportAll(first, message)) << ToUTF8(message);
    ASSERT_TRUE(ExportRegistryToConfig(second, AppKey()));
    EXPECT_EQ(ReadBytes(m_folder / "zweite.json"), ReadBytes(m_folder / "erste.json"));
}

// The profile's folder becomes a file, so its save fails, also for root.
TEST_F(SettingsImportTest, AFailedProfileSaveChangesNothing)
{
    // XDG_CONFIG_HOME has to be set, since a std::string cannot be made from a null pointer.
    const std::string folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/orva";
    const CString path = File(Options("\"Sprache\": 2"));
    std::filesystem::rename(folder, folder + "-kept");
    WriteBytes(folder, "");
    CString message;
    const bool imported = ImportAll(path, message);
    // Put back before the checks, so that the folder is there again whatever they find. The file
    // has to go first, because a folder cannot be renamed onto a regular file.
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + "-kept", folder);

    EXPECT_FALSE(imported);
    // The message names the profile's own file, not the settings file that was being imported.
    EXPECT_EQ(message, L"Konfigurationsdatei '" + FromUTF8(CProfileStore::User().GetFilePath()) +
                           L"' konnte nicht geschrieben werden.");
    // Both values are still those of FillProfile, so the failed save has left no imported value
    // behind in the store.
    EXPECT_EQ(Stored(L"COptions", L"Sprache"), Dword(1));
    EXPECT_EQ(Stored(L"Settings\\Pane-1", L"Visible"), Dword(1));
}
