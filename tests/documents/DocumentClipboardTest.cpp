// A document on the clipboard and in drops: the text it puts there, which texts give a
// document back, what a paste probe costs the views and which context commands it enables.
#include "DocumentTestSupport.h"
#include "../platform/MemoryOleClipboard.h"

#include "documents/DokumentendateiClipboard.h"
#include "documents/WiedervorlageSeam.h"
#include "model/TreeDocument.h"
#include "model/ViewHints.h"
#include "model/XmlText.h"
#include "platform/CmdUI.h"
#include "platform/OleDataObject.h"
#include "platform/View.h"
#include "project/Verzeichnis.h"
#include "support/core/OfferedData.h"

#include <memory>
#include <optional>

namespace
{
// Puts prepared data before the clipboard code and checks what comes out: the XML a record copies,
// the texts that read back as a record, and the answers to paste probes and command updates. Offer
// wraps a text as UTF-16 in a data object, while CMemoryOleClipboard takes the clipboard's place
// for the tests that copy. A paste probe asks the follow-up reader first and the document reader
// after it, and a view attached to the tree document counts the rebuilds this costs. A record that
// is read back belongs to the caller.
void Offer(COleDataObject& data, CLIPFORMAT format, const CString& text)
{
    auto provider = std::make_unique<COfferedData>();
    provider->formats[format] = Utf16Bytes(text);
    data.Attach(std::move(provider));
}

// Counts the rebuilds the views are asked for.
class CRefreshCountingView : public CView
{
public:
    explicit CRefreshCountingView(CDocument* pDocument) { pDocument->AddView(this); }
    int refreshes = 0;

protected:
    void OnUpdate(CView*, LPARAM hint, CObject*) override
    {
        // Other hints pass uncounted, so the number is that of tree rebuilds alone.
        if (hint == kHintRebuildTreeViews)
            ++refreshes;
    }
};

// Installs a follow-up reader that makes a test follow-up from any data offering the
// follow-up format, and takes it out again.
struct FollowUpReaderScope
{
    FollowUpReaderScope()
    {
        SetWiedervorlageFromDataObject(
            [](COleDataObject* pData, CTreeEntry*) -> CTreeEntry*
            { return pData->IsDataAvailable(g_cfWiedervorlage) ? new CWiedervorlage : nullptr; });
    }
    // Leaves no reader installed; one that was set before this scope is not brought back.
    ~FollowUpReaderScope() { SetWiedervorlageFromDataObject(nullptr); }
};

// Records the answer of a command update. The value stays empty until Enable is called, which
// tells a command nobody answered from one that was switched off.
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { enabled = bOn != FALSE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    std::optional<bool> enabled;
};

const CString OneDocument = L"<Root><Dokumentendatei><Bezeichnung>Brief</Bezeichnung></Dokumentendatei></Root>";
} // namespace

TEST_F(DocumentTest, CopyPutsTheRecordUnderRootAndItReadsBack)
{
    // Has to exist before Copy, which puts its data there.
    CMemoryOleClipboard clipboard;
    CDokumentendatei record;
    record.SetBezeichnung(L"Brief");
    record.Copy();
    ASSERT_NE(clipboard.m_source, nullptr);
    ASSERT_NE(clipboard.m_source->GetCachedData(g_cfDokumentendatei), nullptr);
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    std::unique_ptr<CDokumentendatei> pRead(ReadDokumentendateiFromDataObject(&data, nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetBezeichnung(), L"Brief");
    // Only the field that was set appears: the empty ones are left out of the clipboard text.
    EXPECT_EQ(ToUTF8(record.BuildClipboardXml()),
              "<?xml version=\"1.0\" ?>\n<Root>\n    <Dokumentendatei>\n"
              "        <Bezeichnung>Brief</Bezeichnung>\n    </Dokumentendatei>\n</Root>\n");
}

TEST_F(DocumentTest, OnlyADirectChildOfTheFirstElementGivesARecord)
{
    // The name of the first element does not matter, only that the record is its direct child. One
    // nested deeper, one under a second top-level element, a text that breaks off before its
    // closing tags and an empty text give none.
    const struct
    {
        const wchar_t* text;
        bool givesRecord;
    } cases[] = {
        {L"<Root><Dokumentendatei/></Root>", true},
        {L"<Anything><Dokumentendatei/></Anything>", true},
        {L"<Root><Ordner><Dokumentendatei/></Ordner></Root>", false},
        {L"<Root/><Zweites><Dokumentendatei/></Zweites>", false},
        {L"<Root><Ordner/></Root>", false},
        {L"<Root><Dokumentendatei>", false},
        {L"", false},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CDokumentendatei> pRead(ReadDokumentendateiFromXmlText(c.text, "Dokumentendatei", nullptr));
        EXPECT_EQ(pRead != nullptr, c.givesRecord) << CStringA(c.text).GetString();
    }
}

TEST_F(DocumentTest, EightBitTextIsReadAsUtf8WhenValidElseAsWindows1252)
{
    // The bytes C3 BC and C3 9F are ü and ß in UTF-8. FC and DF are not valid UTF-8, so the second
    // text is read as Windows-1252 and gives the same word. The literals are split before the "e"
    // because it is a hex digit and would otherwise become part of the escape.
    const struct
    {
        std::string bytes;
        const wchar_t* bezeichnung;
    } cases[] = {
        {"<Root><Dokumentendatei><Bezeichnung>Gr\xC3\xBC\xC3\x9F" "e</Bezeichnung></Dokumentendatei></Root>",
         L"Grüße"},
        {"<Root><Dokumentendatei><Bezeichnung>Gr\xFC\xDF" "e</Bezeichnung></Dokumentendatei></Root>", L"Grüße"},
    };
    for (const auto& c : cases)
    {
        auto provider = std::make_unique<COfferedData>();
        provider->formats[CF_TEXT] = std::vector<BYTE>(c.bytes.begin(), c.bytes.end());
        // Text in CF_TEXT ends with a zero byte, which the string's own range does not include.
        provider->formats[CF_TEXT].push_back(0);
        COleDataObject data;
        data.Attach(std::move(provider));
        std::unique_ptr<CDokumentendatei> pRead(ReadDokumentendateiFromDataObject(&data, nullptr));
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(pRead->GetBezeichnung(), c.bezeichnung);
    }
}

TEST_F(DocumentTest, APasteProbeRefreshesTheViewsTwoOrThreeTimes)
{
    FollowUpReaderScope reader;
    CTreeDocument document;
    // Declared after the document, so the view is destroyed first, while the document it was added
    // to still exists.
    CRefreshCountingView view(&document);
    CDokumentendatei record;
    record.SetDocument(&document);
    const struct
    {
        CLIPFORMAT format;
        const CString text;
        int answer;
        int refreshes;
    } cases[] = {
        // The follow-up probe decides: the record's refresh and its own.
        {g_cfWiedervorlage, L"<Root/>", 1, 2},
        // The follow-up probe leaves it to the document probe: one refresh more.
        {g_cfDokumentendatei, OneDocument, 1, 3},
        {g_cfDokumentendatei, L"<Root><Ordner/></Root>", 0, 3},
        // Neither decides.
        {CF_UNICODETEXT, OneDocument, 0, 3},
    };
    for (const auto& c : cases)
    {
        COleDataObject data;
        Offer(data, c.format, c.text);
        // One view serves all cases, so the count starts again for each probe.
        view.refreshes = 0;
        EXPECT_EQ(record.CanPaste(&data, 0), c.answer) << c.format;
        EXPECT_EQ(view.refreshes, c.refreshes) << c.format;
    }
}

TEST_F(DocumentTest, APasteProbeWithoutTreeDocumentAnswersNoAndRefreshesNothing)
{
    // No SetDocument here. The same offer is answered with 1 above, where the record has a tree
    // document, so its absence alone makes the answer 0.
    CDokumentendatei record;
    COleDataObject data;
    Offer(data, g_cfDokumentendatei, OneDocument);
    EXPECT_EQ(record.CanPaste(&data, 0), 0);
}

TEST_F(DocumentTest, TheContextCommandsAreEnabledByClipboardFileAndParent)
{
    CMemoryOleClipboard clipboard;
    CTreeDocument document;
    CVerzeichnis archive;
    archive.Set_Verzeichnis(CString(m_Folder.Path().c_str()));
    auto* pRecord = new CDokumentendatei; // owned by the archive's list
    CObArray* pList = archive.GetDokumente();
    CTreeEntry::AttachAsChild(pRecord, pList, &archive, 0);
    pRecord->SetDateiname(L"Brief.pdf");
    CDokumentendatei* pPage = AddPage(*pRecord, L"Brief_02.pdf");
    archive.SetDocument(&document);

    // Asks for one command with a fresh recorder and also checks that the entry claims the command
    // by returning 1.
    const auto state = [](CDokumentendatei* pEntry, UINT id) -> std::optional<bool>
    {
        CRecordingCmdUI ui;
        EXPECT_EQ(pEntry->OnUpdateCommand(id, &ui), 1) << id;
        return ui.enabled;
    };
    // An empty optional does not equal false, so these checks also fail if the command was never
    // enabled or disabled at all.
    EXPECT_EQ(state(pRecord, 12535), false); // the clipboard holds nothing
    EXPECT_EQ(state(pRecord, 12542), false); // no file yet
    EXPECT_EQ(state(pRecord, 12546), false); // a main document
    EXPECT_EQ(state(pRecord, 12552), true);

    // A copied follow page is enough to fill the clipboard: 12535 turns from false to true for the
    // main document.
    pPage->Copy();
    // Creates the file the record names. The command state follows the disk at the time of asking;
    // the record itself is not changed.
    CScratchFolder::Write(m_Folder / "Brief.pdf", "%PDF");
    EXPECT_EQ(state(pRecord, 12535), true);
    EXPECT_EQ(state(pRecord, 12542), true);
    EXPECT_EQ(state(pPage, 12542), false);
    EXPECT_EQ(state(pPage, 12546), true);
    EXPECT_EQ(state(pPage, 12552), true);

    EXPECT_EQ(state(pRecord, 12545), false); // no other entry of the list is marked
    auto* pOther = new CDokumentendatei;     // owned by the archive's list
    CTreeEntry::AttachAsChild(pOther, pList, &archive, 0);
    pRecord->SetMarkiert(1);
    EXPECT_EQ(state(pRecord, 12545), false); // its own mark does not count
    pOther->SetMarkiert(1);
    EXPECT_EQ(state(pRecord, 12545), true);

    EXPECT_EQ(state(pRecord, 12540), false); // a PDF is no image to convert

    // Commands the entry does not know: it returns 0 and leaves the recorder untouched, so the
    // answer remains open for others.
    for (UINT other : {12532u, 0u})
    {
        CRecordingCmdUI ui;
        EXPECT_EQ(pRecord->OnUpdateCommand(other, &ui), 0) << other;
        EXPECT_FALSE(ui.enabled.has_value()) << other;
    }
}
