// A project file that holds an import definition with its field and extra column, saved
// and opened by the project document as the program does it.
#include "ImportTestSupport.h"

#include "../foundation/system/files/ScratchFolder.h"
#include "support/core/QueuedJobs.h"
#include "support/record_processing/ArchiveWithImports.h"

#include "model/DataNote.h"
#include "project/ORVA_Dokument.h"
#include "project/ProjectClassRegistration.h"
#include "project/Projekt.h"
#include "project/Verzeichnis.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace
{
// Saves the record under a throwaway root and prints just its own element, giving one string that
// covers the exported fields of the record. Stream printing leaves out indentation and line
// breaks, so two results differ only in content.
std::string Xml(CTreeEntry& record)
{
    TiXmlElement root("Root");
    record.SaveToXML(&root, record.GetTypeName());
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    root.FirstChildElement()->Accept(&printer);
    // The text belongs to the printer, so it is copied into the returned string before the printer
    // goes.
    return printer.CStr();
}

class ImportProjectFileTest : public ImportTest
{
protected:
    ImportProjectFileTest()
    {
        // Both the program's classes and the test's own archive class are registered before a test
        // opens a file, because the objects in it have to be created again from their stored
        // types.
        EnsureProjectClassesRegistered();
        EnsureClassesRegistered({RUNTIME_CLASS(CArchiveWithImports)});
    }
    // Opening and new projects queue the refresh job, which no loop runs here.
    ~ImportProjectFileTest() override { RemoveJobsQueuedByTheTest(); }

    // Saves through the document's own handler and returns the file's raw bytes, so that two saves
    // can be compared exactly.
    std::string Saved(CORVA_Dokument& document, const std::string& name)
    {
        const std::string path = m_Folder / name;
        EXPECT_TRUE(document.OnSaveDocument(CString(path.c_str())));
        return CScratchFolder::Read(path);
    }
    // Answers null both for a project without archives and for a first archive of another class,
    // so the caller must check before using it.
    static CArchiveWithImports* ArchiveOf(CORVA_Dokument& document)
    {
        CObArray* pArchives = document.GetProjekt()->GetVerzeichnisse();
        return pArchives->GetSize() > 0 ? DYNAMIC_DOWNCAST(CArchiveWithImports, pArchives->GetAt(0))
                                        : nullptr;
    }

    CScratchFolder m_Folder;
};

TEST_F(ImportProjectFileTest, ADefinitionWithAFieldAndAnExtraColumnSurvivesSavingAndOpening)
{
    CORVA_Dokument document;
    document.OnNewDocument();
    auto* pArchive = new CArchiveWithImports; // the project's
    pArchive->SetBezeichnung(L"Import");
    CTreeEntry::AttachAsChild(pArchive, *document.GetProjekt()->GetVerzeichnisseMember(),
                              document.GetProjekt(), 0);
    auto* pDefinition = new CImport_aus_Textdatei; // the archive's
    // The comma and the insertion at the top differ from what a new definition starts with, so a
    // value lost on the way cannot be hidden by its default.
    pDefinition->SetDateiname(L"daten.txt");
    pDefinition->SetTrennzeichen(L"Komma");
    pDefinition->SetKopfzeile(1);
    pDefinition->SetObenEinfuegen(1);
    CTreeEntry::AttachAsChild(pDefinition, pArchive->m_pImports, pArchive, 0);
    CImport_Feld* pField = NewField(L"Name", 2);
    pField->SetSpaltenname(L"Kunde");
    AddField(*pDefinition, pField);
    // One extra column below the field makes the tree three levels deep under the archive. The
    // prefix ends in a blank, which has to survive as well.
    AddExtraColumn(*pField, NewExtraColumn(3, L"Ort: "));
    document.GetProjekt()->SetDocument(&document);
    // Taken from the original before saving, as the yardstick for the definition read back.
    const std::string xml = Xml(*pDefinition);

    const std::string written = Saved(document, "import.orp");
    // An empty file must stop the test here, because two empty results would agree in the
    // comparison at the end.
    ASSERT_FALSE(written.empty());
    ASSERT_NE(pDefinition->GetDataNote(), nullptr) << "saved records carry their note";

    const std::string path = m_Folder / "import.orp";
    // A second document beside the first, which stays open because its definition is still needed
    // for comparing the note's id.
    CORVA_Dokument opened;
    ASSERT_TRUE(opened.OnOpenDocument(CString(path.c_str())));
    CArchiveWithImports* pReadArchive = ArchiveOf(opened);
    ASSERT_NE(pReadArchive, nullptr);
    // The counts are asserted before an element is taken out, so a lost child ends the test with a
    // message and not with a bad access.
    ASSERT_EQ(Count(pReadArchive->m_pImports), 1);
    auto* pRead = DYNAMIC_DOWNCAST(CImport_aus_Textdatei, pReadArchive->m_pImports->GetAt(0));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(Xml(*pRead), xml);
    // Parent and document must point into the newly opened tree and not at the first document's
    // objects, which are still alive and have equal texts.
    EXPECT_EQ(pRead->GetParent(), pReadArchive);
    EXPECT_EQ(pRead->GetDocument(), &opened);
    ASSERT_NE(pRead->GetDataNote(), nullptr);
    // The note keeps its id across saving and opening and is not given a new one.
    EXPECT_EQ(pRead->GetDataNote()->GetId(), pDefinition->GetDataNote()->GetId());
    ASSERT_EQ(Count(pRead->GetImportFelder()), 1);
    auto* pReadField = DYNAMIC_DOWNCAST(CImport_Feld, pRead->GetImportFelder()->GetAt(0));
    ASSERT_NE(pReadField, nullptr);
    EXPECT_EQ(pReadField->GetParent(), pRead);
    ASSERT_EQ(Count(pReadField->GetZusatzspalten()), 1);
    // The last level: the extra column has to name the field that was read as its parent, not the
    // definition above it.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTreeEntry, pReadField->GetZusatzspalten()->GetAt(0))->GetParent(),
              pReadField);

    // Comparing the bytes of a second save also covers stored data that the checks above do not
    // name, such as the archive's and the project's own.
    EXPECT_EQ(Saved(opened, "again.orp"), written) << "the file is written again unchanged";
}
} // namespace
