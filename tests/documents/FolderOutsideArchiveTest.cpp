// A folder's own directory name from pasted XML or a foreign project file may lead out
// of its archive ("../outside", a directory that is a symbolic link, a sub-folder's
// "../../x"). Its documents' files then lie in their folder's directory but outside the
// archive: deleting them with their image files, renaming or moving them asks first,
// naming the resolved path, with No as the default; a folder inside the archive asks
// nothing, however its name is spelt.
#include "DocumentFolderFixture.h"
#include "OutsideFilesSupport.h"

#include "documents/DocumentDeletion.h"

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Sets up an archive below the scratch folder, so a name can lead out of the archive and still end
// at a place the test knows.
class FolderOutsideArchiveTest : public DocumentFolderTest
{
protected:
    FolderOutsideArchiveTest()
    {
        fs::create_directories(m_Folder / "Archiv");
        // The directory "Archiv" must exist before the link can be made in it. The link's target
        // is a member and therefore already there when this body runs.
        fs::create_directory_symlink(m_Elsewhere.Path(), m_Folder / "Archiv/link");
        m_pInner = AddArchiveAt(m_Folder / "Archiv");
    }

    // A chain of folders in the archive "Archiv", one for each directory name, and the
    // directory the last one means.
    struct Place
    {
        // The directory names from the outermost folder to the innermost one; there must be at
        // least one, as the document goes into the last folder.
        std::vector<CString> pfade;
        std::string directory;
    };
    // Four ways out that end in just two directories. With "Ablage" and "../../outside", the first
    // ".." leads back to "Archiv" and the second one above it, so the result is the same "outside"
    // as for the first place.
    std::vector<Place> OutsidePlaces() const
    {
        return {
            {{L"../outside"}, m_Folder / "outside"},
            {{L"link"}, m_Elsewhere.Path()},
            {{L"Ablage", L"../../outside"}, m_Folder / "outside"},
            {{L"Ablage/../../outside"}, m_Folder / "outside"},
        };
    }
    // These names also contain "..", but they come back inside: "Ablage/../Post" is "Archiv/Post".
    // Only the resolved path may decide, not the spelling.
    std::vector<Place> InsidePlaces() const
    {
        return {
            {{L"Post"}, m_Folder / "Archiv/Post"},
            {{L"Ablage/../Post"}, m_Folder / "Archiv/Post"},
            {{L"Ablage", L"../Post"}, m_Folder / "Archiv/Post"},
        };
    }

    // The document "Akte.pdf" with its recognised text in the last folder of the place.
    CDokumentendatei* AddDocumentAt(const Place& place)
    {
        // Each folder becomes the parent of the next one, so the names form a chain and not a row
        // of siblings.
        CBinderFolderDocumentLists* pParent = m_pInner;
        COrdner* pFolder = nullptr;
        for (const CString& pfad : place.pfade)
            pParent = pFolder = AddFolderIn(*pParent, pfad);
        m_Folders.push_back(pFolder);
        CDokumentendatei* pDocument = AddDocumentTo(*pFolder, L"Akte", L"Akte.pdf");
        // The files are written straight to the resolved directory, so a test fails if the
        // folder's own names do not lead there.
        fs::create_directories(place.directory);
        CScratchFolder::Write(place.directory + "/Akte.pdf", "Inhalt");
        CScratchFolder::Write(place.directory + "/Akte.txt", "Text");
        return pDocument;
    }

    static bool Untouched(const std::string& directory)
    {
        return CScratchFolder::Read(directory + "/Akte.pdf") == "Inhalt" &&
               CScratchFolder::Read(directory + "/Akte.txt") == "Text";
    }
    // Works only for a file that exists, as fs::canonical throws otherwise; tests that delete the
    // file have to call it beforehand.
    static CString Canonical(const std::string& file) { return FromUTF8(fs::canonical(file).string()); }
    static std::string Trace(const Place& place, Answer answer)
    {
        std::string names;
        for (const CString& pfad : place.pfade)
            names += ToUTF8(pfad) + " ";
        return names + AnswerName(answer);
    }

    CScratchFolder m_Elsewhere;
    CVerzeichnis* m_pInner = nullptr;
    // Filled in the order of creation, so back() is the folder of the document added last.
    std::vector<COrdner*> m_Folders;
};

} // namespace

TEST_F(FolderOutsideArchiveTest, DeletingWithTheImageFileAsksAndOnlyYesDeletesOutside)
{
    // The rounds that keep the files come first and tidy up after themselves, so each place starts
    // without leftovers although several places share a directory.
    for (const Answer answer : {Answer::No, Answer::Unattended, Answer::Yes})
        for (const Place& place : OutsidePlaces())
        {
            SCOPED_TRACE(Trace(place, answer));
            CDokumentendatei* pRecord = AddDocumentAt(place);
            COrdner* pFolder = m_Folders.back();
            // Both paths are resolved before the command, because after a Yes there is no file
            // left to resolve.
            const CString resolved = Canonical(place.directory + "/Akte.pdf");
            const CString resolvedText = Canonical(place.directory + "/Akte.txt");
            if (answer == Answer::Unattended)
            {
                // In batch mode nobody can answer, so the files outside must be treated as with a
                // No.
                CBatchModeScope batch;
                pRecord->OnCommand(12537);
            }
            else
            {
                // The first Yes answers the usual question about deleting; only the second answer
                // decides about the files outside the archive.
                ScopedMessageBoxScript script({IDYES, answer == Answer::Yes ? IDYES : IDNO});
                pRecord->OnCommand(12537);
                ASSERT_EQ(script.Shown().size(), 2u);
                EXPECT_EQ(script.Shown()[0], ReallyDelete);
                // The line breaks on both sides make sure that the path stands complete on a line
                // of its own and is not just the beginning of a longer one.
                EXPECT_GE(script.Shown()[1].Find(L"\n" + resolved + L"\n"), 0) << ToUTF8(script.Shown()[1]);
                EXPECT_GE(script.Shown()[1].Find(resolvedText), 0);
                EXPECT_GE(script.Shown()[1].Find(L"gelöscht"), 0);
                EXPECT_EQ(script.ShownTypes()[1], OutsideQuestionType);
            }
            if (answer == Answer::Yes)
            {
                EXPECT_FALSE(fs::exists(place.directory + "/Akte.pdf"));
                EXPECT_FALSE(fs::exists(place.directory + "/Akte.txt"));
                // The record leaves the folder together with its files. After a No, both stay, so
                // no record is lost while its file remains.
                EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 0);
            }
            else
            {
                EXPECT_TRUE(Untouched(place.directory));
                ASSERT_EQ(pFolder->GetDokumente()->GetSize(), 1);
                // Removes the record alone and leaves the files, which are then deleted by hand
                // for the next round.
                ASSERT_EQ(pRecord->Delete(), 1);
                fs::remove(place.directory + "/Akte.pdf");
                fs::remove(place.directory + "/Akte.txt");
            }
            // No info file is written where the folder's name leads.
            EXPECT_FALSE(fs::exists(place.directory + "/" + ToUTF8(OrdnerInfFileName)));
        }
}

TEST_F(FolderOutsideArchiveTest, AFolderInsideTheArchiveNeverAsks)
{
    for (const Place& place : InsidePlaces())
    {
        SCOPED_TRACE(Trace(place, Answer::Yes));
        CDokumentendatei* pRecord = AddDocumentAt(place);
        // Holds a single answer, and the comparison below shows that the usual question was the
        // only one.
        ScopedMessageBoxScript script({IDYES});
        pRecord->OnCommand(12537);
        EXPECT_EQ(script.Shown(), (std::vector<CString>{ReallyDelete}));
        EXPECT_FALSE(fs::exists(place.directory + "/Akte.pdf"));
        EXPECT_FALSE(fs::exists(place.directory + "/Akte.txt"));
        EXPECT_EQ(m_Folders.back()->GetDokumente()->GetSize(), 0);
    }
}

TEST_F(FolderOutsideArchiveTest, ABatchDeletionAsksOnceAndNoKeepsEveryFileOutside)
{
    CObArray documents;
    // Four records come together here, but three of them mean the same file in "outside", so only
    // two different paths need to be looked for in the question.
    for (const Place& place : OutsidePlaces())
        documents.Add(AddDocumentAt(place));
    ScopedMessageBoxScript script({IDNO});
    {
        // This scope silences the usual question about deleting, yet not the one about files
        // outside, which is the only one shown below.
        CDeleteWithoutAskingScope withoutAsking;
        DeleteWithImageFilesAll(documents);
    }
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_GE(script.Shown()[0].Find(Canonical(m_Folder / "outside/Akte.pdf")), 0) << ToUTF8(script.Shown()[0]);
    EXPECT_GE(script.Shown()[0].Find(Canonical(m_Elsewhere / "Akte.pdf")), 0);
    EXPECT_TRUE(Untouched(m_Folder / "outside"));
    EXPECT_TRUE(Untouched(m_Elsewhere.Path()));
    // The No applies to the whole batch: every folder keeps its record, also those whose file was
    // named for another record.
    for (COrdner* pFolder : m_Folders)
        EXPECT_EQ(pFolder->GetDokumente()->GetSize(), 1);
}

TEST_F(FolderOutsideArchiveTest, RenamingInAFolderOutsideAsksAndNoKeepsTheName)
{
    const Place place = OutsidePlaces().front();
    CDokumentendatei* pRecord = AddDocumentAt(place);
    CFilename path;
    ScopedMessageBoxScript script({IDNO});
    pRecord->Rename(path, L"Neu");
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_GE(script.Shown()[0].Find(Canonical(place.directory + "/Akte.pdf")), 0) << ToUTF8(script.Shown()[0]);
    EXPECT_GE(script.Shown()[0].Find(L"umbenannt"), 0);
    EXPECT_TRUE(Untouched(place.directory));
    // The refusal comes before anything is changed: no file under the new name exists, and the
    // record still names the old one.
    EXPECT_FALSE(fs::exists(place.directory + "/Neu.pdf"));
    EXPECT_EQ(pRecord->GetDateiname(), CString(L"Akte.pdf"));
}
