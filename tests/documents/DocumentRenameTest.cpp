// Renaming a document moves its file, preview copy, recognised text and AI answer to
// the new title and names the follow pages after it; a name that is taken or empty, or
// a file that cannot move, changes nothing.
#include "DocumentFolderFixture.h"
#include "support/core/ScopedUserLanguage.h"

#include <filesystem>

namespace
{
using DocumentRenameTest = DocumentFolderTest;
} // namespace

// The new title has a blank, and the file name gets an underscore in its place: "Rechnung Juni"
// becomes "Rechnung_Juni.pdf", with the old extension kept. Text and preview follow the same stem,
// the preview with its prefix in front.
TEST_F(DocumentRenameTest, TheFileAndItsSideFilesTakeTheNewTitle)
{
    // Bezeichnung and file title must be equal here, because Rename replaces the Bezeichnung only
    // in that case.
    CDokumentendatei* pRecord = AddDocument(L"Rechnung_Mai", L"Rechnung_Mai.pdf");
    MakeFile("Rechnung_Mai.txt");
    MakeFile("Preview_Rechnung_Mai.pdf");
    // This file shares neither stem nor prefix with the document and has to survive under its own
    // name.
    MakeFile("Anderes.pdf");
    // Rename fills this with the full path the document's file has after the call, so it can start
    // out empty.
    CFilename path;
    ScopedMessageBoxScript script;
    // On the user-interface thread the views hear of the new Bezeichnung at once.
    CUiThreadScope uiThread;
    pRecord->Rename(path, L"Rechnung Juni");
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung_Juni.pdf", "Rechnung_Juni.txt",
                                                       "Preview_Rechnung_Juni.pdf", "Anderes.pdf"}));
    EXPECT_EQ(path, CString(PathInFolder("Rechnung_Juni.pdf").c_str()));
    EXPECT_EQ(pRecord->GetDateiname(), L"Rechnung_Juni.pdf");
    // The old title was the Bezeichnung, so the Bezeichnung takes the name as typed.
    EXPECT_EQ(pRecord->GetBezeichnung(), L"Rechnung Juni");
    const auto modified = HintsOf(kHintEntryModified);
    // An empty list has to end the test here, because back() on it would be undefined.
    ASSERT_FALSE(modified.empty());
    EXPECT_EQ(modified.back().entry, pRecord);
    // The folder wrote its info file.
    EXPECT_TRUE(FileThere("Ordner.inf"));
}

// Neither a text nor a preview exists here, and the comparison of the whole folder shows that none
// is created for the new title.
TEST_F(DocumentRenameTest, TheAiAnswerMovesWhenItIsThere)
{
    CDokumentendatei* pRecord = AddDocument(L"Brief", L"Brief.tif");
    MakeFile("Brief.ki");
    CFilename path;
    pRecord->Rename(path, L"Antwort");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Antwort.tif", "Antwort.ki"}));
}

TEST_F(DocumentRenameTest, ANameThatIsTakenIsRefusedWithItsFileNameAndNothingMoves)
{
    CDokumentendatei* pRecord = AddDocument(L"Rechnung_Mai", L"Rechnung_Mai.pdf");
    MakeFile("Rechnung_Mai.txt");
    // No record is added for this file; its presence in the folder is enough to make the name
    // count as taken.
    MakeFile("x.pdf");
    const std::set<std::string> before = FilesInFolder();
    CFilename path;
    ScopedMessageBoxScript script;
    pRecord->Rename(path, L"x");
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Das Dokument wurde nicht umbenannt.\nIm Ordner existiert bereits ein "
                                         L"Dokument mit dem Namen \"x.pdf\".\nBitte wählen Sie eine andere Bezeichnung."));
    EXPECT_EQ(script.ShownTypes()[0], MB_OK | MB_ICONWARNING);
    EXPECT_EQ(FilesInFolder(), before);
    // Even after a refusal the path is filled, with the unchanged location, so a caller can go on
    // using it.
    EXPECT_EQ(path, CString(PathInFolder("Rechnung_Mai.pdf").c_str()));
    EXPECT_EQ(pRecord->GetDateiname(), L"Rechnung_Mai.pdf");
    EXPECT_EQ(pRecord->GetBezeichnung(), L"Rechnung_Mai");
}

// "rechnung.pdf" and "Rechnung.pdf" differ in case only. A check that ignores case would find the
// document's own file and refuse the name, so this change has to get past it.
TEST_F(DocumentRenameTest, AChangeOfLetterCaseRenamesWithoutTheCheck)
{
    CDokumentendatei* pRecord = AddDocument(L"rechnung", L"rechnung.pdf");
    CFilename path;
    ScopedMessageBoxScript script;
    pRecord->Rename(path, L"Rechnung");
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Rechnung.pdf"}));
    EXPECT_EQ(pRecord->GetDateiname(), L"Rechnung.pdf");
}

// The document itself counts as page one, so its first follow page gets "_02" and the next "_03".
// The extension comes from each page's old file: "Scan_1_02.tif" becomes "Akte_02.tif", while the
// main file stays a PDF.
TEST_F(DocumentRenameTest, TheFollowPagesAreNamedAfterTheDocumentWithTheirOwnExtensions)
{
    CDokumentendatei* pRecord = AddDocument(L"Scan 1", L"Scan_1.pdf");
    CDokumentendatei* pSecond = AddFollowPage(*pRecord, L"Scan_1_02", L"Scan_1_02.tif");
    CDokumentendatei* pThird = AddFollowPage(*pRecord, L"Rückseite", L"Scan_1_03.jpg");
    // A follow page has side files of its own, and they move together with it.
    MakeFile("Scan_1_02.txt");
    CFilename path;
    pRecord->Rename(path, L"Akte");
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Akte.pdf", "Akte_02.tif", "Akte_02.txt", "Akte_03.jpg"}));
    // A Bezeichnung with a blank never equals its file title, so it stays.
    EXPECT_EQ(pRecord->GetBezeichnung(), L"Scan 1");
    // The page's Bezeichnung equalled its file title "Scan_1_02", so it is renewed, with a hyphen
    // where the file name has an underscore. "Rückseite" differs from "Scan_1_03" and is kept.
    EXPECT_EQ(pSecond->GetBezeichnung(), L"Akte-02");
    EXPECT_EQ(pThird->GetBezeichnung(), L"Rückseite");
    EXPECT_EQ(pSecond->GetDateiname(), L"Akte_02.tif");
    EXPECT_EQ(pThird->GetDateiname(), L"Akte_03.jpg");
}

TEST_F(DocumentRenameTest, AFileThatCannotMoveLeavesTheRecordAndItsFilesAsTheyWere)
{
    CDokumentendatei* pRecord = AddDocument(L"Akte", L"Akte.pdf");
    // The follow page and the text would both be renamed after a success, so they show whether
    // anything was touched although the main file failed.
    AddFollowPage(*pRecord, L"Akte_02", L"Akte_02.pdf");
    MakeFile("Akte.txt");
    const std::set<std::string> before = FilesInFolder();
    // No file system takes a name of 300 letters; the system's reason is in the
    // session's language.
    const CScopedUserLanguage german("de_DE.UTF-8");
    CFilename path;
    ScopedMessageBoxScript script;
    pRecord->Rename(path, CString(L'N', 300));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], L"Fehler beim Umbenennen.\nDer Dateiname ist zu lang");
    EXPECT_EQ(script.ShownTypes()[0], MB_OK | MB_ICONERROR);
    EXPECT_EQ(FilesInFolder(), before);
    EXPECT_EQ(path, CString(PathInFolder("Akte.pdf").c_str()));
    EXPECT_EQ(pRecord->GetDateiname(), L"Akte.pdf");
    EXPECT_EQ(pRecord->GetBezeichnung(), L"Akte");
    // The page keeps its name because a failure of the main file ends the renaming for the follow
    // pages too.
    EXPECT_EQ(PageAt(*pRecord, 0)->GetBezeichnung(), L"Akte_02");
}

TEST_F(DocumentRenameTest, ASideFileThatCannotMoveIsReportedAndStays)
{
    CDokumentendatei* pRecord = AddDocument(L"Akte", L"Akte.pdf");
    MakeFile("Akte.txt");
    // Another file holds the text's new name already; it is not replaced.
    CScratchFolder::Write(PathInFolder("Neu.txt"), "fremd");
    CFilename path;
    ScopedMessageBoxScript script;
    pRecord->Rename(path, L"Neu");
    // The main file has moved and is not moved back when the text fails, so the text stays behind
    // under the old stem.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"Neu.pdf", "Akte.txt", "Neu.txt"}));
    EXPECT_EQ(CScratchFolder::Read(PathInFolder("Neu.txt")), "fremd");
    ASSERT_EQ(script.Shown().size(), 1u);
    // The fixed part of the message, up to and including the line break, is 39 characters long.
    // The system's reason follows in whatever language is set, so the next check only asks that
    // there is more text.
    EXPECT_EQ(script.Shown()[0].Left(39), L"Fehler beim Umbenennen von \"Akte.txt\".\n");
    EXPECT_GT(script.Shown()[0].GetLength(), 39);
    // A warning and not an error, since the document itself has its new name.
    EXPECT_EQ(script.ShownTypes()[0], MB_OK | MB_ICONWARNING);
    EXPECT_EQ(pRecord->GetDateiname(), L"Neu.pdf");
}

TEST_F(DocumentRenameTest, AMissingFileIsReportedAndChangesNothing)
{
    // The last argument keeps the file from being created, so the record names a file that is not
    // in the folder.
    CDokumentendatei* pRecord = AddDocument(L"Weg", L"Weg.pdf", false);
    // The message is compared in full, including the system's reason, so the language has to be
    // fixed before Rename runs.
    const CScopedUserLanguage german("de_DE.UTF-8");
    CFilename path;
    ScopedMessageBoxScript script;
    pRecord->Rename(path, L"Neu");
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], L"Fehler beim Umbenennen.\nDatei oder Verzeichnis nicht gefunden");
    EXPECT_EQ(pRecord->GetDateiname(), L"Weg.pdf");
    EXPECT_EQ(pRecord->GetBezeichnung(), L"Weg");
}

TEST_F(DocumentRenameTest, RecordAndFileKeepOneNameWhateverCharactersTheNameHolds)
{
    const CString refused = L"Fehler beim Umbenennen.\nDie Bezeichnung ist leer.";
    // Control characters become "_" in both names, while "[" and the blank are replaced in the
    // file name only: escape plus "[31m" gives "__31m.pdf" but the Bezeichnung "_[31m". The
    // explicit lengths 8 and 2 keep the null characters inside the strings. The literal after \x7f
    // is split because "b" would otherwise be read as a further hex digit. A name made up only of
    // blanks or control characters counts as empty and is refused, even though a control character
    // beside letters is replaced.
    const struct
    {
        CString name;
        const char* file; // null: refused
        CString bezeichnung;
    } cases[] = {
        {CString(L"vor\0nach", 8), "vor_nach.pdf", L"vor_nach"},
        {L"\x1b[31m", "__31m.pdf", L"_[31m"},
        {L"a\x7f" L"b", "a_b.pdf", L"a_b"},
        {L"Juni 2024", "Juni_2024.pdf", L"Juni 2024"},
        {L"", nullptr, L"Akte"},
        {L"   ", nullptr, L"Akte"},
        {L" \t\r\n", nullptr, L"Akte"},
        {CString(L"\0\x1b", 2), nullptr, L"Akte"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.bezeichnung) + (c.file != nullptr ? c.file : " refused"));
        CDokumentendatei* pRecord = AddDocument(L"Akte", L"Akte.pdf");
        CFilename path;
        // Created anew in each round, so the number of messages belongs to one case alone.
        ScopedMessageBoxScript script;
        pRecord->Rename(path, c.name);
        const std::string expected = c.file != nullptr ? c.file : "Akte.pdf";
        EXPECT_EQ(FilesInFolder(), (std::set<std::string>{expected}));
        EXPECT_EQ(pRecord->GetDateiname(), FromUTF8(expected));
        EXPECT_EQ(path, FromUTF8(PathInFolder(expected)));
        EXPECT_EQ(pRecord->GetBezeichnung(), c.bezeichnung);
        if (c.file == nullptr)
        {
            ASSERT_EQ(script.Shown().size(), 1u);
            EXPECT_EQ(script.Shown()[0], refused);
            EXPECT_EQ(script.ShownTypes()[0], MB_OK | MB_ICONERROR);
        }
        else
            EXPECT_TRUE(script.Shown().empty());
        // The folder is compared as a whole, so both the file and the record have to go before the
        // next case adds "Akte" again.
        std::filesystem::remove(PathInFolder(expected));
        ASSERT_EQ(pRecord->Delete(), 1);
    }
}
