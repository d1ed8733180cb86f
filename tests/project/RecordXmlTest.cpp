// The XML elements of projects and archives and their clipboard form.
#include "ProjectTestSupport.h"

#include "model/XmlText.h"
#include "support/core/OfferedData.h"

#include <tinyxml.h>

namespace
{
// Stream printing leaves out indentation and line breaks, so the result can be compared with a
// string on one line. The text is copied into the returned string before the printer goes away.
std::string Printed(TiXmlElement& root)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    root.Accept(&printer);
    return printer.CStr();
}
} // namespace

TEST_F(ProjectTest, NewProjectWritesNoNameAndTypeOfOnlyForAnotherElementName)
{
    CProjekt projekt;
    TiXmlElement root("Root");
    // The element name equals the type name here, so no TypeOf is written. Under the name "Wurzel"
    // the attribute is needed to tell which type the element holds. The default name of a new
    // project is left out in both.
    projekt.SaveToXML(&root, L"Projekt");
    projekt.SaveToXML(&root, L"Wurzel");
    EXPECT_EQ(Printed(root), "<Root><Projekt /><Wurzel TypeOf=\"Projekt\" /></Root>");
}

TEST_F(ProjectTest, ArchiveWithDefaultsWritesNoAttributeAndReadsBackTheSame)
{
    CProjekt projekt;
    projekt.SetBezeichnung(L"Kanzlei");
    CVerzeichnis* pArchive = AddArchive(&projekt);
    pArchive->Set_Verzeichnis(L"/daten");
    CVerzeichnis* pSecond = AddArchive(&projekt);
    // Only values that differ from the defaults become attributes: 6 is written because the
    // default is 4, and a set flag is written as "Y". The first archive keeps its defaults and
    // shows only its directory.
    pSecond->SetAnzahl_Stellen(6);
    pSecond->SetDateiname_manuell_vergeben(1);
    TiXmlElement root("Root");
    projekt.SaveToXML(&root, L"Projekt");
    EXPECT_EQ(Printed(root), "<Root><Projekt><Bezeichnung>Kanzlei</Bezeichnung>"
                             "<Verzeichnis><_Verzeichnis>/daten</_Verzeichnis></Verzeichnis>"
                             "<Verzeichnis Anzahl_Stellen=\"6\" Dateiname_manuell_vergeben=\"Y\" /></Projekt></Root>");

    CProjekt read;
    // Loading starts at the project's own element, not at the root around it.
    ASSERT_EQ(read.LoadFromXML(root.FirstChildElement("Projekt"), nullptr), 1);
    EXPECT_EQ(read.GetBezeichnung(), CString(L"Kanzlei"));
    ASSERT_EQ(read.GetVerzeichnisse()->GetSize(), 2);
    // The attribute is missing in the XML, so this 4 is the default of a new archive.
    EXPECT_EQ(ArchiveAt(&read, 0)->GetAnzahl_Stellen(), 4);
    EXPECT_EQ(ArchiveAt(&read, 0)->Get_Verzeichnis(), CString(L"/daten"));
    EXPECT_EQ(ArchiveAt(&read, 0)->GetParent(), &read);
    EXPECT_EQ(ArchiveAt(&read, 1)->GetAnzahl_Stellen(), 6);
    EXPECT_EQ(ArchiveAt(&read, 1)->GetDateiname_manuell_vergeben(), 1);
    // A null element is refused with 0.
    EXPECT_EQ(read.LoadFromXML(nullptr, nullptr), 0);
}

TEST_F(ProjectTest, OnlyTheFirstTopLevelElementIsLookedAt)
{
    // The archive stands in the second top-level element. The first one has none, so the result is
    // null although a readable archive follows.
    const CString later = L"<?xml version=\"1.0\" ?><Root><Anderes /></Root>"
                          L"<Root><Verzeichnis><Bezeichnung>Post</Bezeichnung></Verzeichnis></Root>";
    COleDataObject laterData = Offering(static_cast<CLIPFORMAT>(g_cfVerzeichnis), Utf16Bytes(later));
    EXPECT_EQ(ReadVerzeichnisFromDataObject(&laterData, nullptr), nullptr);
}

TEST_F(ProjectTest, ATooDeeplyNestedPasteGivesNoArchiveAndNoCrash)
{
    // Any program can put such a text on the clipboard; parsing it would recurse once a level.
    CString deep = L"<Root><Verzeichnis><Bezeichnung>Post</Bezeichnung>";
    for (int i = 0; i < 100000; ++i)
        deep += L"<a>";
    for (int i = 0; i < 100000; ++i)
        deep += L"</a>";
    // All tags are closed again and the archive has a valid name, so the null result comes from
    // the depth of 100000 levels and not from broken or incomplete XML.
    deep += L"</Verzeichnis></Root>";
    COleDataObject deepData = Offering(CF_UNICODETEXT, Utf16Bytes(deep));
    EXPECT_EQ(ReadVerzeichnisFromDataObject(&deepData, nullptr), nullptr);
}

TEST_F(ProjectTest, ArchiveReadsFromItsFormatAndFromPlainText)
{
    const CString xml = L"<?xml version=\"1.0\" ?><Root><Verzeichnis nachste_ID=\"3\">"
                        L"<Bezeichnung>Müller</Bezeichnung></Verzeichnis></Root>";
    // CF_TEXT carries one byte per character, with 0xFC for the "ü". The other characters are
    // ASCII and survive the plain cast.
    std::vector<BYTE> ansi;
    for (int i = 0; i < xml.GetLength(); ++i)
        ansi.push_back(xml[i] == L'ü' ? 0xFC : static_cast<BYTE>(xml[i]));
    // Text on the clipboard ends with a zero, which the loop over the string's length does not
    // copy.
    ansi.push_back(0);
    struct Case
    {
        CLIPFORMAT format;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {{static_cast<CLIPFORMAT>(g_cfVerzeichnis), Utf16Bytes(xml)},
                          {CF_UNICODETEXT, Utf16Bytes(xml)},
                          {CF_TEXT, ansi}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        COleDataObject data = Offering(c.format, c.bytes);
        // The caller owns the archive that is returned, hence the unique_ptr.
        std::unique_ptr<CVerzeichnis> pArchive(ReadVerzeichnisFromDataObject(&data, nullptr));
        ASSERT_NE(pArchive, nullptr);
        EXPECT_EQ(pArchive->GetBezeichnung(), CString(L"Müller"));
        EXPECT_EQ(pArchive->Getnachste_ID(), 3);
    }
    // The same XML offered under the project's format gives nothing, so the format decides whether
    // the data is looked at, not the content.
    COleDataObject nothing = Offering(static_cast<CLIPFORMAT>(g_cfProjekt), Utf16Bytes(xml));
    EXPECT_EQ(ReadVerzeichnisFromDataObject(&nothing, nullptr), nullptr);
}

TEST_F(ProjectTest, ProjectPastesAfterAnEntryButNotAfterTheRoot)
{
    CProjekt source;
    source.SetBezeichnung(L"Zweites");
    COleDataObject data = Offering(static_cast<CLIPFORMAT>(g_cfProjekt), Utf16Bytes(source.BuildClipboardXml()));
    CORVA_Dokument document;
    ASSERT_TRUE(document.OnNewDocument());
    // The document's project is the root of its tree and has no parent list that could take a
    // sibling, so the paste is refused with 0.
    EXPECT_EQ(PasteProjektAfter(document.GetProjekt(), &data), 0);

    CProjekt holder;
    CVerzeichnis* pFirst = AddArchive(&holder);
    AddArchive(&holder);
    // The same data object serves again after the refused paste. The project goes in right behind
    // pFirst, at index 1, and the second archive moves to index 2.
    ASSERT_EQ(PasteProjektAfter(pFirst, &data), 1);
    ASSERT_EQ(holder.GetVerzeichnisse()->GetSize(), 3);
    // The list can hold projects as well as archives, so the type is checked at run time.
    // ArchiveAt would cast this entry to an archive without a check.
    auto* pPasted = DYNAMIC_DOWNCAST(CProjekt, holder.GetVerzeichnisse()->GetAt(1));
    ASSERT_NE(pPasted, nullptr);
    EXPECT_EQ(pPasted->GetBezeichnung(), CString(L"Zweites"));
    EXPECT_EQ(pPasted->GetParent(), &holder);
}
