// The document's XML element: what it holds, in which order, and what an empty one reads as.
#include "DocumentTestSupport.h"

#include "documents/DokumentendateiClipboard.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "model/XmlText.h"

#include <memory>
#include <tinyxml.h>

namespace
{
// Every field set; the mark too, which the XML leaves out.
void FillEveryField(CDokumentendatei& record)
{
    record.SetBezeichnung(L"Rechnung Stadtwerke");
    record.SetDateiname(L"B000001.tif");
    record.SetKeywort(L"Rechnung;Strom");
    // Each date but the scan date has a flag of its own that says whether it is given. The four
    // dates all differ, so two fields swapped in writing or reading would show up.
    record.SetDatumsangabe(1);
    record.SetDatum(COleDateTime(2024, 2, 15, 0, 0, 0));
    record.SetZeit(L"10:30");
    record.SetEingangsdatumsangabe(1);
    record.SetEingangsdatum(COleDateTime(2024, 2, 16, 0, 0, 0));
    record.SetVerfallsdatumsangabe(1);
    record.SetVerfallsdatum(COleDateTime(2024, 3, 31, 0, 0, 0));
    record.SetMarkiert(1);
    record.SetKommentar(L"bezahlt");
    record.SetScandatum(COleDateTime(2024, 2, 17, 0, 0, 0));
    record.SetNichtAutomatischIndizieren(1);
    record.SetNochMalUberprufen(1);
    record.SetUberpruftVon(L"Anna");
    record.SetUberpruft(1);
    record.SetLoschen(1);
    record.SetIstAutomatischIndiziertWorden(1);
    record.SetTexterkennungsdatei(L"ocr_0001.tif");
    record.SetWurdeMitTexterkennungBearbeitet(1);
}

// Puts the follow-up into the record's list, where it also gets the record as its parent.
void AddFollowUp(CDokumentendatei& record, const wchar_t* bezeichnung)
{
    auto* pFollowUp = new CWiedervorlage; // owned by the record's list
    pFollowUp->SetBezeichnung(bezeichnung);
    CTreeEntry::AttachAsChild(pFollowUp, *record.GetWiedervorlagenMember(), &record, 0);
}

std::string Utf8(const CString& text)
{
    return ToUTF8(text);
}

// Asks for the status, since the number in m_dt does not tell whether a date is valid.
bool IsInvalid(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::invalid;
}
} // namespace

// The golden element holds its dates as a German user writes them.
TEST_F(DocumentTest, ARecordWithEveryFieldWritesTheGoldenElement)
{
    // The dates are written as text in the form of the current locale, so the golden text can only
    // be met under a fixed one.
    ScopedLocaleOverride german(L"de-DE");
    CDokumentendatei record;
    FillEveryField(record);
    AddFollowUp(record, L"Zahlung prüfen");
    // The page carries values of its own, which shows that it is written as a complete record
    // inside its parent's element.
    CDokumentendatei* pPage = AddPage(record, L"B000002.tif");
    pPage->SetBezeichnung(L"Seite 2");
    pPage->SetUberpruft(1);
    EXPECT_EQ(Utf8(record.BuildClipboardXml()), ReadDocumentGolden("document_full.xml"));
}

TEST_F(DocumentTest, TheGoldenElementReadsBackEveryFieldAndBothChildren)
{
    // The element's dates have to be read under the locale they were written in; another one could
    // swap day and month or refuse the text.
    ScopedLocaleOverride german(L"de-DE");
    const CString golden = FromXmlText(ReadDocumentGolden("document_full.xml").c_str());
    // The caller owns the record that is read, and through it the follow-up and the page checked
    // below.
    std::unique_ptr<CDokumentendatei> pRead(ReadDokumentendateiFromXmlText(golden, "Dokumentendatei", nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetBezeichnung(), L"Rechnung Stadtwerke");
    EXPECT_EQ(pRead->GetKeywort(), L"Rechnung;Strom");
    EXPECT_EQ(pRead->GetVerfallsdatum(), COleDateTime(2024, 3, 31, 0, 0, 0));
    EXPECT_EQ(pRead->GetScandatum(), COleDateTime(2024, 2, 17, 0, 0, 0));
    EXPECT_EQ(pRead->GetWurdeMitTexterkennungBearbeitet(), 1);
    // The mark had been set when the golden element was described, but it is not part of the XML,
    // so a record read from it is unmarked.
    EXPECT_EQ(pRead->GetMarkiert(), 0);
    ASSERT_EQ(pRead->GetWiedervorlagen()->GetSize(), 1);
    auto* pFollowUp = static_cast<CWiedervorlage*>(pRead->GetWiedervorlagen()->GetAt(0));
    EXPECT_EQ(pFollowUp->GetBezeichnung(), L"Zahlung prüfen");
    EXPECT_EQ(pFollowUp->GetParent(), pRead.get());
    ASSERT_EQ(pRead->GetFolgeseiten()->GetSize(), 1);
    EXPECT_EQ(PageAt(*pRead, 0)->GetBezeichnung(), L"Seite 2");
    EXPECT_EQ(PageAt(*pRead, 0)->GetParent(), pRead.get());
    // Everything the element holds comes back: written again it is the same text.
    pRead->SetMarkiert(1);
    // The mark was set to 1 just before, and the text must be the same all the same.
    EXPECT_EQ(Utf8(pRead->BuildClipboardXml()), ReadDocumentGolden("document_full.xml"));
}

TEST_F(DocumentTest, TypeOfNamesTheRecordOnlyUnderAnotherElementName)
{
    CDokumentendatei record;
    TiXmlElement root("Root");
    record.SaveToXML(&root, L"Dokumentendatei");
    // The same record goes into the same root a second time, so the two elements differ only in
    // the name they were given.
    record.SaveToXML(&root, L"Eintrag");
    const TiXmlElement* pOwn = root.FirstChildElement();
    ASSERT_NE(pOwn, nullptr);
    // An element named after the class already tells its type, so the attribute is left out. Under
    // the name "Eintrag" the type would be lost without it.
    EXPECT_EQ(pOwn->Attribute("TypeOf"), nullptr);
    const TiXmlElement* pOther = pOwn->NextSiblingElement();
    ASSERT_NE(pOther, nullptr);
    EXPECT_STREQ(pOther->Value(), "Eintrag");
    ASSERT_NE(pOther->Attribute("TypeOf"), nullptr);
    EXPECT_STREQ(pOther->Attribute("TypeOf"), "Dokumentendatei");
}

TEST_F(DocumentTest, AnEmptyElementReadsAsANewRecordsDefaults)
{
    CDokumentendatei record;
    // Starting from a full record makes the test strict: a reader that merely skips missing
    // attributes would leave the old values standing.
    FillEveryField(record);
    record.SetMarkiert(0);
    AddFollowUp(record, L"alt");
    AddPage(record, L"B000002.tif");
    TiXmlElement empty("Dokumentendatei");
    // An element without attributes or children counts as a successful read, not as an error.
    ASSERT_TRUE(record.LoadFromXML(&empty, nullptr));
    EXPECT_EQ(record.GetBezeichnung(), L"");
    EXPECT_EQ(record.GetDateiname(), L"");
    EXPECT_EQ(record.GetUberpruftVon(), L"");
    EXPECT_EQ(record.GetDatumsangabe(), 0);
    EXPECT_EQ(record.GetLoschen(), 0);
    for (const COleDateTime& date :
         {record.GetDatum(), record.GetEingangsdatum(), record.GetVerfallsdatum(), record.GetScandatum()})
    {
        EXPECT_TRUE(IsInvalid(date));
        // Status and number are checked separately, because an invalid date could still carry the
        // number of the old one.
        EXPECT_EQ(date.m_dt, 0.0);
    }
    // The children are replaced as well: the follow-up "alt" and the page from before the read are
    // gone.
    EXPECT_FALSE(record.HasChildEntries());
    EXPECT_FALSE(record.HasFollowPages());
    CDokumentendatei fresh;
    // Comparing the whole text with that of a new record also covers the written fields that have
    // no check of their own above.
    EXPECT_EQ(record.BuildClipboardXml(), fresh.BuildClipboardXml());
}
