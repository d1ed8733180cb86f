// How a document shows in the project tree: its names, its image by the first rule that
// applies, its child lists and the predecessor of a new child, pasting onto it.
#include "DocumentFolderFixture.h"
#include "TestTiff.h"

#include "../platform/MemoryOleClipboard.h"
#include "foundation/system/dates/DateTexts.h"
#include "shell/ApplicationImageIndexes.h"

#include <functional>

namespace
{
// New follow-ups go to the end of the list, so the order of the calls is the order the predecessor
// test relies on. The returned pointer is good only as long as the record lives.
CWiedervorlage* AddFollowUp(CDokumentendatei& record, const wchar_t* bezeichnung)
{
    auto* pFollowUp = new CWiedervorlage; // owned by the record's list
    pFollowUp->SetBezeichnung(bezeichnung);
    CTreeEntry::AttachAsChild(pFollowUp, *record.GetWiedervorlagenMember(), &record, 0);
    return pFollowUp;
}

using DocumentTreeTest = DocumentFolderTest;
} // namespace

TEST_F(DocumentTreeTest, TheDisplayNameCountsThePagesAndShowsTheDateOnlyWithDatumsangabe)
{
    const COleDateTime mai(2024, 5, 3, 0, 0, 0);
    // The status alone makes the date invalid; together with Datumsangabe it leads to the
    // placeholder text.
    COleDateTime invalid(0.0);
    invalid.SetStatus(COleDateTime::invalid);
    // The number in brackets includes the document itself, so two follow pages show "(3)", and
    // without follow pages it is left out. After the bracket stands a blank that remains even when
    // no date follows, as in "Rechnung (2) ". An invalid date shows as "ää.ää.ääää" and is not
    // suppressed.
    const struct
    {
        int pages;
        int datumsangabe;
        COleDateTime datum;
        CString expected;
    } cases[] = {
        {2, 1, mai, L"Rechnung (3)  " + FormatDate(mai)},
        {0, 0, mai, L"Rechnung"},
        {1, 0, mai, L"Rechnung (2) "},
        {0, 1, invalid, L"Rechnung ää.ää.ääää"},
    };
    for (const auto& c : cases)
    {
        CDokumentendatei record;
        record.SetBezeichnung(L"Rechnung");
        for (int i = 0; i < c.pages; ++i)
            AddPage(record, L"Seite.tif");
        record.SetDatum(c.datum);
        record.SetDatumsangabe(c.datumsangabe);
        EXPECT_EQ(record.GetDisplayName(), c.expected) << CStringA(c.expected).GetString();
    }
}

TEST_F(DocumentTreeTest, TheQualifiedNameStartsWithTheOutermostFolder)
{
    m_pArchive->SetBezeichnung(L"Archiv");
    m_pOrdner->SetBezeichner(L"Eingang");
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf", false);
    EXPECT_EQ(pRecord->GetQualifiedName(), L"Archiv, Eingang, Rechnung");
    // A record outside any folder has an empty path, yet the separator is still written, so the
    // name begins with a comma.
    CDokumentendatei alone;
    alone.SetBezeichnung(L"Rechnung");
    EXPECT_EQ(alone.GetQualifiedName(), L", Rechnung");
}

TEST_F(DocumentTreeTest, TheTreeImageIsTheFirstRuleThatApplies)
{
    // The cases follow the precedence of the rules, and several meet more than one: the first is
    // also to be checked again and is a Word file, yet gives 12512. "Haupt.pdf" gets the image for
    // follow pages and not the one for PDF. "Brief.PDF" shows that the extension's case is
    // ignored, and "pdf-Liste.jpg" that only the end of the name counts.
    const struct
    {
        const char* rule;
        const wchar_t* dateiname;
        // False leaves the file out of the folder, which the rule for a removed file needs.
        bool withFile;
        std::function<void(CDokumentendatei&)> setUp;
        UINT bitmap;
    } cases[] = {
        {"marked for deletion, whatever the file", L"Bericht.docx", true,
         [](CDokumentendatei& d) { d.SetLoschen(1); d.SetNochMalUberprufen(1); }, 12512},
        {"marked for deletion without file", L"Fehlt.pdf", false, [](CDokumentendatei& d) { d.SetLoschen(1); }, 12512},
        {"to be checked again", L"Fehlt.pdf", false,
         [](CDokumentendatei& d) { d.SetNochMalUberprufen(1); d.SetMarkiert(1); }, 12513},
        {"marked", L"Fehlt.pdf", false, [](CDokumentendatei& d) { d.SetMarkiert(1); }, 12514},
        {"file removed", L"Fehlt.pdf", false, [](CDokumentendatei& d) { d.SetUberpruft(1); }, 12515},
        {"with follow pages", L"Haupt.pdf", true, [](CDokumentendatei& d) { AddPage(d, L"Haupt_02.pdf"); }, 12516},
        {"word file", L"Bericht.docx", true, [](CDokumentendatei&) {}, 12518},
        {"pdf file", L"Brief.PDF", true, [](CDokumentendatei&) {}, 12519},
        {"spreadsheet", L"Liste.xlsx", true, [](CDokumentendatei&) {}, 12520},
        {"web page", L"Seite.html", true, [](CDokumentendatei&) {}, 12521},
        {"checked", L"Foto.jpg", true, [](CDokumentendatei& d) { d.SetUberpruft(1); }, 12523},
        {"anything else", L"Foto.jpg", true, [](CDokumentendatei&) {}, 12511},
        {"a name that only begins with the extension", L"pdf-Liste.jpg", true, [](CDokumentendatei&) {}, 12511},
    };
    for (const auto& c : cases)
    {
        // Records of earlier cases stay in the folder. "Fehlt.pdf" is never created by any of
        // them, so it is missing in each case that names it.
        CDokumentendatei* pRecord = AddDocument(L"Dokument", c.dateiname, c.withFile);
        c.setUp(*pRecord);
        EXPECT_EQ(pRecord->GetTreeImage(), c.bitmap) << c.rule;
        // The list index has to belong to the same bitmap number, so both answers come from one
        // rule.
        EXPECT_EQ(pRecord->GetImageIndex(), ApplicationImageIndex(c.bitmap)) << c.rule;
    }
}

TEST_F(DocumentTreeTest, AFollowPageAndAMultiPageTiffHaveTheirOwnImages)
{
    // The file is left out here because WriteTiff puts a real TIFF with the wanted number of pages
    // in its place.
    CDokumentendatei* pRecord = AddDocument(L"Scan", L"Scan.tif", false);
    WriteTiff(PathInFolder("Scan.tif"), 3);
    CDokumentendatei* pSingle = AddDocument(L"Einzeln", L"Einzeln.tif", false);
    WriteTiff(PathInFolder("Einzeln.tif"), 1);
    // Three pages inside the TIFF give an image of their own, while a TIFF with one page falls
    // through to the general one.
    EXPECT_EQ(pRecord->GetTreeImage(), 12522u);
    EXPECT_EQ(pSingle->GetTreeImage(), 12511u);
    CDokumentendatei* pPage = AddFollowPage(*pRecord, L"Seite", L"Scan_02.pdf");
    // The page is a PDF by name, but being a follow page decides before the extension does.
    EXPECT_EQ(pPage->GetTreeImage(), 12517u);
    // The same record gave 12522 above; having a follow page outranks the pages inside its TIFF.
    EXPECT_EQ(pRecord->GetTreeImage(), 12516u);
    EXPECT_EQ(ApplicationImageIndex(12511), 14);
}

TEST_F(DocumentTreeTest, TheChildListsAnswerToTheirExactTypeNames)
{
    CDokumentendatei record;
    // Pointers are compared: the lookup has to hand out the record's own list and not a copy.
    EXPECT_EQ(record.GetChildArrayByTypeName(L"Wiedervorlage"), record.GetWiedervorlagen());
    EXPECT_EQ(record.GetChildArrayByTypeName(L"Dokumentendatei"), record.GetFolgeseiten());
    EXPECT_EQ(record.GetChildArrayByTypeName(L"dokumentendatei"), nullptr);
    EXPECT_EQ(record.GetChildArrayByTypeName(L"Mappe"), nullptr);
    EXPECT_EQ(record.GetChildArrayTypeName(record.GetWiedervorlagen()), L"Wiedervorlage");
    EXPECT_EQ(record.GetChildArrayTypeName(record.GetFolgeseiten()), L"Dokumentendatei");
    CObArray other;
    // A list that is not the record's own and a null pointer both give an empty name and no
    // failure.
    EXPECT_EQ(record.GetChildArrayTypeName(&other), L"");
    EXPECT_EQ(record.GetChildArrayTypeName(nullptr), L"");
    EXPECT_EQ(record.GetHelpPage(), L"FormCDokumentendatei.htm");
}

TEST_F(DocumentTreeTest, ThePredecessorOfAChildCountsFollowUpsBeforeFollowPages)
{
    CDokumentendatei record;
    CDokumentendatei outside;
    // An entry that is in neither list is treated as a new child, which comes after the last one;
    // without children there is no predecessor.
    EXPECT_EQ(record.GetVisiblePredecessor(&outside), nullptr);
    CWiedervorlage* pFirstFollowUp = AddFollowUp(record, L"Erste");
    CWiedervorlage* pSecondFollowUp = AddFollowUp(record, L"Zweite");
    EXPECT_EQ(record.GetVisiblePredecessor(&outside), pSecondFollowUp);
    CDokumentendatei* pFirstPage = AddPage(record, L"Seite_02.tif");
    CDokumentendatei* pSecondPage = AddPage(record, L"Seite_03.tif");
    EXPECT_EQ(record.GetVisiblePredecessor(pFirstFollowUp), nullptr);
    EXPECT_EQ(record.GetVisiblePredecessor(pSecondFollowUp), pFirstFollowUp);
    // The two lists form one sequence, so the first page follows the last follow-up. Changing the
    // order of the lists in the tree would break this.
    EXPECT_EQ(record.GetVisiblePredecessor(pFirstPage), pSecondFollowUp);
    EXPECT_EQ(record.GetVisiblePredecessor(pSecondPage), pFirstPage);
    EXPECT_EQ(record.GetVisiblePredecessor(&outside), pSecondPage);

    CDokumentendatei withoutFollowUps;
    CDokumentendatei* pOnlyPage = AddPage(withoutFollowUps, L"Seite_02.tif");
    // With no follow-ups in front, the first page has no predecessor among the children.
    EXPECT_EQ(withoutFollowUps.GetVisiblePredecessor(pOnlyPage), nullptr);
}

TEST_F(DocumentTreeTest, AChangeAndADeletionReachTheFolderAbove)
{
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // Cleared first, so that the 1 checked below can only come from the notification.
    m_pOrdner->SetModifiedFlag(0);
    pRecord->NotifyChanged(nullptr);
    EXPECT_EQ(m_pOrdner->GetModified(), 1);

    // Puts the record into the folder's map, since a lookup that fails after OnDeleted would prove
    // nothing if the entry had never been there. The key is the file name in capitals.
    m_pOrdner->RebuildDocumentCache();
    m_pOrdner->SetModifiedFlag(0);
    pRecord->OnDeleted();
    CObject* pFound = nullptr;
    EXPECT_FALSE(m_pOrdner->GetDocumentMap().Lookup(L"RECHNUNG.PDF", pFound));
    EXPECT_EQ(m_pOrdner->GetModified(), 1);
}

TEST_F(DocumentTreeTest, PasteTakesADocumentBehindTheRecord)
{
    // Has to exist before Copy and until Paste is done, because the copied document passes through
    // it.
    CMemoryOleClipboard clipboard;
    CDokumentendatei* pRecord = AddDocument(L"Rechnung", L"Rechnung.pdf");
    // A document behind the record tells insertion directly after it apart from appending at the
    // end of the folder.
    AddDocument(L"Danach", L"Danach.pdf");
    CDokumentendatei source;
    source.SetBezeichnung(L"Kopie");
    source.SetDateiname(L"Kopie.pdf");
    source.Copy();
    pRecord->Paste();
    EXPECT_EQ(BezeichnungenOf(m_pOrdner->GetDokumente()), (std::vector<CString>{L"Rechnung", L"Kopie", L"Danach"}));
    // The pasted document becomes a sibling in the folder, and the record's own follow-ups stay
    // empty.
    EXPECT_EQ(pRecord->GetWiedervorlagen()->GetSize(), 0);
}
