// The kit's clipboard, paste and drop in a test project: which text is read, where the
// record goes, what the views and the ids see, and the new and copied children.
#include "KitTree.h"

#include "../platform/MemoryOleClipboard.h"

#include "foundation/text/encodings/Windows1252.h"
#include "model/DragState.h"
#include "model/ViewHints.h"
#include "model/XmlParse.h"

#include <cstdint>
#include <string>

namespace
{
// One byte per character in Windows-1252 with a closing zero, as CF_TEXT expects it.
std::vector<BYTE> AnsiBytes(const CString& text)
{
    std::vector<BYTE> bytes;
    for (int i = 0; i < text.GetLength(); ++i)
        bytes.push_back(static_cast<BYTE>(WideToWindows1252(text[i])));
    bytes.push_back(0);
    return bytes;
}

// Turns the result of a paste into one comparable text. Both a missing record and one of another
// class give "(none)", so no test has to check for null first.
CString LeafDesignation(CTreeEntry* pRecord)
{
    auto* pLeaf = DYNAMIC_DOWNCAST(CKitLeaf, pRecord);
    return pLeaf != nullptr ? pLeaf->m_Bezeichnung : CString(L"(none)");
}

// The text as the only content of the memory clipboard, as Unicode text.
void PutOnClipboard(CMemoryOleClipboard& clipboard, CLIPFORMAT format, const CString& text)
{
    // The clipboard takes over the source, and a later call replaces the earlier content.
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(format, Utf16Bytes(text));
    clipboard.SetDataSource(std::move(source));
}

// The Root element counts as a level too: Nested(2) has two WebUser elements but is three levels
// deep.
CString Nested(int depth)
{
    CString text = L"<Root>";
    for (int i = 0; i < depth; ++i)
        text += L"<WebUser>";
    for (int i = 0; i < depth; ++i)
        text += L"</WebUser>";
    return text + L"</Root>";
}
} // namespace

TEST_F(KitTest, TheOwnFormatComesFirstThenUnicodeThenEightBitText)
{
    auto provider = std::make_unique<COfferedData>();
    // Each format carries a different designation, so the result tells which one was read.
    provider->formats[g_cfWebUser] = Utf16Bytes(LeafText(L"eigen"));
    provider->formats[CF_UNICODETEXT] = Utf16Bytes(LeafText(L"unicode"));
    provider->formats[CF_TEXT] = AnsiBytes(LeafText(L"Fuß"));
    // The provider moves into the data object below. This plain pointer is kept to remove formats
    // afterwards and is valid as long as data lives.
    COfferedData* pOffered = provider.get();
    COleDataObject data;
    data.Attach(std::move(provider));
    const auto read = [&]
    {
        // The returned record belongs to the caller, and the unique_ptr frees it after each read.
        std::unique_ptr<CTreeEntry> pRecord(
            CDefinitionRecord::PasteFromClipboardText(KitLeafKind, &data, nullptr));
        return LeafDesignation(pRecord.get());
    };
    EXPECT_EQ(read(), CString(L"eigen"));
    // Taking away the format that was just read uncovers the next in rank. When none is left, the
    // result is null.
    pOffered->formats.erase(g_cfWebUser);
    EXPECT_EQ(read(), CString(L"unicode"));
    pOffered->formats.erase(CF_UNICODETEXT);
    // The ß has to survive the way through a single byte, which shows that the eight-bit text is
    // decoded and not merely widened.
    EXPECT_EQ(read(), CString(L"Fuß"));
    pOffered->formats.erase(CF_TEXT);
    EXPECT_EQ(read(), CString(L"(none)"));
}

TEST_F(KitTest, OnlyTheFirstTopLevelElementIsLookedInto)
{
    // The name of the outer element does not matter, as Andere shows, and a prolog or comment
    // before it is skipped. The record must be a direct child: a lone WebUser at the top is not
    // taken. An empty first Root ends the search even if a second one follows, and text that does
    // not parse gives null.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<?xml version=\"1.0\" ?><!-- kopiert "
         L"--><Root><WebUser><Bezeichnung>a</Bezeichnung></WebUser></Root>",
         L"a"},
        {L"<Andere><WebUser><Bezeichnung>b</Bezeichnung></WebUser></Andere>", L"b"},
        {L"<Root><WebUsers TypeOf=\"WebUser\" /></Root>", L"(none)"},
        {L"<Root /><Root><WebUser /></Root>", L"(none)"},
        {L"<WebUser />", L"(none)"},
        {L"<Root><WebUser>", L"(none)"},
        {L"kein XML", L"(none)"},
    };
    for (const auto& [text, designation] : cases)
    {
        std::unique_ptr<CTreeEntry> pRecord(CDefinitionRecord::CreateFromXmlText(KitLeafKind, text, nullptr));
        EXPECT_EQ(LeafDesignation(pRecord.get()), CString(designation)) << CString(text).str();
    }
}

TEST_F(KitTreeTest, AnyProgramsPlainTextHoldingTheRecordIsPastedBehind)
{
    CMemoryOleClipboard clipboard;
    // Offered as plain text and not in the record's own format, just as an editor would put it
    // there.
    PutOnClipboard(clipboard, CF_UNICODETEXT, LeafText(L"neu"));
    m_pEins->Paste();
    // The record goes directly behind the one that Paste was called on, not to the end of the
    // list.
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"eins", L"neu", L"zwei"}));
    auto* pNew = static_cast<CTreeEntry*>(m_pContainer->Elements()->GetAt(1));
    EXPECT_EQ(pNew->GetParent(), m_pContainer);
    EXPECT_EQ(pNew->GetDocumentLink(), &m_Project);
    // The pasted text has no id, so the note must come from binding the record to the project.
    ASSERT_NE(pNew->GetDataNote(), nullptr);
    // The order matters to the views: they first have to add the item behind its predecessor, and
    // then they can mark it.
    EXPECT_EQ(HintKinds(), (std::vector<LPARAM>{kHintEntryAddedBehind, kHintEntryMarked}));
    EXPECT_EQ(m_View.hints[0].predecessor, m_pEins);
    EXPECT_EQ(m_View.hints[1].entry, pNew);
    EXPECT_TRUE(m_Project.IsModified());
}

TEST_F(KitTreeTest, InsertBehindASiblingOutsideItsListGoesToTheFront)
{
    CMemoryOleClipboard clipboard;
    PutOnClipboard(clipboard, g_cfWebUser, LeafText(L"vorn"));
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());

    // Points to the container's list without being in it, so no position is found for it. The new
    // record then goes to the front; it is not refused.
    CKitLeaf outside;
    outside.SetParent(m_pContainer);
    outside.SetParentArray(m_pContainer->Elements());
    EXPECT_EQ(outside.InsertBehind(&data, &outside), 1);
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"vorn", L"eins", L"zwei"}));

    // Without a sibling there is no list to insert into, so the call returns 0 even though eins
    // itself is in one.
    EXPECT_EQ(m_pEins->InsertBehind(&data, nullptr), 0);
    // A pointer with all bits set is treated like null. It has to be turned away before anything
    // is read through it.
    auto* pInvalid = reinterpret_cast<CTreeEntry*>(~std::uintptr_t{0});
    EXPECT_EQ(m_pEins->InsertBehind(&data, pInvalid), 0) << "no valid record pointer";
    CKitLeaf alone;
    EXPECT_EQ(alone.InsertBehind(&data, &alone), 0) << "a sibling without list takes nothing";
    // The two at the start plus the one inserted at the front; the three refused calls added
    // nothing.
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 3);
}

TEST_F(KitTreeTest, ATooDeeplyNestedTextGivesNoRecordAndNoCrash)
{
    CMemoryOleClipboard clipboard;
    // Far beyond the limit for pasted text. Each of the ways in below must stop at the depth
    // check, since walking such a tree recursively could exhaust the stack.
    PutOnClipboard(clipboard, g_cfWebUser, Nested(10000));
    m_pEins->Paste();
    m_pContainer->Paste();
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_EQ(m_pContainer->PasteFromDataObject(&data, 0, &m_Project), 0);
    EXPECT_EQ(m_pContainer->CanPaste(&data, 0), 0);
    EXPECT_EQ(CDefinitionRecord::PasteFromClipboardText(KitLeafKind, &data, nullptr), nullptr);
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 2);
    // Not even the missing list is created when a paste fails.
    EXPECT_EQ(m_pContainer->Replacements(), nullptr);

    // With Root as the first level, MaxPastedXmlDepth - 1 nested elements reach exactly the limit,
    // so the check has to allow equality.
    std::unique_ptr<CTreeEntry> pShallow(
        CDefinitionRecord::CreateFromXmlText(KitLeafKind, Nested(MaxPastedXmlDepth - 1), nullptr));
    EXPECT_NE(pShallow, nullptr) << "the limit itself still parses";
}

TEST_F(KitTreeTest, APastedIdThatTheDocumentUsesIsRenewedUnlessADragMovesIt)
{
    const CKitLeaf* pDrei = AddLeaf(L"drei");
    // The pasted text below names this id literally, so the setup must really have given 5 to
    // drei.
    ASSERT_EQ(pDrei->GetDataNote()->GetId(), 5);
    CMemoryOleClipboard clipboard;
    PutOnClipboard(clipboard, g_cfWebUser,
                   L"<Root><WebUser iID=\"5\"><Bezeichnung>kopie</Bezeichnung></WebUser></Root>");
    // Read before the paste, because the paste raises the counter. The counter holds the last id
    // used, so the next one is one higher.
    const int next = m_Project.GetIdCounter() + 1;
    m_pZwei->Paste();
    // Behind zwei and before drei, hence index 2.
    auto* pPasted = static_cast<CTreeEntry*>(m_pContainer->Elements()->GetAt(2));
    ASSERT_NE(pPasted->GetDataNote(), nullptr);
    EXPECT_EQ(pPasted->GetDataNote()->GetId(), next);

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    // Tells the paste that the record is being moved, in which case a used id is not renewed. It
    // is a global and is set back right after the call, so that later pastes renew ids again.
    DropInProgress = 1;
    EXPECT_EQ(m_pZwei->PasteFromDataObject(&data, 0, &m_Project), 1);
    DropInProgress = 0;
    // This one also goes behind zwei and pushes the first copy to index 3, which is why the two
    // pointers must differ.
    auto* pMoved = static_cast<CTreeEntry*>(m_pContainer->Elements()->GetAt(2));
    EXPECT_NE(pMoved, pPasted);
    EXPECT_EQ(pMoved->GetDataNote()->GetId(), 5) << "a moved record keeps its id";
}

TEST_F(KitTreeTest, PasteTriesTheOwnKindThenTheChildKindsInTheirOrder)
{
    CMemoryOleClipboard clipboard;
    PutOnClipboard(clipboard, g_cfWebUser, LeafText(L"kind"));
    // The text holds no container, so the container's own kind finds nothing and the child kinds
    // are tried. The leaf lands at the front of Elements.
    m_pContainer->Paste();
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"kind", L"eins", L"zwei"}));
    EXPECT_EQ(HintKinds(), (std::vector<LPARAM>{kHintEntryAddedChild, kHintEntryMarked}));

    CKitContainer copied;
    PutOnClipboard(clipboard, g_cfWebUsers, copied.BuildClipboardXml());
    // Now the own kind matches first. The new container becomes a sibling in the root's list and
    // not a child, although a container could also be an element.
    m_pContainer->Paste();
    EXPECT_EQ(Designations(m_Project.Root().m_pRecords), (std::vector<std::wstring>{L"*", L"*"}))
        << "a container goes behind the container";
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 3);
}

TEST_F(KitTreeTest, TheDropFollowsItsOwnOrderAndMarksWhatItInserted)
{
    COleDataObject leaf = OfferingText(g_cfWebUser, LeafText(L"fallen"));
    // The same leaf that Paste puts into Elements goes to Replacements when dropped, because the
    // drop tries the kinds in another order. Changing one order must not change the other.
    EXPECT_EQ(m_pContainer->PasteFromDataObject(&leaf, 0, &m_Project), 1);
    EXPECT_EQ(Designations(m_pContainer->Replacements()), (std::vector<std::wstring>{L"fallen"}));
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"eins", L"zwei"}));
    ASSERT_EQ(m_View.hints.size(), 2u);
    EXPECT_EQ(m_View.hints[1].hint, kHintEntryMarked);

    COleDataObject leafOnLeaf = OfferingText(g_cfWebUser, LeafText(L"daneben"));
    // Dropped on a leaf, which has no lists, the record goes behind it.
    EXPECT_EQ(m_pEins->PasteFromDataObject(&leafOnLeaf, 0, &m_Project), 1);
    EXPECT_EQ(Designations(m_pContainer->Elements()),
              (std::vector<std::wstring>{L"eins", L"daneben", L"zwei"}));

    COleDataObject nothing;
    // Nothing offered means nothing inserted, reported as 0.
    EXPECT_EQ(m_pContainer->PasteFromDataObject(&nothing, 0, &m_Project), 0);
}

TEST_F(KitTreeTest, TheDragCheckBuildsTheFirstOfferedKindAndInsertsNothing)
{
    COleDataObject leaf = OfferingText(g_cfWebUser, LeafText(L"probe"));
    // Kept for comparison: the check really builds a record to see whether it can be read, but
    // must leave no trace of it in the ids or the lists.
    const int counter = m_Project.GetIdCounter();
    EXPECT_EQ(m_pContainer->CanPaste(&leaf, 0), 1);
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 2);
    EXPECT_EQ(m_pContainer->Replacements(), nullptr);
    EXPECT_EQ(m_Project.GetIdCounter(), counter) << "the probe takes no id";
    // Although nothing is inserted, the check does reach the views: this one call sends two
    // requests to rebuild.
    EXPECT_EQ(HintKinds(), (std::vector<LPARAM>{kHintRebuildTreeViews, kHintRebuildTreeViews}));

    // The format is the container's own but the text breaks off. The check answers 0 and does not
    // go on to another kind.
    COleDataObject broken = OfferingText(g_cfWebUsers, L"<Root><WebUsers");
    EXPECT_EQ(m_pContainer->CanPaste(&broken, 0), 0) << "the first kind offered decides";
    // A paste would accept this same text, so the drag check is stricter than Paste about where
    // the data comes from.
    COleDataObject plain = OfferingText(CF_UNICODETEXT, LeafText(L"text"));
    EXPECT_EQ(m_pContainer->CanPaste(&plain, 0), 0) << "only the kinds' own formats count";
    EXPECT_EQ(m_pEins->CanPaste(&leaf, 0), 1);
    // Without a document the answer is 0, even for a leaf that the bound container takes.
    CKitContainer unbound;
    EXPECT_EQ(unbound.CanPaste(&leaf, 0), 0);
}

TEST_F(KitTreeTest, NewChildCommandsPutTheRecordFirstAndSelectIt)
{
    // This command makes a leaf in Replacements and creates the missing list on the way.
    EXPECT_EQ(m_pContainer->OnCommand(13006), 1);
    ASSERT_NE(m_pContainer->Replacements(), nullptr);
    ASSERT_EQ(m_pContainer->Replacements()->GetSize(), 1);
    auto* pNew = static_cast<CKitLeaf*>(m_pContainer->Replacements()->GetAt(0));
    // The new record comes with the defaults of its class, not with zeros.
    EXPECT_DOUBLE_EQ(pNew->m_Hoehe, 2.5);
    ASSERT_NE(pNew->GetDataNote(), nullptr);
    EXPECT_TRUE(m_Project.IsModified());
    const std::vector<LPARAM> kinds = HintKinds();
    // Marking has to be the last hint, since the views must know the record before they can select
    // it.
    EXPECT_EQ(kinds.back(), kHintEntryMarked);
    EXPECT_EQ(m_View.hints.back().entry, pNew);

    EXPECT_EQ(m_pContainer->OnCommand(0x10000 | 13005), 1) << "only the low 16 bits count";
    // 13005 makes a container, and it goes before eins and zwei: index 0 in a list of now three.
    EXPECT_NE(DYNAMIC_DOWNCAST(CKitContainer, m_pContainer->Elements()->GetAt(0)), nullptr);
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 3);

    CKitContainer unbound;
    unbound.OnCommand(13004);
    EXPECT_EQ(unbound.Elements(), nullptr) << "nothing without a document";
}

TEST_F(KitTreeTest, AChildCopyTakesTheOwnFieldsAndANewIdAsFirstChild)
{
    // Differs from the default of 2.5, so finding it in the copy proves that the field was copied.
    m_pEins->m_Hoehe = 7.25;
    const int sourceId = m_pEins->GetDataNote()->GetId();
    CTreeEntry* pCopy = m_pContainer->AddCopyOf(m_pEins);
    ASSERT_NE(pCopy, nullptr);
    ASSERT_NE(m_pContainer->Replacements(), nullptr);
    // The source sits in Elements, but the copy goes to the front of Replacements: the class of
    // the record chooses the list, not the place of the original.
    EXPECT_EQ(m_pContainer->Replacements()->GetAt(0), pCopy);
    EXPECT_DOUBLE_EQ(static_cast<CKitLeaf*>(pCopy)->m_Hoehe, 7.25);
    EXPECT_NE(pCopy->GetDataNote()->GetId(), sourceId);

    // The container may be copied into itself because the copy is made without children, so the
    // copying does not recurse.
    CTreeEntry* pContainerCopy = m_pContainer->AddCopyOf(m_pContainer);
    ASSERT_NE(pContainerCopy, nullptr);
    EXPECT_EQ(m_pContainer->Elements()->GetAt(0), pContainerCopy);
    EXPECT_EQ(static_cast<CKitContainer*>(pContainerCopy)->m_Bezeichnung, CString(L"Oben"));
    EXPECT_EQ(static_cast<CKitContainer*>(pContainerCopy)->Elements(), nullptr) << "no children come along";

    // Null, a record of a class the container does not hold, and a parent without child kinds all
    // give null.
    EXPECT_EQ(m_pContainer->AddCopyOf(nullptr), nullptr);
    EXPECT_EQ(m_pContainer->AddCopyOf(&m_Project.Root()), nullptr);
    EXPECT_EQ(m_pEins->AddCopyOf(m_pZwei), nullptr) << "the leaf copies no kind";
}

TEST_F(KitTest, AcceptsChildIsTheRunTimeClassTest)
{
    CKitContainer container;
    CKitLeaf leaf;
    CRecordProcessingRoot root;
    EXPECT_EQ(container.CanContain(&leaf), 1);
    // The test asks for the class alone, so the container accepts even itself.
    EXPECT_EQ(container.CanContain(&container), 1);
    EXPECT_EQ(container.CanContain(&root), 0);
    EXPECT_EQ(container.CanContain(nullptr), 0);
    // A leaf has no child kinds and refuses even its own class.
    EXPECT_EQ(leaf.CanContain(&leaf), 0);
}

TEST_F(KitTreeTest, CopyPutsTheRecordsXmlUnderItsFormat)
{
    CMemoryOleClipboard clipboard;
    EXPECT_EQ(m_pContainer->OnCommand(ID_DEFINITION_KOPIEREN), 1);
    ASSERT_NE(clipboard.m_source, nullptr);
    // Only the own format is offered, no plain text, although pasting would read that too.
    EXPECT_EQ(clipboard.m_source->GetFormats(), std::vector<CLIPFORMAT>{g_cfWebUsers});
    EXPECT_EQ(*clipboard.m_source->GetCachedData(g_cfWebUsers),
              Utf16Bytes(m_pContainer->BuildClipboardXml()));
    // Unlike AddCopyOf, which leaves the children behind.
    EXPECT_NE(m_pContainer->BuildClipboardXml().Find(L"<Bezeichnung>eins</Bezeichnung>"), -1)
        << "the copy carries the children";
}
