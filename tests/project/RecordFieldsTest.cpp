// Fields by name, placeholders, shown names, images and paths of projects and archives.
#include "ProjectTestSupport.h"

#include "model/DataNote.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "project/ProjectVisitors.h"
#include "shell/ApplicationImageIndexes.h"

TEST_F(ProjectTest, ProjectFieldsByName)
{
    CProjekt projekt;
    struct Case
    {
        const wchar_t* name;
        const wchar_t* text;
    };
    // Field names are case-sensitive: the last row, in lower case, names no field and reads as
    // empty text.
    const Case cases[] = {{L"Bezeichnung", L"Orva-Dokumentenmanagemen"},
                          {L"CurrentVersion_Projekt", L"0"},
                          {L"StoreVersion_Projekt", L"4"},
                          {L"DataNoteId", L"-"},
                          {L"bezeichnung", L""}};
    for (const Case& c : cases)
        EXPECT_EQ(projekt.GetFieldText(c.name), CString(c.text)) << CString(c.name).GetString();
    // The result tells whether the field took the text. DataNoteId can be read but not set, and an
    // unknown name gives 0 as well.
    EXPECT_EQ(projekt.SetFieldText(L"DataNoteId", L"5"), 0);
    // Numbers are read from the leading digits and the rest is dropped, so "12abc" counts as a
    // success and stores 12.
    EXPECT_EQ(projekt.SetFieldText(L"CurrentVersion_Projekt", L"12abc"), 1);
    EXPECT_EQ(projekt.GetFieldText(L"CurrentVersion_Projekt"), CString(L"12"));
    EXPECT_EQ(projekt.SetFieldText(L"Unbekannt", L"x"), 0);
    projekt.SetFieldText(L"Bezeichnung", L"Kanzlei");
    // The text reflects the values set above: the new name, the store version 4 and the current
    // version 12.
    CString text = L"[Bezeichnung] [StoreVersion_Projekt]/[CurrentVersion_Projekt]";
    projekt.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Kanzlei 4/12"));
}

TEST_F(ProjectTest, ArchiveFieldsByName)
{
    CVerzeichnis archive;
    struct Case
    {
        const wchar_t* name;
        const wchar_t* set;
        const wchar_t* read;
    };
    // Each row sets a text and gives the form it reads back in. Numbers skip leading blanks and
    // stop at the first other character, so " -3" gives -3. For the flags "ja", "Yes" and "J" read
    // back as 1 and "nein" as 0.
    const Case cases[] = {
        {L"Bezeichnung", L"Post", L"Post"},
        {L"_Verzeichnis", L"/daten", L"/daten"},
        {L"Memo", L"Briefe", L"Briefe"},
        {L"Dateibezeichnung", L"Bild", L"Bild"},
        {L"Anzahl_Stellen", L"12abc", L"12"},
        {L"nachste_ID", L" -3", L"-3"},
        {L"Schnelltaste_Strg_", L"30", L"30"},
        {L"sofort_auf_Dokumente_untersuchen", L"ja", L"1"},
        {L"Ordner_alphabetisch_sortieren", L"Yes", L"1"},
        {L"Dateiname_manuell_vergeben", L"nein", L"0"},
        {L"CheckChildren_geschickt", L"J", L"1"},
        {L"CurrentVersion_Verzeichnis", L"3", L"3"},
    };
    // The defaults are checked before the loop, which overwrites two of them: the current version
    // goes from 0 to 3 and Anzahl_Stellen from 4 to 12.
    EXPECT_EQ(archive.GetFieldText(L"CurrentVersion_Verzeichnis"), CString(L"0"));
    EXPECT_EQ(archive.GetFieldText(L"StoreVersion_Verzeichnis"), CString(L"6"));
    EXPECT_EQ(archive.GetFieldText(L"Anzahl_Stellen"), CString(L"4"));
    for (const Case& c : cases)
    {
        EXPECT_EQ(archive.SetFieldText(c.name, c.set), 1) << CString(c.name).GetString();
        EXPECT_EQ(archive.GetFieldText(c.name), CString(c.read)) << CString(c.name).GetString();
    }
    EXPECT_EQ(archive.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(archive.SetFieldText(L"DataNoteId", L"5"), 0);
    EXPECT_EQ(archive.GetFieldText(L"Unbekannt"), CString());
}

TEST_F(ProjectTest, ArchivePlaceholdersRunOneAfterTheOther)
{
    CVerzeichnis archive;
    archive.SetMemo(L"Notiz");
    // The name is itself a placeholder. [Bezeichnung] first becomes [Memo], and since the memo is
    // replaced after the name, that becomes "Notiz" too. In the other order "[Memo]" would remain
    // in the text.
    archive.SetBezeichnung(L"[Memo]");
    CString text = L"[Memo]|[Memo]|[Bezeichnung]|[Anzahl_Stellen]|[sofort_auf_Dokumente_untersuchen]";
    archive.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Notiz|Notiz|Notiz|4|0"));
}

TEST_F(ProjectTest, ShownNamesAndImages)
{
    CVerzeichnis archive;
    // The shown name falls back from the name to the directory, and is empty when both are
    // missing.
    EXPECT_EQ(archive.GetDisplayName(), CString());
    archive.Set_Verzeichnis(L"/daten/post");
    EXPECT_EQ(archive.GetDisplayName(), CString(L"/daten/post"));
    archive.SetBezeichnung(L"Post");
    EXPECT_EQ(archive.GetDisplayName(), CString(L"Post"));
    EXPECT_EQ(archive.GetImageIndex(), ApplicationImageIndex(13010));
    // Setting this flag alone switches the archive to another image.
    archive.SetCheckChildren_geschickt(1);
    EXPECT_EQ(archive.GetImageIndex(), ApplicationImageIndex(13009));
    CProjekt projekt;
    EXPECT_EQ(projekt.GetImageIndex(), ApplicationImageIndex(13506));
    EXPECT_EQ(projekt.GetDisplayName(), CString(L"Orva-Dokumentenmanagemen"));
}

TEST_F(ProjectTest, DocumentPathsGoThroughTheArchive)
{
    // The options are global to the process, so the old directory is kept and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early and skip that.
    const CDirectory savedDocuments = g_Options.GetDokumentenverzeichnis();
    g_Options.SetDokumentenverzeichnis(CDirectory(L"/home/nutzer/Dokumente"));
    struct Case
    {
        const wchar_t* directory;
        const wchar_t* path;
    };
    // An absolute archive directory is used as it stands, while the relative "Daten" is first
    // placed under the documents directory from the options.
    const Case cases[] = {{L"/daten", L"/daten/Briefe/Bild0001.tif"},
                          {L"Daten", L"/home/nutzer/Dokumente/Daten/Briefe/Bild0001.tif"}};
    for (const Case& c : cases)
    {
        CVerzeichnis archive;
        archive.Set_Verzeichnis(c.directory);
        CttPfadstring path;
        path.SetPath(L"Briefe/Bild0001.tif");
        // The walk starts at the archive, which has no parent here, so the directory in front of
        // "Briefe/Bild0001.tif" is the archive's own contribution.
        archive.AcceptToTop(&path);
        EXPECT_EQ(path.GetPath(), CString(c.path));
    }
    g_Options.SetDokumentenverzeichnis(savedDocuments);
}

TEST_F(ProjectTest, ArchiveAnswersTheUpWalksOfFolders)
{
    CProjekt projekt;
    CVerzeichnis* pArchive = AddArchive(&projekt);
    pArchive->SetBezeichnung(L"Post");
    CttOrdnerinfo info;
    // The visitor already holds the folder's name, as if the walk had come up from a folder. The
    // archive puts its own name and a comma in front.
    info.SetInfo(L"Briefe");
    pArchive->AcceptToTop(&info);
    EXPECT_EQ(info.GetInfo(), CString(L"Post, Briefe"));
    CttIstInnerhalbOrdner inside;
    pArchive->AcceptToTop(&inside);
    EXPECT_EQ(inside.GetResult(), 1);
    // An archive without a directory refuses new files. The same visitor walks again once the
    // directory is set, so the second answer must replace the first 0.
    CCanInsertNewFile canInsert;
    pArchive->AcceptToTop(&canInsert);
    EXPECT_EQ(canInsert.GetAllowed(), 0);
    pArchive->Set_Verzeichnis(L"/daten");
    pArchive->AcceptToTop(&canInsert);
    EXPECT_EQ(canInsert.GetAllowed(), 1);
}
