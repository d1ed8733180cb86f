// Document names from a project file may lead out of the folder's directory: "..", an
// absolute name, a directory that is a symbolic link. Deleting with the image files,
// renaming and moving a follow page ask first, naming the resolved path, with No as the
// default; No (and a run without a user) leaves the files where and as they are, Yes
// acts as for any document. A file inside the directory is never asked about.
#include "DocumentFolderFixture.h"
#include "OutsideFilesSupport.h"

#include "documents/DocumentDeletion.h"
#include "model/DocumentVisitors.h"

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Builds a directory tree with ways out of "Post" and supplies names that lead outside or stay
// inside. Each test writes the files a name means, takes the resolved path, lets the record
// delete, rename or move them under a scripted or unattended answer, and compares the question and
// the disk. Many runs share one fixture, so each has to clear away what would disturb the next.
class DocumentFilesOutsideTest : public DocumentFolderTest
{
protected:
    DocumentFilesOutsideTest()
    {
        // The directories have to exist first: the link is created inside Post, and a name such as
        // "sub/../../y.pdf" can only be resolved if sub is there.
        fs::create_directories(m_Folder / "outside");
        fs::create_directories(m_Folder / "Post/sub");
        fs::create_directory_symlink(m_Elsewhere.Path(), m_Folder / "Post/link");
    }

    // Each name a project file may hold for a document of "Post", with the file it means.
    struct Name
    {
        // The name as the record holds it, relative to Post or absolute.
        CString dateiname;
        // The path on disk that the name leads to, used for writing and checking.
        std::string file;
    };
    std::vector<Name> OutsideNames() const
    {
        // From Post, "sub/../../y.pdf" goes into sub, back to Post and up once more, ending beside
        // Post. "link/z.pdf" has no ".." and is not absolute; only following the link shows that
        // it leaves the directory.
        return {
            {L"../outside/x.pdf", m_Folder / "outside/x.pdf"},
            {FromUTF8(m_Elsewhere / "absolut.pdf"), m_Elsewhere / "absolut.pdf"},
            {L"sub/../../y.pdf", m_Folder / "y.pdf"},
            {L"link/z.pdf", m_Elsewhere / "z.pdf"},
        };
    }
    std::vector<Name> InsideNames() const
    {
        // The counterparts that a check of the text alone would get wrong: "sub/../v.pdf" contains
        // ".." but ends in Post, and the last name is absolute yet points into Post.
        return {
            {L"innen.pdf", PathInFolder("innen.pdf")},
            {L"sub/w.pdf", PathInFolder("sub/w.pdf")},
            {L"sub/../v.pdf", PathInFolder("v.pdf")},
            {FromUTF8(PathInFolder("voll.pdf")), PathInFolder("voll.pdf")},
        };
    }

    // The document with its file and recognised text, written where the name leads.
    CDokumentendatei* AddNamed(const Name& name)
    {
        // No file is created by AddDocument here, because both files are written below with
        // contents that Untouched can recognise.
        CDokumentendatei* pRecord = AddDocument(L"Akte", name.dateiname, false);
        CScratchFolder::Write(name.file, "Inhalt");
        CScratchFolder::Write(fs::path(name.file).replace_extension(".txt"), "Text");
        return pRecord;
    }
    // fs::canonical throws for a path that does not exist, so call this while the file is on disk,
    // before a deletion, renaming or move.
    static CString Canonical(const std::string& file) { return FromUTF8(fs::canonical(file).string()); }
    // Compares the contents of the file and of its text, so a missing or overwritten file counts
    // as touched.
    static bool Untouched(const std::string& file)
    {
        return CScratchFolder::Read(file) == "Inhalt" &&
               CScratchFolder::Read(fs::path(file).replace_extension(".txt")) == "Text";
    }

    // Set up before the constructor body runs, which needs its path as the target of the link.
    CScratchFolder m_Elsewhere;
};

} // namespace

TEST_F(DocumentFilesOutsideTest, DeletingWithTheImageFileAsksAndOnlyYesDeletesOutside)
{
    // Three answers times four names run in one folder. Each pass must end with an empty list, as
    // the next one expects exactly its own record.
    for (const Answer answer : {Answer::No, Answer::Unattended, Answer::Yes})
        for (const Name& name : OutsideNames())
        {
            SCOPED_TRACE(ToUTF8(name.dateiname) + " answer " + std::to_string(static_cast<int>(answer)));
            CDokumentendatei* pRecord = AddNamed(name);
            // Has to be taken now; after Yes the file is gone and the path could not be resolved.
            const CString resolved = Canonical(name.file);
            if (answer == Answer::Unattended)
            {
                // The delete question's default is Yes, the one about the file outside No.
                CBatchModeScope batch;
                pRecord->DeleteWithImageFiles();
            }
            else
            {
                // The first answer confirms the ordinary delete question, so only the second
                // decides about the file outside.
                ScopedMessageBoxScript script({IDYES, answer == Answer::Yes ? IDYES : IDNO});
                pRecord->DeleteWithImageFiles();
                // Stops the test here if a box is missing, since the checks below read index 1.
                ASSERT_EQ(script.Shown().size(), 2u);
                EXPECT_EQ(script.Shown()[0], ReallyDelete);
                // The line breaks on both sides make sure that the path fills a line of its own
                // and is not just part of a longer one.
                EXPECT_GE(script.Shown()[1].Find(L"\n" + resolved + L"\n"), 0) << ToUTF8(script.Shown()[1]);
                EXPECT_GE(script.Shown()[1].Find(L"gelöscht"), 0);
                EXPECT_EQ(script.ShownTypes()[1], OutsideQuestionType);
            }
            if (answer == Answer::Yes)
            {
                EXPECT_FALSE(fs::exists(name.file));
                EXPECT_FALSE(fs::exists(fs::path(name.file).replace_extension(".txt")));
                EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 0);
            }
            else
            {
                EXPECT_TRUE(Untouched(name.file));
                ASSERT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
                // A refused deletion must leave the record as it was, with the name unresolved as
                // stored.
                EXPECT_EQ(pRecord->GetDateiname(), name.dateiname);
                // Takes the surviving record out of the list for the next pass; its files stay and
                // do no harm, as each name is written anew.
                ASSERT_EQ(pRecord->Delete(), 1);
            }
        }
}

TEST_F(DocumentFilesOutsideTest, DeletingAFileInsideTheDirectoryNeverAsks)
{
    for (const Name& name : InsideNames())
    {
        SCOPED_TRACE(ToUTF8(name.dateiname));
        CDokumentendatei* pRecord = AddNamed(name);
        ScopedMessageBoxScript script({IDYES});
        pRecord->DeleteWithImageFiles();
        // Comparing the full list of boxes also proves that no question about a file outside
        // followed.
        EXPECT_EQ(script.Shown(), (std::vector<CString>{ReallyDelete}));
        EXPECT_FALSE(fs::exists(name.file));
        EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 0);
    }
}

TEST_F(DocumentFilesOutsideTest, AFollowPageOutsideIsAskedAboutWithItsDocument)
{
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf");
    CDokumentendatei* pPage = AddPage(*pRecord, L"../outside/Seite.tif");
    pPage->SetDocument(m_Document.get());
    CScratchFolder::Write(m_Folder / "outside/Seite.tif", "Inhalt");
    CScratchFolder::Write(m_Folder / "outside/Seite.txt", "Text");
    // The answers are for the deletion, for taking the pages along, and No for the page's files
    // outside.
    ScopedMessageBoxScript script({IDYES, IDYES, IDNO});
    pRecord->DeleteWithImageFiles();
    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_GE(script.Shown()[2].Find(Canonical(m_Folder / "outside/Seite.tif")), 0)
        << ToUTF8(script.Shown()[2]);
    // The recognised text is named in the question too, not only the image.
    EXPECT_GE(script.Shown()[2].Find(Canonical(m_Folder / "outside/Seite.txt")), 0);
    EXPECT_TRUE(Untouched(m_Folder / "outside/Seite.tif"));
    // One No stops the whole deletion: the main document keeps its file although that lies inside
    // the directory.
    EXPECT_TRUE(FileThere("Rechnung.pdf"));
    EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), 1);
}

TEST_F(DocumentFilesOutsideTest, ABatchAsksOnceListingEveryFileOutside)
{
    for (const Answer answer : {Answer::No, Answer::Yes})
    {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        CObArray documents;
        for (const Name& name : OutsideNames())
            documents.Add(AddNamed(name));
        // Puts a document that needs no question at the end of the batch, to show that the answer
        // for the others does not affect it.
        CDokumentendatei* pInside = AddNamed(InsideNames().front());
        documents.Add(pInside);
        // A single answer for four files outside; a question for each document would show up as
        // more than one box.
        ScopedMessageBoxScript script({answer == Answer::Yes ? IDYES : IDNO});
        {
            CDeleteWithoutAskingScope withoutAsking;
            DeleteWithImageFilesAll(documents);
        }
        ASSERT_EQ(script.Shown().size(), 1u);
        for (const Name& name : OutsideNames())
        {
            // The listed paths are checked only for No, because after Yes the files no longer
            // exist and Canonical would throw.
            if (answer == Answer::No)
            {
                EXPECT_GE(script.Shown()[0].Find(Canonical(name.file)), 0) << ToUTF8(script.Shown()[0]);
                EXPECT_TRUE(Untouched(name.file)) << name.file;
            }
            else
                EXPECT_FALSE(fs::exists(name.file)) << name.file;
        }
        // Find gives -1 when the text does not occur, so the file inside must not be listed. Its
        // plain path is used because the file has been deleted by this point.
        EXPECT_LT(script.Shown()[0].Find(FromUTF8(InsideNames().front().file)), 0);
        EXPECT_FALSE(fs::exists(InsideNames().front().file)) << "the document inside goes all the same";
        // The 4 is the number of entries in OutsideNames and has to change with them.
        EXPECT_EQ(m_pOrdner->GetDokumente()->GetSize(), answer == Answer::Yes ? 0 : 4);
        // After No four records are left. Deleting index 0 moves the next one up, until the list
        // is empty for the round with Yes.
        while (m_pOrdner->GetDokumente()->GetSize() > 0)
            static_cast<CDokumentendatei*>(m_pOrdner->GetDokumente()->GetAt(0))->Delete();
    }
}

TEST_F(DocumentFilesOutsideTest, RenamingAsksAndOnlyYesRenamesTheFileWhereItIs)
{
    for (const Answer answer : {Answer::No, Answer::Unattended, Answer::Yes})
        for (const Name& name : OutsideNames())
        {
            SCOPED_TRACE(ToUTF8(name.dateiname) + " answer " + std::to_string(static_cast<int>(answer)));
            CDokumentendatei* pRecord = AddNamed(name);
            const CString resolved = Canonical(name.file);
            // The new name replaces only the last part, so "../outside/x.pdf" must become
            // outside/Neu.pdf and not a file in Post. Rename gets "Neu" without an extension and
            // keeps the old one.
            const fs::path renamed = fs::path(name.file).replace_filename("Neu.pdf");
            // Filled by Rename. After Yes it holds the new path, after a refusal the unchanged
            // one, and in both cases it must agree with the record.
            CFilename path;
            if (answer == Answer::Unattended)
            {
                // Nobody can answer in batch mode, so the default No has to apply, with the same
                // result as a scripted No.
                CBatchModeScope batch;
                pRecord->Rename(path, L"Neu");
            }
            else
            {
                ScopedMessageBoxScript script({answer == Answer::Yes ? IDYES : IDNO});
                pRecord->Rename(path, L"Neu");
                ASSERT_EQ(script.Shown().size(), 1u);
                EXPECT_GE(script.Shown()[0].Find(L"\n" + resolved + L"\n"), 0) << ToUTF8(script.Shown()[0]);
                EXPECT_GE(script.Shown()[0].Find(L"umbenannt"), 0);
                EXPECT_EQ(script.ShownTypes()[0], OutsideQuestionType);
            }
            if (answer == Answer::Yes)
            {
                EXPECT_FALSE(fs::exists(name.file));
                EXPECT_EQ(CScratchFolder::Read(renamed), "Inhalt");
                EXPECT_EQ(CScratchFolder::Read(fs::path(renamed).replace_extension(".txt")), "Text");
                // The record follows the file to its new name.
                EXPECT_EQ(CString(pRecord->GetFilePath()), CString(path));
                EXPECT_TRUE(fs::exists(ToUTF8(pRecord->GetFilePath())));
                // Needed because "absolut.pdf" and "link/z.pdf" lie in the same directory and both
                // become Neu.pdf there.
                fs::remove(renamed);
                fs::remove(fs::path(renamed).replace_extension(".txt"));
            }
            else
            {
                EXPECT_TRUE(Untouched(name.file));
                EXPECT_FALSE(fs::exists(renamed));
                EXPECT_EQ(pRecord->GetDateiname(), name.dateiname);
                EXPECT_EQ(CString(path), CString(pRecord->GetFilePath()));
                // Clears away the untouched files, so the directories are empty of them before the
                // next pass.
                fs::remove(name.file);
                fs::remove(fs::path(name.file).replace_extension(".txt"));
            }
            ASSERT_EQ(pRecord->Delete(), 1);
        }
}

TEST_F(DocumentFilesOutsideTest, RenamingAFileInsideTheDirectoryNeverAsks)
{
    for (const Name& name : InsideNames())
    {
        SCOPED_TRACE(ToUTF8(name.dateiname));
        CDokumentendatei* pRecord = AddNamed(name);
        CFilename path;
        // No answers are scripted, as no box is expected.
        ScopedMessageBoxScript script;
        pRecord->Rename(path, L"Neu");
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(script.Shown().empty()) << ToUTF8(script.Shown().front());
        EXPECT_EQ(CScratchFolder::Read(fs::path(name.file).replace_filename("Neu.pdf")), "Inhalt");
        EXPECT_TRUE(fs::exists(ToUTF8(pRecord->GetFilePath())));
        // The next name's files take the same new names.
        fs::remove(ToUTF8(pRecord->GetFilePath()));
        fs::remove(fs::path(ToUTF8(pRecord->GetFilePath())).replace_extension(".txt"));
        ASSERT_EQ(pRecord->Delete(), 1);
    }
}

TEST_F(DocumentFilesOutsideTest, MovingAFollowPageAsksAndOnlyYesMovesItsFiles)
{
    auto* pZiel = new COrdner; // owned by the archive's list
    pZiel->SetPfad(L"Ziel");
    pZiel->SetDateibezeichnung(L"B");
    pZiel->SetAnzahl_Stellen(4);
    CObArray* pFolders = m_pArchive->GetOrdnerList();
    CTreeEntry::AttachAsChild(pZiel, pFolders, m_pArchive, 0);
    pZiel->SetDocument(m_Document.get());
    // One main document serves all passes and collects the pages; each pass moves only the page it
    // has just added.
    CDokumentendatei* pMain = AddDocument(L"Rechnung", L"Rechnung.pdf");
    for (const Answer answer : {Answer::No, Answer::Unattended, Answer::Yes})
        for (const Name& name : OutsideNames())
        {
            SCOPED_TRACE(ToUTF8(name.dateiname) + " answer " + std::to_string(static_cast<int>(answer)));
            CDokumentendatei* pPage = AddPage(*pMain, name.dateiname);
            pPage->SetDocument(m_Document.get());
            // The page does not come from AddNamed, so its two files are written here with the
            // contents Untouched expects.
            CScratchFolder::Write(name.file, "Inhalt");
            CScratchFolder::Write(fs::path(name.file).replace_extension(".txt"), "Text");
            // Remembered before the visit, to show that a refused move takes no number from the
            // target folder.
            const int number = pZiel->Getnachste_ID();
            const CString resolved = Canonical(name.file);
            CspCopyFiles visitor;
            // The target must be set before Accept, which starts the move.
            visitor.SetTargetFolder(pZiel);
            if (answer == Answer::Unattended)
            {
                CBatchModeScope batch;
                pPage->Accept(&visitor);
            }
            else
            {
                ScopedMessageBoxScript script({answer == Answer::Yes ? IDYES : IDNO});
                pPage->Accept(&visitor);
                ASSERT_EQ(script.Shown().size(), 1u);
                EXPECT_GE(script.Shown()[0].Find(L"\n" + resolved + L"\n"), 0) << ToUTF8(script.Shown()[0]);
                EXPECT_GE(script.Shown()[0].Find(L"verschoben"), 0);
                EXPECT_EQ(script.ShownTypes()[0], OutsideQuestionType);
            }
            if (answer == Answer::Yes)
            {
                EXPECT_FALSE(fs::exists(name.file));
                // The move gives the page a new name in the target folder. It is read back from
                // the page, so the test does not depend on how the number is put together.
                const std::string moved = m_Folder / ("Ziel/" + ToUTF8(pPage->GetDateiname()));
                EXPECT_EQ(CScratchFolder::Read(moved), "Inhalt") << moved;
                EXPECT_EQ(CScratchFolder::Read(fs::path(moved).replace_extension(".txt")), "Text");
            }
            else
            {
                EXPECT_TRUE(Untouched(name.file));
                // After a refusal the page still carries the name that leads to its old place.
                EXPECT_EQ(pPage->GetDateiname(), name.dateiname);
                EXPECT_EQ(pZiel->Getnachste_ID(), number) << "no number is used up";
            }
        }
}
