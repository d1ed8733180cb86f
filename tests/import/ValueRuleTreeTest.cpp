// The value rules in the project tree: the field's commands that make them, their menus
// and commands, paste and drops on rules and on the field, a visitor passing through
// them, the XML export and the class facts.
#include "ImportTestSupport.h"
#include "support/record_processing/EnabledCommands.h"

#include "../model/FakeTreeControl.h"
#include "../platform/MemoryOleClipboard.h"
#include "../support/core/OfferedData.h"

#include "import/Importfelderganzung.h"
#include "import/Nummernkreis.h"
#include "import/Suchtext.h"
#include "import/Vorzeichen.h"
#include "model/ObjectFactory.h"
#include "model/TreeWalkVisitors.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "platform/RegisteredNames.h"
#include "shell/ApplicationImageIndexes.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Gives each entry of the menu's first popup as id and text, such as "2001 &Kopieren", with a mark
// when it is grayed. No menu or no popup gives an empty list. Text and state are looked up by id,
// so ids must be unique within the popup.
std::vector<std::string> Items(CMenu* pMenu)
{
    std::vector<std::string> items;
    CMenu* pPopup = pMenu != nullptr ? pMenu->GetSubMenu(0) : nullptr;
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
    {
        const UINT id = pPopup->GetMenuItemID(i);
        CString text;
        pPopup->GetMenuString(id, text, MF_BYCOMMAND);
        const bool grayed = (pPopup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
        items.push_back(std::to_string(id) + " " + ToUTF8(text) + (grayed ? " (grayed)" : ""));
    }
    return items;
}

// Offers one rule as XML, with the type name as both element and TypeOf attribute: "Suchtext" and
// "gezogen" give a Suchtext element holding a Bezeichnung "gezogen". The texts go in unescaped, so
// callers pass plain words.
COleDataObject RuleData(CLIPFORMAT format, const CString& typeName, const CString& designation)
{
    return Offering(format,
                    Utf16Bytes(L"<Root><" + typeName + L" TypeOf=\"" + typeName + L"\"><Bezeichnung>" +
                               designation + L"</Bezeichnung></" + typeName + L"></Root>"));
}

// Counts the walk's per-record step.
class CEntryCounter : public CSpider
{
public:
    void OnEntry() override { ++entries; }
    int entries = 0;
};

class ValueRuleTreeTest : public ImportProjectTest
{
protected:
    // Every test starts with a definition holding one field without rules. Both pointers only
    // refer to objects of the project; the fixture does not delete them.
    ValueRuleTreeTest()
    {
        m_pDefinition = Add(new CImport_aus_Textdatei);
        m_pField = NewField(L"Ziel");
        AddField(*m_pDefinition, m_pField);
    }
    // Appends the rule at the end of the field's list, so tests get rules in the order they add
    // them. The field's own commands and drops put a new rule first instead. The returned pointer
    // stays the field's and must not be deleted.
    template <class T> T* AddRule(const CString& designation)
    {
        auto* pRule = new T; // the field's
        pRule->SetBezeichnung(designation);
        AddChild(*m_pField, L"Importfeldergänzung", pRule);
        return pRule;
    }
    // The index counts from 0 in the field's rule list, where bare records count as well.
    CTreeEntry* RuleAt(INT_PTR index)
    {
        return static_cast<CTreeEntry*>(m_pField->GetImportfelderganzungen()->GetAt(index));
    }
    // One text per rule in list order, type name first. A rule without designation leaves the
    // blank at the end, as in "Suchtext ".
    std::vector<std::string> Rules()
    {
        std::vector<std::string> rules;
        for (INT_PTR i = 0; i < Count(m_pField->GetImportfelderganzungen()); ++i)
            rules.push_back(ToUTF8(RuleAt(i)->GetTypeName() + L" " + RuleAt(i)->GetDisplayName()));
        return rules;
    }

    CImport_aus_Textdatei* m_pDefinition = nullptr;
    CImport_Feld* m_pField = nullptr;
};

// Each command inserts at the front, so the last one run, the search text, stands first.
TEST_F(ValueRuleTreeTest, TheFieldsCommandsPutANewRuleFirst)
{
    ASSERT_EQ(m_pField->OnCommand(ID_IMPORT_FELD_NEU_NUMMERNKREIS), 1);
    ASSERT_EQ(m_pField->OnCommand(ID_IMPORT_FELD_NEU_VORZEICHEN), 1);
    ASSERT_EQ(m_pField->OnCommand(ID_IMPORT_FELD_NEU_SUCHTEXT), 1);
    EXPECT_EQ(Rules(), (std::vector<std::string>{"Suchtext ", "Vorzeichen ", "Nummernkreis "}));
    EXPECT_EQ(RuleAt(0)->GetParent(), m_pField);
    ASSERT_FALSE(m_View.hints.empty());
    // The view is told of the new rule by hint 5, with the entry itself; the latest hint belongs
    // to the latest command.
    EXPECT_EQ(m_View.hints.back().hint, 5);
    EXPECT_EQ(m_View.hints.back().entry, RuleAt(0));
    // Rules and extra columns are separate lists of the field, and a new rule must not land in the
    // other one.
    EXPECT_EQ(Count(m_pField->GetZusatzspalten()), 0);
}

TEST_F(ValueRuleTreeTest, EachRuleHasItsMenuAndCommands)
{
    CNummernkreis* pNumbers = AddRule<CNummernkreis>(L"n");
    CSuchtext* pSearch = AddRule<CSuchtext>(L"s");
    CVorzeichen* pSign = AddRule<CVorzeichen>(L"v");
    const std::vector<std::string> items{"2001 &Kopieren", "2000 &Löschen", "2003 &Einfügen"};
    // Each class has its own menu id, though the three menus show the same entries.
    const std::pair<CTreeEntry*, UINT> menus[] = {{pNumbers, 10403}, {pSearch, 10411}, {pSign, 10423}};
    for (const auto& [pRule, menuId] : menus)
    {
        SCOPED_TRACE(ToUTF8(pRule->GetTypeName()));
        // The pointers are compared, since the rule hands out the shared menu and does not build
        // one for each call.
        EXPECT_EQ(pRule->GetContextMenu(), GetSharedContextMenu(menuId));
        EXPECT_EQ(Items(pRule->GetContextMenu()), items);
        // More commands are enabled than the menu shows, so the list is checked as a whole.
        EXPECT_EQ(EnabledCommands(*pRule),
                  (std::vector<UINT>{2000, 2001, 2003, 13003, 13004, 13005, 13103, 13104, 13105, 13203, 13204,
                                     13205, 13303, 13304, 13305}));
        for (const UINT id : {13003U, 13004U, 13005U})
            EXPECT_EQ(pRule->OnCommand(id), 1) << id;
        // An enabled command need not be handled by the rule itself: 13103 is enabled above, yet
        // OnCommand returns 0 for it. 2002 and 13006 are neither enabled nor handled.
        for (const UINT id : {2002U, 13103U, 13006U})
            EXPECT_EQ(pRule->OnCommand(id), 0) << id;
    }
    // The base class has no menu and no commands; these come with the three rule classes.
    CImportfelderganzung bare;
    EXPECT_EQ(bare.GetContextMenu(), nullptr);
    EXPECT_TRUE(EnabledCommands(bare).empty());
}

TEST_F(ValueRuleTreeTest, APastedRuleGoesBehindTheRuleItWasPastedOn)
{
    AddRule<CNummernkreis>(L"erste");
    CNummernkreis* pSecond = AddRule<CNummernkreis>(L"zweite");
    AddRule<CSuchtext>(L"dritte");
    // Must exist before the copy command, since copy and paste in this test go through it.
    CMemoryOleClipboard clipboard;
    ASSERT_EQ(pSecond->OnCommand(ID_DEFINITION_KOPIEREN), 1);
    ASSERT_EQ(pSecond->OnCommand(ID_DEFINITION_EINFUEGEN), 1);
    // The copy of "zweite" lands at index 2, directly behind its source and before "dritte", not
    // at the end of the list.
    EXPECT_EQ(Rules(), (std::vector<std::string>{"Nummernkreis erste", "Nummernkreis zweite",
                                                 "Nummernkreis zweite", "Suchtext dritte"}));
    EXPECT_EQ(m_View.hints.back().hint, 5);
    EXPECT_EQ(m_View.hints.back().entry, RuleAt(2));

    // Replaces the copied number rule by a search text rule. Paste on a number rule takes only its
    // own class, so the list stays at four; a drop on a rule is less strict.
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(
        g_cfSuchtext,
        Utf16Bytes(L"<Root><Suchtext TypeOf=\"Suchtext\"><Bezeichnung>s</Bezeichnung></Suchtext></Root>"));
    clipboard.SetDataSource(std::move(source));
    pSecond->Paste();
    EXPECT_EQ(Count(m_pField->GetImportfelderganzungen()), 4) << "a rule of another class is not pasted";
}

TEST_F(ValueRuleTreeTest, ADropOnARuleInsertsAnyRuleOrABareRecordBehindIt)
{
    CNummernkreis* pTarget = AddRule<CNummernkreis>(L"ziel");
    AddRule<CVorzeichen>(L"danach");
    COleDataObject search = RuleData(g_cfSuchtext, L"Suchtext", L"gezogen");
    EXPECT_EQ(pTarget->CanPaste(&search, 0), 1);
    // The result 1 tells the drag source that the record has arrived, so a move may delete the
    // original. A failed drop must therefore return 0, as the cases below do.
    ASSERT_EQ(pTarget->PasteFromDataObject(&search, 0, nullptr), 1) << "the source may be removed";
    EXPECT_EQ(Rules(),
              (std::vector<std::string>{"Nummernkreis ziel", "Suchtext gezogen", "Vorzeichen danach"}));

    COleDataObject bare =
        Offering(g_cfImportfelderganzung,
                 Utf16Bytes(L"<Root><Importfelderganzung TypeOf=\"Importfelderganzung\" /></Root>"));
    // CanPaste and PasteFromDataObject differ for the bare record: the first says 0, the second
    // still inserts it.
    EXPECT_EQ(pTarget->CanPaste(&bare, 0), 0) << "the drag-over test offers the three rules only";
    ASSERT_EQ(pTarget->PasteFromDataObject(&bare, 0, nullptr), 1);
    ASSERT_EQ(Count(m_pField->GetImportfelderganzungen()), 4);
    // The new record goes directly behind the target, so it takes index 1 and pushes "gezogen" to
    // index 2. The second check rules out one of the three derived classes, which would pass the
    // first check too.
    EXPECT_TRUE(RuleAt(1)->IsKindOf(RUNTIME_CLASS(CImportfelderganzung)));
    EXPECT_FALSE(RuleAt(1)->IsKindOf(RUNTIME_CLASS(CImportValueRule)));

    // The format is right but the content can't be read as XML, so both calls answer 0 and nothing
    // is added.
    COleDataObject nothing = Offering(g_cfNummernkreis, Utf16Bytes(L"kein XML"));
    EXPECT_EQ(pTarget->CanPaste(&nothing, 0), 0);
    EXPECT_EQ(pTarget->PasteFromDataObject(&nothing, 0, nullptr), 0);
    // An extra column belongs to the field, not to a rule. The drop must neither enter the rule
    // list nor reach the field's extra columns by way of the rule.
    COleDataObject extra = Offering(g_cfZusatzspalte, Utf16Bytes(L"<Root><Zusatzspalte /></Root>"));
    EXPECT_EQ(pTarget->PasteFromDataObject(&extra, 0, nullptr), 0);
    EXPECT_EQ(Count(m_pField->GetImportfelderganzungen()), 4);
    EXPECT_EQ(Count(m_pField->GetZusatzspalten()), 0);
}

TEST_F(ValueRuleTreeTest, RulesDroppedOnTheFieldGoFirstIntoItsRuleList)
{
    AddRule<CNummernkreis>(L"alt");
    // Each drop goes in front of the one before, so the list ends in reverse order of this table
    // with "alt" last.
    for (const auto& [format, typeName] : {std::pair<CLIPFORMAT, CString>{g_cfNummernkreis, L"Nummernkreis"},
                                           {g_cfSuchtext, L"Suchtext"},
                                           {g_cfVorzeichen, L"Vorzeichen"}})
    {
        COleDataObject data = RuleData(format, typeName, L"neu");
        EXPECT_EQ(m_pField->CanPaste(&data, 0), 1) << ToUTF8(typeName);
        ASSERT_EQ(m_pField->PasteFromDataObject(&data, 0, nullptr), 1) << ToUTF8(typeName);
        EXPECT_EQ(RuleAt(0)->GetTypeName(), typeName);
    }
    EXPECT_EQ(Rules(), (std::vector<std::string>{"Vorzeichen neu", "Suchtext neu", "Nummernkreis neu",
                                                 "Nummernkreis alt"}));
    // AddCopyOf makes a record of its own for the field; the source stays with the test and is
    // freed here.
    std::unique_ptr<CSuchtext> pSource(new CSuchtext);
    pSource->SetBezeichnung(L"kopiert");
    ASSERT_NE(m_pField->AddCopyOf(pSource.get()), nullptr);
    EXPECT_EQ(Rules().front(), "Suchtext kopiert");
}

TEST_F(ValueRuleTreeTest, AVisitorMeetsEachRuleOnce)
{
    CNummernkreis* pNumbers = AddRule<CNummernkreis>(L"n");
    AddRule<CSuchtext>(L"s");
    AddRule<CVorzeichen>(L"v");
    auto* pBare = new CImportfelderganzung; // the field's
    AddChild(*m_pField, L"Importfeldergänzung", pBare);
    // Checks a derived rule and the bare base record, since both must call the visitor's step
    // exactly once.
    for (CTreeEntry* pRule : {static_cast<CTreeEntry*>(pNumbers), static_cast<CTreeEntry*>(pBare)})
    {
        CEntryCounter counter;
        pRule->Accept(&counter);
        EXPECT_EQ(counter.entries, 1) << ToUTF8(pRule->GetTypeName());
    }
    // Walking the field's children reaches its three rules and the bare record, which makes four.
    // A higher count would mean that a rule is visited twice.
    CspCountElements count;
    m_pField->AcceptChildren(&count);
    EXPECT_EQ(count.GetCount(), 4) << "each rule once";
}

TEST_F(ValueRuleTreeTest, EachRuleClassIsMadeFromItsOwnElementOnly)
{
    // There is no TypeOf attribute here, so the element name alone decides which class accepts the
    // data.
    COleDataObject search =
        Offering(CF_UNICODETEXT, Utf16Bytes(L"<Root><Suchtext><Suchtext_>S</Suchtext_></Suchtext></Root>"));
    // The new rule has the field as its parent but is not entered in the field's list. The caller
    // owns it, hence the unique_ptr.
    std::unique_ptr<CSuchtext> pSearch(CSuchtext::CreateSuchtextFromDataObject(&search, m_pField));
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->GetSuchtext(), CString(L"S"));
    EXPECT_EQ(pSearch->GetParent(), m_pField);
    EXPECT_EQ(CNummernkreis::CreateNummernkreisFromDataObject(&search, m_pField), nullptr);
    EXPECT_EQ(CVorzeichen::CreateVorzeichenFromDataObject(&search, m_pField), nullptr);
    // The base class does not accept an element of a derived class, so a search text can't come
    // back as a bare record.
    EXPECT_EQ(CImportfelderganzung::CreateImportfelderganzungFromDataObject(&search, m_pField), nullptr);
    COleDataObject bare = Offering(CF_UNICODETEXT, Utf16Bytes(L"<Root><Importfelderganzung /></Root>"));
    std::unique_ptr<CImportfelderganzung> pBare(
        CImportfelderganzung::CreateImportfelderganzungFromDataObject(&bare, m_pField));
    ASSERT_NE(pBare, nullptr);
    EXPECT_FALSE(pBare->IsKindOf(RUNTIME_CLASS(CImportValueRule)));
}

TEST_F(ValueRuleTreeTest, TheFieldShowsItsRulesThenItsExtraColumnsAndTheBareRecordNot)
{
    // Added before the rules on purpose: the tree still shows extra columns after the rules, so
    // the order of the items does not follow the order of creation.
    AddExtraColumn(*m_pField, NewExtraColumn(1, L""));
    AddRule<CSuchtext>(L"s");
    auto* pBare = new CImportfelderganzung; // the field's
    AddChild(*m_pField, L"Importfeldergänzung", pBare);
    AddRule<CVorzeichen>(L"v");
    CFakeTreeControl tree;
    m_pField->InsertIntoTree(&tree, nullptr, 1);
    // The list holds "s", the bare record and "v" at 0, 1 and 2. The predecessor is used to place
    // a tree item, so the search from 2 must skip 1 and stop at 0.
    EXPECT_EQ(m_pField->GetVisiblePredecessor(RuleAt(2)), RuleAt(0))
        << "the bare record has no item to follow";
    ASSERT_EQ(tree.Root().children.size(), 1U);
    std::vector<std::string> items;
    // The only root item is the field, and its children are compared by text and image. Three
    // items for four records show that the bare one was left out.
    for (const auto& pItem : tree.Root().children.front()->children)
        items.push_back(ToUTF8(pItem->text) + " " + std::to_string(pItem->image));
    EXPECT_EQ(items,
              (std::vector<std::string>{"s " + std::to_string(ApplicationImageIndex(10429)),
                                        "v " + std::to_string(ApplicationImageIndex(10426)),
                                        "Zusatzspalte " + std::to_string(ApplicationImageIndex(1094))}));
}

TEST_F(ValueRuleTreeTest, TheXmlExportListsEachRulesProperties)
{
    CNummernkreis* pNumbers = AddRule<CNummernkreis>(L"n");
    CSuchtext* pSearch = AddRule<CSuchtext>(L"s");
    CVorzeichen* pSign = AddRule<CVorzeichen>(L"v");
    auto* pBare = new CImportfelderganzung; // the field's
    AddChild(*m_pField, L"Importfeldergänzung", pBare);
    // The id is read from the record, so the expected lists hold whatever id it has.
    const auto id = [](CTreeEntry* pRecord)
    { return "DataNoteId=" + ToUTF8(pRecord->GetFieldText(L"DataNoteId")); };
    // The whole list is compared, so order counts as well as content. The column appears under
    // "Spaltenname in Textdatei", and the range limits are not among the lines. The flags show
    // what a new rule starts with: the number is taken, the value is not.
    EXPECT_EQ(CRecordProcessingStandIn().SendXmlExport(*pNumbers),
              (std::vector<std::string>{
                  "Begin Nummernkreis", "Bezeichnung=n", "Spaltenname in Textdatei=", "Nummer übernehmen=Ja",
                  "Text übernehmen=Nein", "Wert=", "Alternativtext=", id(pNumbers), "End Nummernkreis"}));
    EXPECT_EQ(CRecordProcessingStandIn().SendXmlExport(*pSearch),
              (std::vector<std::string>{
                  "Begin Suchtext", "Bezeichnung=s",
                  "Spaltenname in Textdatei=", "Suchtext_=", "gesuchten Text übernehmen=Ja",
                  "anderen Text übernehmen=Nein", "Wert=", "Alternativtext=", id(pSearch), "End Suchtext"}));
    // The names with a trailing blank stand with the text for positive amounts, those without it
    // with the text for negative ones. Trimming them would make two pairs of equal names.
    EXPECT_EQ(CRecordProcessingStandIn().SendXmlExport(*pSign),
              (std::vector<std::string>{"Begin Vorzeichen", "Bezeichnung=v",
                                        "Spaltenname in Textdatei=", "fester Wert =Nein",
                                        "Groesserwert=", "Betrag =Ja", "fester Wert=Nein",
                                        "Kleinerwert=", "Betrag=Ja", id(pSign), "End Vorzeichen"}));
    // The base class exports nothing but its id, not even a designation.
    EXPECT_EQ(CRecordProcessingStandIn().SendXmlExport(*pBare),
              (std::vector<std::string>{"Begin Importfelderganzung", id(pBare), "End Importfelderganzung"}));
}

TEST_F(ValueRuleTreeTest, TheRuleClassesAreKnownByTheirTypeNames)
{
    // A row without a form stands for the bare base class. The checks below also use the missing
    // form to tell it from the three real rules.
    const struct
    {
        const wchar_t* typeName;
        CRuntimeClass* pClass;
        UINT image;
        const wchar_t* helpPage;
        const char* form;
    } cases[] = {
        {L"Nummernkreis", RUNTIME_CLASS(CNummernkreis), 10428, L"FormCNummernkreis.htm",
         "CNummernkreis_Dialog"},
        {L"Suchtext", RUNTIME_CLASS(CSuchtext), 10429, L"FormCSuchtext.htm", "CSuchtext_Dialog"},
        {L"Vorzeichen", RUNTIME_CLASS(CVorzeichen), 10426, L"FormCVorzeichen.htm", "CVorzeichen_Dialog"},
        {L"Importfelderganzung", RUNTIME_CLASS(CImportfelderganzung), 1094, L".htm", nullptr},
    };
    CNummernkreis numbers;
    CZusatzspalte extra;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.typeName));
        // The factory makes the object from the type name alone and the test owns it. An unknown
        // class here would mean that stored records of that type can't be made by name.
        std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(c.typeName));
        ASSERT_NE(pObject, nullptr);
        EXPECT_TRUE(pObject->IsKindOf(c.pClass));
        EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CImportfelderganzung)));
        auto* pRecord = static_cast<CTreeEntry*>(pObject.get());
        EXPECT_EQ(pRecord->GetTypeName(), CString(c.typeName));
        EXPECT_EQ(pRecord->GetImageIndex(), ApplicationImageIndex(c.image));
        EXPECT_EQ(pRecord->GetHelpPage(), CString(c.helpPage));
        if (c.form != nullptr)
        {
            ASSERT_NE(pRecord->GetFormViewClass(), nullptr);
            EXPECT_EQ(std::string(pRecord->GetFormViewClass()->m_lpszClassName), c.form);
        }
        else
        {
            EXPECT_EQ(pRecord->GetFormViewClass(), nullptr);
        }
        // Registering a name again gives the same number, so the test can ask for "Suchtext_xml"
        // itself and compare.
        EXPECT_EQ(pRecord->GetClipboardFormat(), RegisterClipboardFormatW(CString(c.typeName) + L"_xml"));
        // The versionable flag shares this value with the schema number and must be masked out
        // before the comparison with 1.
        EXPECT_EQ(pRecord->GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA, 1U);
        // A rule accepts another rule, which on a drop is placed behind it in the field's list and
        // not inside it. The bare record accepts none, and an extra column is refused by all four.
        EXPECT_EQ(pRecord->CanContain(&numbers), c.form != nullptr ? 1 : 0);
        EXPECT_EQ(pRecord->CanContain(&extra), 0);
    }
    EXPECT_EQ(m_pField->CanContain(&numbers), 1);
}
} // namespace
