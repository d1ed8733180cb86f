// The folder's operations outside the tree: its directory handed to the file manager
// and to the clipboard, clipboard text as an HTML document with its ".txt", templates
// and imported files copied in without replacing a file.

#include "ReconcileTestSupport.h"

#include "folders/ClipboardDocument.h"
#include "foundation/system/desktop/Clipboard.h"
#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "platform/MessageBox.h"
#include "project/NewDocumentFiles.h"
#include "support/core/RecordedCalls.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
// An in-memory clipboard that installs itself for the whole program while it lives. Declare it
// before the folder operation under test and keep only one at a time, because the destructor
// resets the clipboard to null, not to an earlier one.
class CScriptedClipboard : public IClipboard
{
public:
    CScriptedClipboard() { SetClipboard(this); }
    ~CScriptedClipboard() override { SetClipboard(nullptr); }
    BOOL PlaceText(const CString& text) override
    {
        m_Text = text;
        return TRUE;
    }
    // Empty text is reported as failure, so a newly made object acts as a clipboard without text.
    BOOL ReadText(CString& text) override
    {
        text = m_Text;
        return m_Text.IsEmpty() ? FALSE : TRUE;
    }
    CString m_Text;
};

// A recording "xdg-open" first on PATH: each call writes its arguments, one a line,
// into a file of its own.
class FolderShellTest : public ReconcileTest
{
protected:
    // PATH is copied before it is changed, and a missing variable becomes an empty string, because
    // std::string must not be built from a null pointer.
    FolderShellTest() : m_Path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "")
    {
        const std::string bin = m_Folder / "bin";
        std::filesystem::create_directories(bin);
        const std::string script = bin + "/xdg-open";
        // The shell's process number ($$) names the file, which keeps calls apart. The list is
        // written under a ".tmp" name and renamed when complete, so the final name never stands
        // for a half-written list.
        CScratchFolder::Write(script, "#!/bin/sh\nout=\"" + (m_Folder / "calls") +
                                          "/$$\"\nmkdir -p \"" + (m_Folder / "calls") +
                                          "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                                          "mv \"$out.tmp\" \"$out\"\n");
        // A search along PATH needs the execute permission to run the script.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The old PATH stays behind the new entry because the script itself needs mkdir and mv.
        setenv("PATH", (bin + ":" + m_Path).c_str(), 1);
        // Error windows are collected in m_Errors instead of being shown. The function holds this,
        // so the destructor has to unset it.
        SetErrorWindowShower(
            [this](const CString& message, const CString&)
            {
                m_Errors.push_back(message);
                return 1;
            });
    }
    // PATH and the hooks are process-wide. The pickers set by the tests refer to locals of the
    // test body, so none may stay installed for the next test.
    ~FolderShellTest() override
    {
        setenv("PATH", m_Path.c_str(), 1);
        SetErrorWindowShower(nullptr);
        SetOpenFilePicker(nullptr);
        SetFileNamePrompt(nullptr);
    }

    // The argument lists of the calls made so far, waiting a while for the first.
    std::vector<std::string> WaitForCalls() const { return WaitForRecordedCalls(m_Folder / "calls"); }
    std::string Read(const std::string& relative) const { return CScratchFolder::Read(m_Folder / relative); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_Folder / relative); }
    // The cast and the index are unchecked: the list must hold tree entries and the caller must
    // know that the index exists.
    static CTreeEntry* At(CObArray* pList, INT_PTR index) { return static_cast<CTreeEntry*>(pList->GetAt(index)); }

    std::string m_Path;
    std::vector<CString> m_Errors;
};
} // namespace

TEST_F(FolderShellTest, TheFileManagerGetsExactlyTheDirectoryAsOneArgument)
{
    // Spaces, quotes, a semicolon and a command substitution would be split or run if the path
    // passed through a shell command line.
    COrdner* pFolder = AddFolder(L"Akten \"2024\"; $(rm -rf x)");
    pFolder->OpenInExplorer();
    const std::string directory = ToUTF8(pFolder->GetDirectory());
    EXPECT_EQ(std::filesystem::path(directory), std::filesystem::path(m_Folder / "Akten \"2024\"; $(rm -rf x)/"));
    // AddFolder only makes a record, so the directory must have come into being on the way to the
    // file manager.
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    // The script writes one line per argument. One entry with one line therefore means one call
    // with an unsplit path.
    EXPECT_EQ(WaitForCalls(), std::vector<std::string>{directory + "\n"});
}

TEST_F(FolderShellTest, TheDirectoryPathGoesToTheClipboard)
{
    CScriptedClipboard clipboard;
    COrdner* pFolder = AddFolder(L"Akten");
    pFolder->CopyDirectoryPathToClipboard();
    // The copied path keeps its closing slash.
    EXPECT_EQ(clipboard.m_Text, FromUTF8(m_Folder / "Akten/"));
}

TEST(ClipboardDocument, ThePageMatchesItsGoldenFile)
{
    const CString page = TextToHtmlPage(L"Zeile 1\r\nä <b>");
    CScratchFolder folder;
    ASSERT_TRUE(WriteLatin1Page(FromUTF8(folder / "page.html"), page));
    EXPECT_EQ(CScratchFolder::Read(folder / "page.html"), FolderGolden("clipboard_page.html"));
}

TEST(ClipboardDocument, LineFeedsBreakAndCharactersBeyondLatin1BecomeEntities)
{
    CScratchFolder folder;
    ASSERT_TRUE(WriteLatin1Page(FromUTF8(folder / "page.html"), TextToHtmlPage(L"a\nb é €")));
    const std::string bytes = CScratchFolder::Read(folder / "page.html");
    // The euro sign is 0x20AC, that is 8192 + 160 + 12 = 8364, and has no Latin-1 byte; é does and
    // stays the single byte E9. The space after \xE9 also ends the hex escape in the literal.
    EXPECT_NE(bytes.find("a<BR>b \xE9 &#8364;\r\n"), std::string::npos) << bytes;
}

TEST(ClipboardDocument, TimestampTitles)
{
    EXPECT_EQ(TimestampTitle(COleDateTime(2026, 12, 17, 10, 21, 5)), L"20261217102105");
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // Each part of an invalid time is -1: padded to four places the year reads "-001", and the
    // five two-place parts read "-1" each.
    EXPECT_EQ(TimestampTitle(invalid), L"-001-1-1-1-1-1");
}

TEST_F(FolderShellTest, ClipboardTextBecomesTwoFilesAndARecordEvenTwiceInOneSecond)
{
    // The clock stands still, so both inserts below get the title 20261217102105 and must be told
    // apart by a suffix.
    m_Clock.SetLocalNow({2026, 12, 17, 10, 21, 5, 0});
    CScriptedClipboard clipboard;
    clipboard.m_Text = L"Zeile 1\r\nä <b>";
    COrdner* pFolder = AddFolder(L"Akten");
    pFolder->InsertClipboardTextAsDocument();
    pFolder->InsertClipboardTextAsDocument();
    EXPECT_EQ(Read("Akten/20261217102105.html"), FolderGolden("clipboard_page.html"));
    // The text file starts with the UTF-8 byte-order mark and keeps the line break and the "<b>"
    // as they were, with ä as C3 A4.
    EXPECT_EQ(Read("Akten/20261217102105.txt"), "\xEF\xBB\xBFZeile 1\r\n\xC3\xA4 <b>");
    // The second file of a name gets 002 directly before the extension; the ".txt" takes the same
    // stem.
    EXPECT_EQ(Read("Akten/20261217102105002.html"), FolderGolden("clipboard_page.html"));
    EXPECT_TRUE(Exists("Akten/20261217102105002.txt"));
    // Two inserts make four files but two records; the records name the HTML files.
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 2);
    EXPECT_EQ(At(pFolder->GetDokumente(), 0)->GetFieldText(L"Dateiname"), L"20261217102105.html");
    EXPECT_EQ(At(pFolder->GetDokumente(), 1)->GetFieldText(L"Dateiname"), L"20261217102105002.html");
}

TEST_F(FolderShellTest, NoClipboardTextMakesNoDocument)
{
    CScriptedClipboard clipboard;
    COrdner* pFolder = AddFolder(L"Akten");
    pFolder->InsertClipboardTextAsDocument();
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
    // Without text the operation ends before it creates even the folder's directory.
    EXPECT_FALSE(Exists("Akten"));
}

TEST_F(FolderShellTest, ATemplateIsCopiedUnderAFreeNameAndOpened)
{
    MakeFile("Vorlagen/Brief.docx");
    MakeFile("Akten/Angebot 1_2.docx");
    COrdner* pFolder = AddFolder(L"Akten");
    CInsertNewFile visitor;
    visitor.SetSourceFile(FromUTF8(m_Folder / "Vorlagen/Brief.docx"));
    visitor.SetNewName(L"Angebot 1.2");
    pFolder->AcceptToTop(&visitor);
    // The content that MakeFile gives a file is its own relative path, so reading a file back
    // tells which source it came from. Here the older document is untouched.
    EXPECT_EQ(Read("Akten/Angebot 1_2.docx"), "Akten/Angebot 1_2.docx");
    // The dot in "Angebot 1.2" becomes an underscore. That name is taken, so 002 is appended:
    // "Angebot 1_2002.docx".
    EXPECT_EQ(Read("Akten/Angebot 1_2002.docx"), "Vorlagen/Brief.docx");
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(At(pFolder->GetDokumente(), 0)->GetFieldText(L"Dateiname"), L"Angebot 1_2002.docx");
    // The label keeps the cleaned name without the 002 that only the file needed.
    EXPECT_EQ(At(pFolder->GetDokumente(), 0)->GetFieldText(L"Bezeichnung"), L"Angebot 1_2");
    EXPECT_EQ(WaitForCalls(), std::vector<std::string>{(m_Folder / "Akten/Angebot 1_2002.docx") + "\n"});
}

TEST_F(FolderShellTest, ATemplateNameWithFolderPartsStaysInTheDirectory)
{
    MakeFile("Vorlagen/Brief.docx");
    COrdner* pFolder = AddFolder(L"Akten");
    CInsertNewFile visitor;
    visitor.SetSourceFile(FromUTF8(m_Folder / "Vorlagen/Brief.docx"));
    visitor.SetNewName(L"../../weg");
    pFolder->AcceptToTop(&visitor);
    // Each of the six characters of "../../" turns into an underscore, which leaves a plain file
    // name with no way out of the directory.
    EXPECT_TRUE(Exists("Akten/______weg.docx"));
    // The opener is a process of its own that writes into the scratch folder; waiting lets it
    // record its call before the fixture goes away.
    WaitForCalls();
}

TEST_F(FolderShellTest, ImportAddsANewExtensionAndRefusesATakenName)
{
    // The extension list belongs to the global options and the import extends it, so it is saved
    // here and put back at the end.
    const CString extensions = g_Options.GetErweiterungen();
    MakeFile("Fotos/x.heic");
    MakeFile("Fotos/belegt.tif");
    MakeFile("Akten/belegt.tif");
    COrdner* pFolder = AddFolder(L"Akten");
    // The picker captures this variable by reference; assigning a new path is enough to steer the
    // next import.
    CString picked;
    SetOpenFilePicker(
        [&](const CString& filter, CString& path)
        {
            EXPECT_EQ(filter, L"Dokument (*.*)|*.*||");
            path = picked;
            return true;
        });
    ScopedMessageBoxScript boxes;
    picked = FromUTF8(m_Folder / "Fotos/x.heic");
    pFolder->ImportDocument();
    // The new extension is appended with a space in front, as the list separates its entries.
    EXPECT_EQ(g_Options.GetErweiterungen(), extensions + L" .heic");
    EXPECT_EQ(Read("Akten/x.heic"), "Fotos/x.heic");
    EXPECT_TRUE(Exists("Fotos/x.heic"));
    ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(At(pFolder->GetDokumente(), 0)->GetFieldText(L"Dateiname"), L"x.heic");

    picked = FromUTF8(m_Folder / "Fotos/belegt.tif");
    pFolder->ImportDocument();
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(Read("Akten/belegt.tif"), "Akten/belegt.tif");
    CString taken;
    taken.Format(L"Die Datei %s existiert bereits.", FromUTF8(m_Folder / "Akten/belegt.tif").GetString());
    // One message after two imports also shows that the first import raised none.
    EXPECT_EQ(boxes.Shown(), std::vector<CString>{taken});
    g_Options.SetErweiterungen(extensions);
}

TEST_F(FolderShellTest, AFailedImportCopyIsShownAndMakesNoRecord)
{
    MakeFile("Fotos/x.tif");
    // The folder's directory name is taken by a file.
    MakeFile("Akten");
    COrdner* pFolder = AddFolder(L"Akten");
    SetOpenFilePicker(
        [&](const CString&, CString& path)
        {
            path = FromUTF8(m_Folder / "Fotos/x.tif");
            return true;
        });
    pFolder->ImportDocument();
    EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(m_Errors.size(), 1u);
    // Find gives -1 when the text is absent, so any position from 0 on means that the message
    // names the file.
    EXPECT_GE(m_Errors[0].Find(L"x.tif"), 0);
}
