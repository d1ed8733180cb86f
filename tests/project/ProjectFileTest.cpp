// The project file, byte for byte against tests/data/project/*.orp, which
// tests/data/project/make_project_golden.py wrote from the layout without the program.
#include "ProjectTestSupport.h"

#include "../model/ArchiveFiles.h"

#include "model/DataNote.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/MessageBox.h"

namespace
{
// The fields of the golden files' archives, as make_project_golden.py gives them.
void FillPost(CVerzeichnis& archive)
{
    // Fields not set here keep the values of a new archive. Those are written too, so a changed
    // default also breaks the comparison with the golden files.
    archive.SetBezeichnung(L"Post");
    archive.Set_Verzeichnis(L"/daten/post");
    archive.SetMemo(L"Briefe");
    archive.SetDateibezeichnung(L"Bild");
    archive.Setnachste_ID(12);
    archive.SetSchnelltaste_Strg_(3);
    archive.Setsofort_auf_Dokumente_untersuchen(1);
}

// The counterpart to FillPost: it sets the number of digits and the sorting of folders, and leaves
// memo, next number and shortcut at their defaults. Between them the two archives cover set and
// unset fields.
void FillAkten(CVerzeichnis& archive)
{
    archive.SetBezeichnung(L"Akten");
    archive.Set_Verzeichnis(L"Akten");
    archive.SetDateibezeichnung(L"Scan");
    archive.SetAnzahl_Stellen(6);
    archive.SetOrdner_alphabetisch_sortieren(1);
}
} // namespace

TEST_F(ProjectTest, NewProjectWritesItsNameAndAnEmptyList)
{
    CORVA_Dokument document;
    ASSERT_TRUE(document.OnNewDocument());
    EXPECT_EQ(Saved(document), ReadProjectGolden("project_new.orp"));
}

TEST_F(ProjectTest, ProjectWithTwoArchivesWritesLayoutSix)
{
    CORVA_Dokument document;
    CProjekt* pProjekt = document.GetProjekt();
    // OnNewDocument is not called here, so the project has to be given its document by hand.
    pProjekt->SetDocument(&document);
    pProjekt->SetBezeichnung(L"Kanzlei");
    // The archives are written in the order they were added, Post before Akten, and the later
    // tests rely on these positions.
    FillPost(*AddArchive(pProjekt));
    FillAkten(*AddArchive(pProjekt));
    EXPECT_EQ(Saved(document), ReadProjectGolden("project_two_archives.orp"));
}

TEST_F(ProjectTest, ASavedFileOpensWithTheSameRecordsInTheSameOrder)
{
    std::unique_ptr<CORVA_Dokument> document = Opened(ReadProjectGolden("project_two_archives.orp"));
    CProjekt* pProjekt = document->GetProjekt();
    EXPECT_EQ(pProjekt->GetBezeichnung(), CString(L"Kanzlei"));
    ASSERT_EQ(pProjekt->GetVerzeichnisse()->GetSize(), 2);
    CVerzeichnis* pPost = ArchiveAt(pProjekt, 0);
    EXPECT_EQ(pPost->GetBezeichnung(), CString(L"Post"));
    EXPECT_EQ(pPost->Getnachste_ID(), 12);
    EXPECT_EQ(pPost->Getsofort_auf_Dokumente_untersuchen(), 1);
    // Neither pointer can come out of the file as such; loading has to set both, to the new
    // project and the new document.
    EXPECT_EQ(pPost->GetParent(), pProjekt);
    EXPECT_EQ(pPost->GetDocument(), document.get());
    EXPECT_EQ(ArchiveAt(pProjekt, 1)->GetBezeichnung(), CString(L"Akten"));
    EXPECT_EQ(ArchiveAt(pProjekt, 1)->GetOrdner_alphabetisch_sortieren(), 1);
    EXPECT_EQ(Saved(*document), ReadProjectGolden("project_two_archives.orp"));
}

TEST_F(ProjectTest, OlderLayoutsAreWrittenInTheNewestOrKeptByRequest)
{
    struct Case
    {
        const char* file;
        const char* upgraded;
        const char* kept;
    };
    // Each file is read and written twice, once upgraded and once with its layout kept. The first
    // two come back as their own bytes when kept. The third has a separate file for that result,
    // and the new project is the same either way.
    const Case cases[] = {
        {"project_v1.orp", "project_v1_upgraded.orp", "project_v1.orp"},
        {"project_v2.orp", "project_v2_upgraded.orp", "project_v2.orp"},
        {"project_v3.orp", "project_v3_upgraded.orp", "project_v3_kept.orp"},
        {"project_new.orp", "project_new.orp", "project_new.orp"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        {
            // The mode has to be in force for both reading and writing, so the whole round trip
            // happens inside the block. It ends with the block and does not reach the next case.
            NoUpdateModeScope keep(FALSE);
            EXPECT_EQ(Saved(*Opened(ReadProjectGolden(c.file))), ReadProjectGolden(c.upgraded));
        }
        {
            NoUpdateModeScope keep(TRUE);
            EXPECT_EQ(Saved(*Opened(ReadProjectGolden(c.file))), ReadProjectGolden(c.kept));
        }
    }
}

TEST_F(ProjectTest, WritingWhatWasReadIsIdempotentOnThreeArchives)
{
    // The first pass turns the old layout into the newest, and the second starts from the newest.
    // Equal bytes show that upgrading once is enough and that nothing drifts with repeated saving.
    const std::string once = Saved(*Opened(ReadProjectGolden("project_v3.orp")));
    const std::string twice = Saved(*Opened(once));
    EXPECT_EQ(twice, once);
    std::unique_ptr<CORVA_Dokument> document = Opened(once);
    ASSERT_EQ(document->GetProjekt()->GetVerzeichnisse()->GetSize(), 3);
    // The umlaut and the sharp s check that text outside ASCII survives both passes.
    EXPECT_EQ(ArchiveAt(document->GetProjekt(), 2)->GetMemo(), CString(L"Grüße"));
}

TEST_F(ProjectTest, AFileOfAnotherDocumentLayoutFailsAndTheOpenProjectStays)
{
    // A second project stays open during the failed attempt, to show that the failure touches only
    // the document that was being opened.
    std::unique_ptr<CORVA_Dokument> open = Opened(ReadProjectGolden("project_two_archives.orp"));
    const std::string path = m_Folder / "layout2.orp";
    CScratchFolder::Write(path, ReadProjectGolden("document_layout_2.orp"));

    // The script takes the message box that the failed open shows, so the test can count it
    // without waiting for a user.
    ScopedMessageBoxScript script;
    CORVA_Dokument failing;
    EXPECT_FALSE(failing.OnOpenDocument(CString(path.c_str())));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_FALSE(script.Shown()[0].IsEmpty());
    EXPECT_FALSE(failing.GetProjekt()->HasVerzeichnisse());
    EXPECT_EQ(open->GetProjekt()->GetVerzeichnisse()->GetSize(), 2);
    EXPECT_EQ(Saved(*open), ReadProjectGolden("project_two_archives.orp"));
    // A refused file must remain on disk exactly as it was.
    EXPECT_EQ(CScratchFolder::Read(path), ReadProjectGolden("document_layout_2.orp"));
}

TEST_F(ProjectTest, UnknownRecordLayoutsFailTheOpen)
{
    // The project's layout is the int after the document's; the first archive's follows
    // the project's name and the list's class tag in project_two_archives.orp.
    std::string badProject = ReadProjectGolden("project_two_archives.orp");
    // The document's layout fills bytes 0 to 3, so the project's begins at 4. Setting its low byte
    // to 5 asks for one more than the newest project layout, 4.
    badProject[4] = 5;
    std::string badArchive = ReadProjectGolden("project_two_archives.orp");
    const size_t archiveTag = badArchive.find("CVerzeichnis");
    // Without this check a missing tag would lead to a write at a meaningless position.
    ASSERT_NE(archiveTag, std::string::npos);
    // The class name has twelve letters, so the byte after it is the first of the archive's
    // layout. 7 is one above the newest, 6.
    badArchive[archiveTag + 12] = 7;
    for (const std::string& bytes : {badProject, badArchive})
    {
        const std::string path = m_Folder / "bad.orp";
        CScratchFolder::Write(path, bytes);
        // A new script for each file lets the count of messages start at zero again.
        ScopedMessageBoxScript script;
        CORVA_Dokument document;
        EXPECT_FALSE(document.OnOpenDocument(CString(path.c_str())));
        EXPECT_EQ(script.Shown().size(), 1u);
        // The second file fails only after the project's name has been read, yet no half-read
        // archive may stay behind.
        EXPECT_FALSE(document.GetProjekt()->HasVerzeichnisse());
    }
}

// A refused version answers 0 and leaves the old value in place; an accepted one answers 1. The
// document stays at 1 and the project at 4 until the valid 2 is set. For archives, 0 and 7 lie
// just outside the range on either side.
TEST_F(ProjectTest, StoreVersionsWithoutLayoutAreRefused)
{
    CORVA_Dokument document;
    EXPECT_EQ(document.SetStoreVersion(2), 0);
    EXPECT_EQ(document.GetStoreVersion(), 1);
    CProjekt projekt;
    EXPECT_EQ(projekt.SetFieldText(L"StoreVersion_Projekt", L"5"), 0);
    EXPECT_EQ(projekt.GetFieldText(L"StoreVersion_Projekt"), CString(L"4"));
    EXPECT_EQ(projekt.SetFieldText(L"StoreVersion_Projekt", L"2"), 1);
    CVerzeichnis archive;
    EXPECT_EQ(archive.SetFieldText(L"StoreVersion_Verzeichnis", L"0"), 0);
    EXPECT_EQ(archive.SetFieldText(L"StoreVersion_Verzeichnis", L"7"), 0);
    EXPECT_EQ(archive.GetStoreVersion(), 6);
}

TEST_F(ProjectTest, CloneKeepsNameAndNoteButNoArchives)
{
    std::unique_ptr<CORVA_Dokument> document = Opened(ReadProjectGolden("project_two_archives.orp"));
    // The caller owns the clone and has to delete it, hence the smart pointer.
    std::unique_ptr<CORVA_Dokument> clone(document->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetProjekt()->GetBezeichnung(), CString(L"Kanzlei"));
    ASSERT_NE(clone->GetProjekt()->GetDataNote(), nullptr);
    // The clone's note carries the same id as the original's, so it is not numbered as a new one.
    EXPECT_EQ(clone->GetProjekt()->GetDataNote()->GetId(), document->GetProjekt()->GetDataNote()->GetId());
    EXPECT_FALSE(clone->GetProjekt()->HasVerzeichnisse());
}

TEST_F(ProjectTest, ACopyReadIntoAProjectClearsNothing)
{
    std::unique_ptr<CORVA_Dokument> document = Opened(ReadProjectGolden("project_two_archives.orp"));
    // The source has a name but no archives, while the target has two. If loading emptied the
    // target's list, the count at the end would show it.
    CProjekt source;
    source.SetBezeichnung(L"Kopie");
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store);
        store.m_strFileName = L".";
        source.Serialize(store);
        // Closing writes out what the archive still holds in its buffer. Without it the memory
        // file could be incomplete when it is read.
        store.Close();
    }
    // Writing left the position at the end, so loading would find nothing without going back to
    // the start.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    load.m_strFileName = L".";
    document->GetProjekt()->Serialize(load);
    EXPECT_EQ(document->GetProjekt()->GetBezeichnung(), CString(L"Kopie"));
    EXPECT_EQ(document->GetProjekt()->GetVerzeichnisse()->GetSize(), 2);
}
