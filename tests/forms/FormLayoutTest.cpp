// The form layout in the project: the reference walk, the chooser and the lookup by
// name, the attached record that answers placeholder look-ups first, paste, drop, child
// copies and new elements of layouts and groups, and the remembered page of the form.
#include "LayoutRecordFixtures.h"

#include "../platform/MemoryOleClipboard.h"
#include "forms/DefinitionKindOf.h"
#include "forms/PlaceholderExpansion.h"
#include "model/InitReferences.h"
#include "model/TreeInsertScope.h"
#include "model/TreeStructureVisitors.h"
#include "platform/OleDataSource.h"
#include "support/core/OfferedData.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Puts a layout behind the Kopf container that the base fixture has already added, so the root's
// list starts with Kopf. The layout's name begins with a blank, which lets the tests tell an exact
// comparison from a trimmed one.
class FormLayoutTest : public FormElementTest
{
protected:
    FormLayoutTest()
    {
        m_pLayout = m_Project.Root().Add(new CFormularlayout);
        m_pLayout->SetBezeichnung(L" Rechnung");
    }

    // A child list can still be null before its first entry, and a null list gives an empty vector
    // here. The cast is unchecked, so the list may hold only tree entries.
    static std::vector<std::wstring> Names(const CObArray* pList)
    {
        std::vector<std::wstring> names;
        for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
            names.push_back(static_cast<CTreeEntry*>(pList->GetAt(i))->GetDisplayName().str());
        return names;
    }

    // Stores each record's XML text under its clipboard format and keeps no pointer to the record.
    // A second record of the same format would overwrite the first, so one call can offer a layout
    // and a bitmap but not two bitmaps.
    static COleDataObject Carrying(std::initializer_list<CDefinitionRecord*> records)
    {
        auto provider = std::make_unique<COfferedData>();
        for (CDefinitionRecord* pRecord : records)
            provider->formats[pRecord->GetClipboardFormat()] = Utf16Bytes(pRecord->BuildClipboardXml());
        COleDataObject data;
        data.Attach(std::move(provider));
        return data;
    }

    CRecordProcessingStandIn m_StandIn;
    CFormularlayout* m_pLayout = nullptr;
};
} // namespace

TEST_F(FormLayoutTest, TheReferenceWalkIndexesTheLayoutUnderItsNameWithItsBlanks)
{
    // Collecting enters the layout, and so does choosing with the FormLayouts filter; choosing
    // with the WebUsers filter or binding leaves the index empty. Each case takes a new visitor,
    // so no entry carries over.
    for (const auto& [mode, filter, entered] :
         {std::tuple{CspInitReferences::ModeCollect, 1, 1},
          std::tuple{CspInitReferences::ModeChoose, CspInitReferences::FormLayouts, 1},
          std::tuple{CspInitReferences::ModeChoose, CspInitReferences::WebUsers, 0},
          std::tuple{CspInitReferences::ModeBind, 0, 0}})
    {
        CspInitReferences references;
        references.SetMode(mode);
        references.SetKindFilter(filter);
        m_Project.AcceptVisitor(&references);
        CReferenceIndex* pIndex = references.GetIndex(CspInitReferences::FormLayouts);
        ASSERT_EQ(pIndex->GetSize(), entered) << mode << "/" << filter;
        if (entered)
        {
            EXPECT_EQ(pIndex->GetAt(0), m_pLayout);
            EXPECT_EQ(pIndex->GetKeys()[0], ReferenceIndexKey(L" Rechnung", CspInitReferences::FormLayouts));
        }
    }
}

TEST_F(FormLayoutTest, TheChooserTakesTheNameOnlyUnderItsExactKey)
{
    // The two keys differ only in upper and lower case. The chooser writes into the array handed
    // to SetValues, so that array has to live through the walk; with the second key it stays
    // empty.
    for (const auto& [key, count] :
         {std::pair{L"FormularlayoutAuswahl", 1}, std::pair{L"formularlayoutauswahl", 0}})
    {
        CStringArray names;
        CReferenzCombobox chooser;
        chooser.SetKey(key);
        chooser.SetValues(&names);
        m_Project.AcceptVisitor(&chooser);
        ASSERT_EQ(names.GetSize(), count) << ToUTF8(key);
        if (count)
        {
            EXPECT_EQ(names[0], CString(L" Rechnung"));
        }
    }
}

TEST_F(FormLayoutTest, TheLookupComparesTheNameExactly)
{
    EXPECT_EQ(m_StandIn.SendLayoutLookup(m_Project.Root(), L" Rechnung"), m_pLayout);
    EXPECT_EQ(m_StandIn.SendLayoutLookup(m_Project.Root(), L"Rechnung"), nullptr);
    EXPECT_EQ(m_StandIn.SendLayoutLookup(m_Project.Root(), L" rechnung"), nullptr);
}

// The look-up starts at the text element and reaches the layout above it. Ort is answered by the
// attached record with Bonn, while Bezeichnung gives the layout's own name; once that is empty,
// the attached record's name Kunde comes through.
TEST_F(FormLayoutTest, TheAttachedRecordAnswersFirstButTheLayoutsOwnNameWins)
{
    auto* pKunde = m_Project.Root().Add(new CTestKopf);
    pKunde->m_Bezeichnung = L"Kunde";
    pKunde->values[L"Ort"] = L"Bonn";
    m_pLayout->SetAttachedRecord(pKunde);
    auto* pText = AddElement(*m_pLayout, new CFormular_Text);
    EXPECT_EQ(GetPlaceholderValue(pText, L"Ort"), CString(L"Bonn"));
    EXPECT_EQ(GetPlaceholderValue(pText, L"Bezeichnung"), CString(L" Rechnung"));
    m_pLayout->SetBezeichnung(L"");
    EXPECT_EQ(GetPlaceholderValue(pText, L"Bezeichnung"), CString(L"Kunde"));
}

TEST_F(FormLayoutTest, ADeletedAttachedRecordIsNotTouchedAgain)
{
    auto* pKunde = m_Project.Root().Add(new CTestKopf);
    pKunde->values[L"Ort"] = L"Bonn";
    m_pLayout->SetAttachedRecord(pKunde);
    auto* pText = AddElement(*m_pLayout, new CFormular_Text);
    pKunde->Delete();
    EXPECT_EQ(GetPlaceholderValue(pText, L"Ort"), CString());

    // A deletion notice naming the attached record makes the layout forget it.
    auto* pOther = m_Project.Root().Add(new CTestKopf);
    m_pLayout->SetAttachedRecord(pOther);
    // pOther itself is not deleted and the notice is sent by hand, so the null pointer afterwards
    // comes from the notice alone.
    CTreeEntryDeleted notice;
    notice.SetDeletedEntry(pOther);
    m_Project.AcceptVisitor(&notice);
    EXPECT_EQ(m_pLayout->GetAttachedRecord(), nullptr);
}

// The kind of the incoming record decides where it lands: a group or a frame element becomes the
// next sibling of the target group, while a condition or a text goes first into the group's own
// lists.
TEST_F(FormLayoutTest, PasteAndDropOntoAGroupOrderTheirKinds)
{
    auto* pGroup = AddElement(*m_pLayout, new CFormular_Zeichenelementgruppe);
    pGroup->SetBezeichnung(L"Kopf");
    AddCondition(*pGroup, L"alt", 0, L"alt");
    AddElement(*pGroup, new CFormular_Linie)->SetBezeichnung(L"Linie");

    CFormular_Zeichenelementgruppe other;
    other.SetBezeichnung(L"Fuss");
    COleDataObject groupData = Carrying({&other});
    EXPECT_EQ(pGroup->PasteFromDataObject(&groupData, 0, &m_Project), 1);
    EXPECT_EQ(Names(m_pLayout->GetElements()), (std::vector<std::wstring>{L"Kopf", L"Fuss"}));

    const std::unique_ptr<CFormularbedingung> pCondition(NewCondition(L"neu", 0, L"neu"));
    COleDataObject conditionData = Carrying({pCondition.get()});
    EXPECT_EQ(pGroup->PasteFromDataObject(&conditionData, 0, &m_Project), 1);
    EXPECT_EQ(Names(pGroup->GetConditions()), (std::vector<std::wstring>{L"neu = neu", L"alt = alt"}));

    CFormular_Text text;
    text.SetBezeichnung(L"Text");
    CMemoryOleClipboard clipboard;
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(text.GetClipboardFormat(), Utf16Bytes(text.BuildClipboardXml()));
    clipboard.SetDataSource(std::move(source));
    pGroup->Paste();
    EXPECT_EQ(Names(pGroup->GetElements()), (std::vector<std::wstring>{L"Text", L"Linie"}));

    // A frame element dropped onto the group lands behind it.
    CRahmenelement frame;
    COleDataObject frameData = Carrying({&frame});
    EXPECT_EQ(pGroup->PasteFromDataObject(&frameData, 0, &m_Project), 1);
    // The frame element has no name and shows as an empty string. It stands between Kopf and Fuss
    // because it goes directly behind the target, not to the end of the list.
    EXPECT_EQ(Names(m_pLayout->GetElements()), (std::vector<std::wstring>{L"Kopf", L"", L"Fuss"}));
}

TEST_F(FormLayoutTest, ALayoutOntoALayoutBecomesTheNextSibling)
{
    CFormularlayout other;
    other.SetBezeichnung(L"Lieferschein");
    CFormular_Bitmap bitmap;
    bitmap.SetBezeichnung(L"Logo");
    // With both formats on offer the layout is taken and the bitmap ignored, so the target's
    // element list is still null. Offered alone, the bitmap becomes a child.
    COleDataObject data = Carrying({&other, &bitmap});
    EXPECT_EQ(m_pLayout->PasteFromDataObject(&data, 0, &m_Project), 1);
    EXPECT_EQ(Names(m_Project.Root().m_pRecords),
              (std::vector<std::wstring>{L"Kopf", L" Rechnung", L"Lieferschein"}));
    EXPECT_EQ(m_pLayout->GetElements(), nullptr);

    COleDataObject bitmapData = Carrying({&bitmap});
    EXPECT_EQ(m_pLayout->PasteFromDataObject(&bitmapData, 0, &m_Project), 1);
    EXPECT_EQ(Names(m_pLayout->GetElements()), (std::vector<std::wstring>{L"Logo"}));
}

TEST_F(FormLayoutTest, ChildCopiesGoFirstAndALayoutIsNoChildCopy)
{
    auto* pGroup = AddElement(*m_pLayout, new CFormular_Zeichenelementgruppe);
    AddCondition(*pGroup, L"alt", 0, L"alt");
    // This pointer keeps owning the source, so the group has to hold an object of its own. The
    // copy takes index 0, ahead of the condition already there.
    const std::unique_ptr<CFormularbedingung> pCondition(NewCondition(L"kopie", 1, L"x"));
    CTreeEntry* pCopy = pGroup->AddCopyOf(pCondition.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pGroup->GetConditions()->GetAt(0), pCopy);
    EXPECT_EQ(pCopy->GetDisplayName(), CString(L"kopie <> x"));
    CFormularlayout layout;
    EXPECT_EQ(pGroup->AddCopyOf(&layout), nullptr);
    EXPECT_EQ(m_pLayout->AddCopyOf(&layout), nullptr);
}

TEST_F(FormLayoutTest, ANewTextOnAGroupComesFirst)
{
    auto* pGroup = AddElement(*m_pLayout, new CFormular_Zeichenelementgruppe);
    AddElement(*pGroup, new CFormular_Linie)->SetBezeichnung(L"Linie");
    EXPECT_EQ(pGroup->OnCommand(13005), 1);
    ASSERT_EQ(pGroup->GetElements()->GetSize(), 2);
    EXPECT_NE(DYNAMIC_DOWNCAST(CFormular_Text, pGroup->GetElements()->GetAt(0)), nullptr);
    EXPECT_EQ(pGroup->OnCommand(13003), 1);
    EXPECT_EQ(pGroup->GetConditions()->GetSize(), 1);
    // The return value tells whether the record handled the command: the group does not answer
    // 13004, though the layout does. The layout handles 13002 without adding an element, so its
    // one group remains.
    EXPECT_EQ(pGroup->OnCommand(13004), 0);
    EXPECT_EQ(m_pLayout->OnCommand(13002), 1);
    EXPECT_EQ(m_pLayout->GetElements()->GetSize(), 1);
}

TEST_F(FormLayoutTest, AReadOrANewLayoutSetsTheRememberedPageBack)
{
    // The page is a global and outlives a test, so each part sets it to something other than 0
    // before checking it. Here the layout is a child inside a container's XML, and reading it is
    // enough to set the page back.
    g_FormularlayoutDialogPage = 3;
    std::unique_ptr<CTreeEntry> pRead(CDefinitionRecord::CreateFromXmlText(
        KitContainerKind,
        L"<Root><WebUsers TypeOf=\"WebUsers\"><Berichtelement TypeOf=\"Formularlayout\"/></WebUsers></Root>",
        nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(g_FormularlayoutDialogPage, 0);

    g_FormularlayoutDialogPage = 2;
    EXPECT_EQ(m_pLayout->OnCommand(13004), 1);
    EXPECT_EQ(g_FormularlayoutDialogPage, 2) << "a new element is no new layout";
    // The insertion scope of a new-child command runs the new layout's after-read hook.
    auto* pContainer = m_Project.Root().Add(new CKitContainer);
    {
        // The scope takes ownership of the new layout and gets the address of the container's list
        // pointer. The block ends the scope before the results are checked.
        CFactoryInsertScope scope(std::make_unique<CFormularlayout>(), pContainer, &pContainer->Elements());
        scope.Commit();
    }
    EXPECT_EQ(g_FormularlayoutDialogPage, 0);
    EXPECT_EQ(pContainer->Elements()->GetSize(), 1);
}
