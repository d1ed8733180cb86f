// The folder's XML element, its XML file and its clipboard form. The golden file
// ordner_full.xml is written by make_folder_xml_golden.py in tests/data/folders/, byte
// by byte from the field table: one folder with every field off its default.
#include "FolderTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/OrdnerXml.h"
#include "platform/MessageBox.h"
#include "platform/OleDataObject.h"
#include "support/core/OfferedData.h"

#include <tinyxml.h>

namespace
{
// Every field of the element off its default, as the golden file holds them.
void FillAllFields(COrdner& folder)
{
    folder.SetAllowDocumentsMoveFromThisFolder_DragDrop(1);
    // The ampersand and angle brackets have to be escaped in the file and come back unchanged.
    folder.SetBezeichner(L"Rechnungen & <Belege>");
    folder.Set_Verzeichnis(CString(L"/daten/rechnungen"));
    folder.Setsofort_auf_Dokumente_untersuchen(1);
    folder.SetPfad(L"Rechnungen_2024");
    // This flag is on by default, as is the alphabetical sorting below, so 0 is the value that
    // differs.
    folder.Setaktuell(0);
    folder.SetMemo(L"Grüße");
    folder.SetDateibezeichnung(L"Scan");
    folder.SetAnzahl_Stellen(6);
    folder.Setnachste_ID(42);
    folder.SetErfassen_mit___(1);
    folder.SetScan_Datum_ubernehmen(1);
    folder.Setoben_einfugen(1);
    folder.SetDateiname_manuell_vergeben(1);
    folder.SetOrdner_alphabetisch_sortieren(0);
    folder.SetNicht_bei_der_Suche_einbeziehen(1);
    folder.SetFarbe(2);
}

// The counterpart of FillAllFields: a new field needs a line in both, or its loss on the way
// through XML would go unnoticed. The checks do not stop at the first mismatch, so one run names
// each field that differs.
void ExpectAllFields(COrdner& folder)
{
    EXPECT_EQ(folder.GetAllowDocumentsMoveFromThisFolder_DragDrop(), 1);
    EXPECT_EQ(folder.GetBezeichner(), CString(L"Rechnungen & <Belege>"));
    EXPECT_EQ(CString(folder.Get_Verzeichnis()), CString(L"/daten/rechnungen"));
    EXPECT_EQ(folder.Getsofort_auf_Dokumente_untersuchen(), 1);
    EXPECT_EQ(folder.GetPfad(), CString(L"Rechnungen_2024"));
    EXPECT_EQ(folder.Getaktuell(), 0);
    EXPECT_EQ(folder.GetMemo(), CString(L"Grüße"));
    EXPECT_EQ(folder.GetDateibezeichnung(), CString(L"Scan"));
    EXPECT_EQ(folder.GetAnzahl_Stellen(), 6);
    EXPECT_EQ(folder.Getnachste_ID(), 42);
    EXPECT_EQ(folder.GetErfassen_mit___(), 1);
    EXPECT_EQ(folder.GetScan_Datum_ubernehmen(), 1);
    EXPECT_EQ(folder.Getoben_einfugen(), 1);
    EXPECT_EQ(folder.GetDateiname_manuell_vergeben(), 1);
    EXPECT_EQ(folder.GetOrdner_alphabetisch_sortieren(), 0);
    EXPECT_EQ(folder.GetNicht_bei_der_Suche_einbeziehen(), 1);
    EXPECT_EQ(folder.GetFarbe(), 2);
}

// The children are called unter_0, unter_1 and so on, and are linked with their parent as in a
// real tree.
void AddSubFolders(COrdner& folder, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* pChild = new COrdner; // owned by the folder's list
        pChild->SetPfad(CString(L"unter_") + CString(std::to_wstring(i).c_str()));
        CObArray* pList = folder.GetOrdnerList();
        CTreeEntry::AttachAsChild(pChild, pList, &folder, 0);
    }
}

class FolderXmlTest : public FolderTreeTest
{
protected:
    // Gives a path inside the scratch folder and creates nothing.
    std::string Path(const char* name) const { return m_Folder / name; }
};
} // namespace

TEST_F(FolderXmlTest, TheFolderFileMatchesTheGoldenFileAndReadsBackFieldForField)
{
    COrdner folder;
    FillAllFields(folder);
    // The golden file holds a single folder, so a written sub-folder would break the comparison
    // below.
    AddSubFolders(folder, 3);
    ASSERT_TRUE(SaveToFile(CString(Path("ordner.xml").c_str()), &folder));
    const std::string written = CScratchFolder::Read(Path("ordner.xml"));
    EXPECT_EQ(written, FolderGolden("ordner_full.xml"));
    // Searching backwards from position 0 can only match at the very start. A byte-order mark
    // would push the declaration to offset 3 and fail the check.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>", 0), 0u) << "no byte-order mark";

    COrdner read;
    // Two here against three in the written folder: a size of 2 after the read shows that nothing
    // was added or cleared.
    AddSubFolders(read, 2);
    ASSERT_TRUE(LoadFromFileXmlL(CString(Path("ordner.xml").c_str()), &read, m_Document.get()));
    ExpectAllFields(read);
    // Sub-folders are neither written nor taken away by a read.
    EXPECT_EQ(read.GetOrdnerList()->GetSize(), 2);
    EXPECT_EQ(read.GetDocumentLink(), m_Document.get());
}

// Flags at their default are left out of the element. The type is named only when the tag does not
// say it: under "Ordner" there is no attribute at all, under "Wurzel" TypeOf="Ordner" appears.
TEST_F(FolderXmlTest, ADefaultFolderWritesABareElementAndOnlyChangedFlags)
{
    COrdner folder;
    TiXmlElement root("data");
    ASSERT_EQ(folder.SaveToXML(&root, L"Ordner"), 1);
    // The found element belongs to its root, which deletes it; the pointer is good only while the
    // root lives.
    const TiXmlElement* pElement = root.FirstChildElement("Ordner");
    ASSERT_NE(pElement, nullptr);
    EXPECT_EQ(pElement->FirstAttribute(), nullptr);
    EXPECT_TRUE(pElement->NoChildren());

    folder.Setaktuell(0);
    TiXmlElement changed("data");
    folder.SaveToXML(&changed, L"Wurzel");
    const TiXmlElement* pChanged = changed.FirstChildElement("Wurzel");
    ASSERT_NE(pChanged, nullptr);
    EXPECT_STREQ(pChanged->Attribute("TypeOf"), "Ordner");
    EXPECT_STREQ(pChanged->Attribute("aktuell"), "N");
    // A null result means that the attribute is absent, since this flag still has its default.
    EXPECT_EQ(pChanged->Attribute("Ordner_alphabetisch_sortieren"), nullptr);
    EXPECT_TRUE(pChanged->NoChildren());
}

TEST_F(FolderXmlTest, DocumentsFollowTheFieldsAndAReadReplacesThemButKeepsTheSubFolders)
{
    // The fixture asks only for the folder classes, while this test also reads a document back.
    EnsureDocumentClassesRegistered();
    COrdner folder;
    folder.SetMemo(L"mit Dokument");
    auto* pDocument = new CDokumentendatei; // owned by the folder's list
    pDocument->SetDateiname(L"Bild0007.tif");
    CObArray* pList = folder.GetDokumente();
    CTreeEntry::AttachAsChild(pDocument, pList, &folder, 0);
    AddSubFolders(folder, 1);
    TiXmlElement root("data");
    folder.SaveToXML(&root, L"Ordner");
    TiXmlElement* pElement = root.FirstChildElement("Ordner");
    ASSERT_NE(pElement, nullptr);
    // The last child may be a node that is no element, in which case ToElement gives null and the
    // assertion stops the test.
    const TiXmlElement* pLast = pElement->LastChild() != nullptr ? pElement->LastChild()->ToElement() : nullptr;
    ASSERT_NE(pLast, nullptr);
    EXPECT_STREQ(pLast->Value(), "Dokumentendatei");
    EXPECT_EQ(pElement->FirstChildElement("Ordner"), nullptr);

    COrdner read;
    // Two old documents stand in the target, so a size of 1 after the read proves replacement;
    // appending would give 3.
    for (const wchar_t* name : {L"alt1.tif", L"alt2.tif"})
    {
        auto* pOld = new CDokumentendatei; // owned by the folder's list
        pOld->SetDateiname(name);
        CObArray* pOldList = read.GetDokumente();
        CTreeEntry::AttachAsChild(pOld, pOldList, &read, 0);
    }
    AddSubFolders(read, 2);
    // The read sets the archive as parent but does not put the folder into the archive's list.
    ASSERT_EQ(read.LoadFromXML(pElement, m_pArchive), 1);
    EXPECT_EQ(read.GetParent(), m_pArchive);
    EXPECT_EQ(read.GetMemo(), CString(L"mit Dokument"));
    ASSERT_EQ(read.GetDokumente()->GetSize(), 1);
    auto* pRead = static_cast<CDokumentendatei*>(read.GetDokumente()->GetAt(0));
    EXPECT_EQ(pRead->GetDateiname(), CString(L"Bild0007.tif"));
    EXPECT_EQ(pRead->GetParent(), &read);
    EXPECT_EQ(read.GetOrdnerList()->GetSize(), 2);
    // The folder lives on the stack and is not in the archive's list, so the link is cut before it
    // goes out of scope.
    read.SetParent(nullptr);
}

TEST_F(FolderXmlTest, MissingFieldsReadAsTheirDefaults)
{
    COrdner folder;
    // Filling the fields first makes sure that the defaults checked below come from the read and
    // not from the constructor.
    FillAllFields(folder);
    TiXmlElement element("Ordner");
    element.SetAttribute("aktuell", "N");
    ASSERT_EQ(folder.LoadFromXML(&element, nullptr), 1);
    EXPECT_EQ(folder.GetDateibezeichnung(), CString(L"Bild"));
    EXPECT_EQ(folder.GetAnzahl_Stellen(), 4);
    EXPECT_EQ(folder.GetOrdner_alphabetisch_sortieren(), 1);
    EXPECT_EQ(folder.GetBezeichner(), CString());
    EXPECT_EQ(folder.Getaktuell(), 0);
    // A null element is refused with 0.
    EXPECT_EQ(folder.LoadFromXML(nullptr, nullptr), 0);
}

TEST_F(FolderXmlTest, FileFailuresShowTheirMessages)
{
    struct Case
    {
        const char* content;
        const wchar_t* message;
    };
    const std::string path = Path("falsch.xml");
    const CString shownPath(path.c_str());
    // The first case has a wrong root element, the second a correct root without a folder in it;
    // each has its own message, with the path put in for %s.
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<daten>\n    <Ordner />\n</daten>\n",
         L"LoadFromFileXmlL: Das Root-Element '<data>' wurde in '%s' nicht gefunden."},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<data>\n    <Mappe />\n</data>\n",
         L"LoadFromFileXmlL: Das Daten-Element '<Ordner>' wurde innerhalb von '<data>' in '%s' nicht gefunden."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        CScratchFolder::Write(path, c.content);
        // A new script for each case starts with no messages, so the count of one holds for that
        // case alone.
        ScopedMessageBoxScript script;
        COrdner folder;
        folder.SetMemo(L"vorher");
        EXPECT_FALSE(LoadFromFileXmlL(shownPath, &folder, m_Document.get()));
        CString expected;
        expected.Format(c.message, static_cast<const wchar_t*>(shownPath));
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], expected);
        // The mask cuts out the icon bits, so the choice of buttons does not matter here.
        EXPECT_EQ(script.ShownTypes()[0] & MB_ICONMASK, MB_ICONERROR);
        // A failed load must leave the record as it was.
        EXPECT_EQ(folder.GetMemo(), CString(L"vorher"));
    }
}

TEST_F(FolderXmlTest, FolderXmlAsPlainUnicodeTextPastesLikeTheFolderFormat)
{
    COrdner source;
    FillAllFields(source);
    // The same text is offered under both formats, so a difference in the result can only come
    // from the format.
    const CString xml = source.BuildClipboardXml();
    for (CLIPFORMAT format : {static_cast<CLIPFORMAT>(g_cfOrdner), static_cast<CLIPFORMAT>(CF_UNICODETEXT)})
    {
        SCOPED_TRACE(format);
        COrdner* pFirst = AddFolder(L"erster");
        COrdner* pLast = AddFolder(L"letzter");
        COleDataObject data = Offering(format, Utf16Bytes(xml));
        ASSERT_TRUE(PasteOrdnerAfter(&data, pFirst));
        // The pasted folder must land between the two: first, pasted, last.
        CObArray* pList = m_pArchive->GetOrdnerList();
        ASSERT_EQ(pList->GetSize(), 3);
        EXPECT_EQ(pList->GetAt(0), pFirst);
        EXPECT_EQ(pList->GetAt(2), pLast);
        auto* pPasted = static_cast<COrdner*>(pList->GetAt(1));
        ExpectAllFields(*pPasted);
        EXPECT_EQ(pPasted->GetParent(), m_pArchive);
        EXPECT_EQ(pPasted->GetParentArray(), pList);
        EXPECT_EQ(pPasted->GetDocumentLink(), m_Document.get());
        // Empties the archive for the next format, which again expects exactly three folders. The
        // pointers taken in this pass are dead afterwards.
        m_pArchive->DeleteOrdner();
    }
    // Well-formed XML without a folder element gives null and not an empty folder.
    COleDataObject noFolder = Offering(CF_UNICODETEXT, Utf16Bytes(L"<Root><Mappe/></Root>"));
    EXPECT_EQ(ReadOrdnerFromDataObject(&noFolder, m_pArchive), nullptr);
}
