/*
 * Tests the defaults of COptions and its way into the user's profile store and back, as well as
 * cloning and resetting. Whole objects are compared through ListSettings, mostly after
 * ChangeEverySetting has moved them off their defaults. Tests about special stored texts write
 * them with Store, load them into a new object and check the getters or what a later save left in
 * the profile. The profile and the font scale are shared by the whole process, and
 * LoadFromRegistry changes the scale too, so the fixture resets both before each test.
 */
#include "options/Options.h"

#include "OptionsListing.h"
#include "foundation/system/processes/Exec.h"
#include "options/OptionKeys.h"
#include "platform/AppProfile.h"
#include "platform/Archive.h"
#include "platform/FontScale.h"
#include "platform/MemFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace
{
// Binary mode keeps the line ends as they are, so they count in a comparison. A file that cannot
// be opened gives an empty string, which is why the golden test first asserts that its file is not
// empty.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

class OptionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Values saved by an earlier test would otherwise be loaded here in place of the defaults.
        CProfileStore::User().DeleteKeyTree(GetAppProfileKeyPath());
        SetFontScaleFactor(1.0);
    }

    // The fallback text "<fehlt>" tells a missing key from one that is stored empty.
    static CString Stored(const wchar_t* key) { return GetProfileString(L"COptions", key, L"<fehlt>"); }
    static void Store(const wchar_t* key, const wchar_t* text)
    {
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(WriteProfileString(L"COptions", key, text));
    }
};
} // namespace

TEST_F(OptionsTest, RuntimeClassIsCreatableWithSchemaOne)
{
    const CRuntimeClass* pClass = CRuntimeClass::FromName("COptions");
    ASSERT_EQ(pClass, RUNTIME_CLASS(COptions));
    EXPECT_EQ(pClass->m_wSchema, 1u);
    std::unique_ptr<CObject> created(pClass->CreateObject());
    ASSERT_TRUE(created && created->IsKindOf(RUNTIME_CLASS(COptions)));
    EXPECT_EQ(ListSettings(*static_cast<COptions*>(created.get())), ListSettings(COptions()));
}

TEST_F(OptionsTest, SerializeWritesNothing)
{
    COptions options;
    ChangeEverySetting(options);
    CMemFile file;
    {
        // The archive buffers what it is given, so it is closed before the length is read.
        // Otherwise 0 could just mean that the bytes had not reached the file yet.
        CArchive archive(&file, CArchive::store);
        options.Serialize(archive);
        archive.Close();
    }
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(OptionsTest, DefaultsOfTheConstructor)
{
    const COptions options;
    EXPECT_EQ(options.GetSprache(), 0);
    EXPECT_EQ(options.GetDezimaltrennzeichen(), L",");
    EXPECT_EQ(options.GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner(), 1);
    EXPECT_EQ(options.GetFormat_text_in_clipboard(), 0);
    EXPECT_EQ(options.GetSchriftgrose_Berichtvorschau(), 16);
    EXPECT_EQ(options.GetDialogFontSizePercent(), 100.0);
    EXPECT_EQ(options.GetVerzeichnis_Projekte(), L"");
    EXPECT_EQ(options.Gettesseract(), L"");
    EXPECT_EQ(options.GetParameter_tesseract(), L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"");
    EXPECT_EQ(options.GetKiOllamaModel(), L"qwen3:8b");
    EXPECT_EQ(options.GetOcrAutoNachScan(), 1);
    EXPECT_EQ(options.GetKiAutoNachScan(), 0);
    // g_Options is shared, so this holds only as long as nothing in the test program has changed
    // it.
    EXPECT_EQ(ListSettings(g_Options), ListSettings(options));
}

TEST_F(OptionsTest, EverySettingHasOneKeyInMemberOrder)
{
    // The size is asserted first because the loop uses the position in one list as index into the
    // other.
    ASSERT_EQ(OptionKeys().size(), 49u);
    const std::vector<std::string> listed = ListSettings(COptions());
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].substr(0, listed[i].find('=')), ToUTF8(OptionKeys()[i].name));
}

// tests/data/options/coptions_defaults_profile.txt was written by a small script from
// the table of settings and defaults, in the profile file's form (values in case-blind
// order), and checked by hand.
TEST_F(OptionsTest, SavedDefaultsGiveTheGoldenProfile)
{
    const std::string golden = ReadBytes(ORVA_TEST_DATA "/options/coptions_defaults_profile.txt");
    ASSERT_FALSE(golden.empty());
    COptions().SaveToRegistry();
    EXPECT_EQ(ReadBytes(CProfileStore::User().GetFilePath()), golden);
}

TEST_F(OptionsTest, EmptyProfileGivesEveryDefaultAndScaleOne)
{
    COptions options;
    ChangeEverySetting(options);
    // The scale starts at 2, so the 1.0 expected below can only come from the load.
    SetFontScaleFactor(2.0);
    options.LoadFromRegistry();
    EXPECT_EQ(ListSettings(options), ListSettings(COptions()));
    EXPECT_EQ(GetFontScaleFactor(), 1.0);
}

TEST_F(OptionsTest, SaveThenLoadGivesEveryValueBack)
{
    COptions saved;
    ChangeEverySetting(saved);
    // Without this guard the round trip would also pass if nothing had been changed and nothing
    // stored.
    ASSERT_NE(ListSettings(saved), ListSettings(COptions()));
    saved.SaveToRegistry();

    COptions loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(ListSettings(loaded), ListSettings(saved));
    EXPECT_EQ(GetFontScaleFactor(), 0.7725);
}

TEST_F(OptionsTest, KindsAsStored)
{
    COptions options;
    ChangeEverySetting(options);
    options.SaveToRegistry();
    // The fallback 99 differs from the values set, 550 here and 44 for Sprache, so a missing key
    // shows up as a failure.
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"COptions", L"KiAutoNachScan", 99)),
              options.GetKiAutoNachScan());
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"COptions", L"Sprache", 99)), options.GetSprache());
    EXPECT_EQ(Stored(L"Format_text_in_clipboard"), L"Y");
    EXPECT_EQ(Stored(L"Microsoft_Webviewer_verwenden"), L"N");
    // The size is written with a point and ten decimals, whatever text the Dezimaltrennzeichen
    // setting holds.
    EXPECT_EQ(Stored(L"DialogFontSizePercent"), L"77.2500000000");
    EXPECT_EQ(Stored(L"tesseract"), options.Gettesseract());
}

TEST_F(OptionsTest, FlagIsClearedOnlyByAnUpperCaseN)
{
    // Each text is stored for two flags with opposite defaults, so the result cannot come from a
    // default. An empty text gives 1 even for Format_text_in_clipboard, which starts at 0.
    const struct
    {
        const wchar_t* stored;
        int flag;
    } cases[] = {{L"N", 0}, {L"n", 1}, {L"", 1}, {L"Y", 1}, {L"x", 1}, {L"NEIN", 1}, {L" N", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.stored));
        Store(L"Microsoft_Webviewer_verwenden", c.stored);
        Store(L"Format_text_in_clipboard", c.stored);
        COptions options;
        options.LoadFromRegistry();
        EXPECT_EQ(options.GetMicrosoft_Webviewer_verwenden(), c.flag);
        EXPECT_EQ(options.GetFormat_text_in_clipboard(), c.flag);
    }
}

TEST_F(OptionsTest, FontSizeIsReadWithEitherSeparator)
{
    // Both texts are read as 125.5, which gives the scale 1.255, and the next save writes the form
    // with the point.
    for (const wchar_t* stored : {L"125,5", L"125.5"})
    {
        SCOPED_TRACE(ToUTF8(stored));
        Store(L"DialogFontSizePercent", stored);
        COptions options;
        options.LoadFromRegistry();
        EXPECT_EQ(options.GetDialogFontSizePercent(), 125.5);
        EXPECT_DOUBLE_EQ(GetFontScaleFactor(), 1.255);
        options.SaveToRegistry();
        EXPECT_EQ(Stored(L"DialogFontSizePercent"), L"125.5000000000");
    }
}

TEST_F(OptionsTest, FontSizeOfZeroOrLessOrUnreadableIsTakenAsHundred)
{
    for (const wchar_t* stored : {L"0", L"-20", L"", L"groß", L"0,0"})
    {
        SCOPED_TRACE(ToUTF8(stored));
        Store(L"DialogFontSizePercent", stored);
        // A scale of 3 beforehand shows that the load sets it to 1 and does not just leave it
        // alone.
        SetFontScaleFactor(3.0);
        COptions options;
        options.LoadFromRegistry();
        EXPECT_EQ(options.GetDialogFontSizePercent(), 100.0);
        EXPECT_EQ(GetFontScaleFactor(), 1.0);
    }
}

TEST_F(OptionsTest, MarkersInFoldersBecomeTheProgramFolder)
{
    const CString programFolder = GetProgramFolder();
    // The markers are replaced without adding a separator, so the expected paths rely on the slash
    // at the end of the program folder.
    ASSERT_EQ(programFolder.Right(1), L"/");
    // A marker counts only in its exact spelling, blanks included: " + pp + " in its quotes is
    // replaced, the form without blanks stays. Two markers in one text are both replaced, even in
    // the middle, so the third case holds the program folder twice.
    const struct
    {
        const wchar_t* stored;
        CString loaded;
    } cases[] = {
        {L"\" + pp + \"Projekt", programFolder + L"Projekt"},
        {L"\"+TARGETDIR+\"Vorlagen/", programFolder + L"Vorlagen/"},
        {L"\"+TARGETDIR+\"A/\" + pp + \"B", programFolder + L"A/" + programFolder + L"B"},
        {L"/home/u/Dokumente", L"/home/u/Dokumente"},
        {L"\"+pp+\"X", L"\"+pp+\"X"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.stored));
        // All folder settings get the same text, so one load covers them all.
        for (const OptionKey& key : OptionKeys())
            if (key.kind == OptionKind::Folder)
                Store(key.name, c.stored);
        COptions options;
        options.LoadFromRegistry();
        EXPECT_EQ(options.GetVerzeichnis_Projekte(), c.loaded);
        // Saving shows what every folder was loaded as.
        options.SaveToRegistry();
        int folders = 0;
        for (const OptionKey& key : OptionKeys())
            if (key.kind == OptionKind::Folder)
            {
                EXPECT_EQ(Stored(key.name), c.loaded) << ToUTF8(key.name);
                ++folders;
            }
        // The count makes sure that the loop really met the folder keys and did not pass by
        // checking nothing.
        EXPECT_EQ(folders, 7);
    }
}

TEST_F(OptionsTest, MarkersInFilesAndTextsStay)
{
    // These are the markers that the folder test sees replaced; for a file and a plain text they
    // must come back untouched.
    Store(L"tesseract", L"\"+TARGETDIR+\"tesseract");
    Store(L"Bearbeiter", L"\" + pp + \"");
    COptions options;
    options.LoadFromRegistry();
    EXPECT_EQ(options.Gettesseract(), L"\"+TARGETDIR+\"tesseract");
    EXPECT_EQ(options.GetBearbeiter(), L"\" + pp + \"");
}

TEST_F(OptionsTest, ResetToDefaultsKeepsTheProfileAndTheScale)
{
    Store(L"DialogFontSizePercent", L"150");
    Store(L"Bearbeiter", L"Erika");
    COptions options;
    options.LoadFromRegistry();
    // This proves that 150 was loaded and applied, so the same scale after the reset means that
    // ResetToDefaults touches only the object.
    ASSERT_EQ(GetFontScaleFactor(), 1.5);
    options.ResetToDefaults();
    EXPECT_EQ(ListSettings(options), ListSettings(COptions()));
    EXPECT_EQ(GetFontScaleFactor(), 1.5);
    EXPECT_EQ(Stored(L"DialogFontSizePercent"), L"150");
    EXPECT_EQ(Stored(L"Bearbeiter"), L"Erika");
}

TEST_F(OptionsTest, CloneCopiesEverySetting)
{
    COptions options;
    ChangeEverySetting(options);
    std::unique_ptr<COptions> copy(options.Clone());
    ASSERT_TRUE(copy && copy->IsKindOf(RUNTIME_CLASS(COptions)));
    EXPECT_EQ(ListSettings(*copy), ListSettings(options));
    // Changing the copy shows that the two objects share no data.
    copy->SetBearbeiter(L"nur die Kopie");
    EXPECT_NE(options.GetBearbeiter(), L"nur die Kopie");
}

TEST_F(OptionsTest, HelpFileLiesInTheProgramFolder)
{
    // The program folder already ends in a slash, so the file name is appended directly.
    EXPECT_EQ(COptions().GetHelpFilePath(), GetProgramFolder() + L"orva.chm");
}
