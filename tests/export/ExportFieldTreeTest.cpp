// The export definition and the export field in the project tree: their fields by name,
// images and double click, commands and menus and those of the field's children, the
// children's order, copies and drops, the definition's request for fields once it is
// inserted, and the class facts of the export records.
#include "ExportTestSupport.h"
#include "support/record_processing/EnabledCommands.h"

#include "../platform/MemoryOleClipboard.h"
#include "../support/core/OfferedData.h"

#include "export/Export.h"
#include "model/ObjectFactory.h"
#include "model/TreeInsertScope.h"
#include "model/XmlChildReaders.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "shell/ApplicationImageIndexes.h"
#include "shell/SharedContextMenus.h"

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The ids and texts of the menu's popup, in order.
std::vector<std::string> Items(CMenu* pMenu)
{
    std::vector<std::string> items;
    // Only the first popup is read. A missing menu or popup gives an empty result instead of a
    // failure.
    CMenu* pPopup = pMenu != nullptr ? pMenu->GetSubMenu(0) : nullptr;
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
    {
        CString text;
        // The text is looked up by command id. A separator has id 0 and no text and therefore
        // appears as "0 ", with the blank at the end.
        pPopup->GetMenuString(pPopup->GetMenuItemID(i), text, MF_BYCOMMAND);
        items.push_back(std::to_string(pPopup->GetMenuItemID(i)) + " " + ToUTF8(text));
    }
    return items;
}

// Really runs the commands on the record, so their effects, such as new children, remain for the
// checks that follow. A command counts only when OnCommand returns 1. This differs from
// EnabledCommands: a field enables 13100 but does not execute it.
std::vector<UINT> ExecutedCommands(CTreeEntry& record, std::initializer_list<UINT> tried)
{
    std::vector<UINT> ids;
    for (UINT id : tried)
        if (record.OnCommand(id) == 1)
            ids.push_back(id);
    return ids;
}

using ExportFieldTreeTest = ExportProjectTest;

TEST_F(ExportFieldTreeTest, FieldsByNameLeaveTheLimitOutOfTheList)
{
    // The field is not attached to a project, so the test owns it.
    std::unique_ptr<CExport_Feld> pField(NewField(L"Name"));
    pField->SetAnzahlZeichen(12);
    CStringArray names;
    pField->GetFieldNames(names);
    std::vector<std::string> listed;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        listed.push_back(ToUTF8(names[i]));
    // "Anzahl Zeichen" is missing from the list of names, but it can still be read, used as a
    // placeholder and set by name, as the checks below show.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"Feldname", "Exportname", "exportieren", "Zeichenanzahl begrenzen",
                                        "Exportinhalt vorgeben", "Exporttext", "DataNoteId"}));
    EXPECT_EQ(pField->GetFieldText(L"Anzahl Zeichen"), CString(L"12"));
    EXPECT_EQ(pField->GetFieldText(L"exportieren"), CString(L"Ja"));
    // The "Key" name gives the same text as the plain one, but it is for reading only: the attempt
    // to set it below returns 0 and changes nothing.
    EXPECT_EQ(pField->GetFieldText(L"Key Feldname"), CString(L"Name"));
    EXPECT_EQ(pField->GetFieldText(L"StoreVersion_Export_Feld"), CString());

    // Being readable by name does not make a field a placeholder: "[exportieren]" stays in the
    // text although GetFieldText gives "Ja" for it.
    CString text = L"[Feldname]:[Anzahl Zeichen]:[exportieren]";
    pField->ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Name:12:[exportieren]"));

    // The number is taken from the leading digits, so "7x" is accepted and gives 7.
    EXPECT_EQ(pField->SetFieldText(L"Anzahl Zeichen", L"7x"), 1);
    EXPECT_EQ(pField->GetAnzahlZeichen(), 7);
    // The word for no is also understood in small letters, while reading the field gives "Ja" with
    // a capital.
    EXPECT_EQ(pField->SetFieldText(L"exportieren", L"nein"), 1);
    EXPECT_EQ(pField->GetExportieren(), 0);
    EXPECT_EQ(pField->SetFieldText(L"Key Feldname", L"x"), 0);
    EXPECT_EQ(pField->GetFeldname(), CString(L"Name"));
}

TEST_F(ExportFieldTreeTest, TheXmlExportRequestCarriesNoPairForTheLimit)
{
    std::unique_ptr<CExport_Feld> pField(NewField(L"Name"));
    // The rule is added before the condition, yet the export lists the condition first. The kind
    // of child decides the order, not the time it was added.
    AddChild(*pField, L"Export Textaustausch", NewRule(L"a", L"b"));
    AddChild(*pField, L"Bedingung", NewCondition(L"<", L"5"));
    // Empty values are written as well, as in "Exportname=", and each child's pairs stand between
    // its own Begin and End, inside those of the field.
    EXPECT_EQ(CRecordProcessingStandIn().SendXmlExport(*pField),
              (std::vector<std::string>{"Begin Export_Feld", "Feldname=Name", "Exportname=", "exportieren=Ja",
                                        "Zeichenanzahl begrenzen=Nein", "Exportinhalt vorgeben=Nein",
                                        "Exporttext=", "DataNoteId=-", "Begin Bedingung", "Beziehung=<",
                                        "Wert=5", "DataNoteId=-", "End Bedingung",
                                        "Begin Export_Textaustausch", "suchen_nach=a", "ersetzen_mit=b",
                                        "DataNoteId=-", "End Export_Textaustausch", "End Export_Feld"}));
}

TEST_F(ExportFieldTreeTest, ADoubleClickSwitchesExportierenAndMarksTheProjectChanged)
{
    CExport_Feld* pField = AddField(L"Name");
    EXPECT_EQ(pField->GetImageIndex(), ApplicationImageIndex(1104));
    // The check above ties the image to its resource id, this one to its place in the image list;
    // a shifted list would pass the first and fail here.
    EXPECT_EQ(pField->GetImageIndex(), 6);
    // Adding the field may already have sent hints, and the count below has to cover the switch
    // alone.
    m_View.hints.clear();

    pField->ToggleMark();
    EXPECT_EQ(pField->GetExportieren(), 0);
    EXPECT_EQ(pField->GetImageIndex(), 5);
    // One switch sends one hint, and it names the field itself, so the view can refresh that one
    // item.
    ASSERT_EQ(m_View.hints.size(), 1U);
    EXPECT_EQ(m_View.hints[0].hint, 1);
    EXPECT_EQ(m_View.hints[0].entry, pField);
    EXPECT_TRUE(m_Project.IsModified()) << "else the switch is lost without a save prompt";

    // The second switch restores the first state: exportieren goes from 1 to 0 and back to 1, the
    // image from 6 to 5 and back to 6.
    pField->ToggleMark();
    EXPECT_EQ(pField->GetExportieren(), 1);
    EXPECT_EQ(pField->GetImageIndex(), 6);
    EXPECT_EQ(pField->GetExpandOnDoubleClick(), 0) << "the item stays as it is";
}

TEST_F(ExportFieldTreeTest, NewChildrenGoToTheFrontOfTheirListsAndConditionsComeFirst)
{
    CExport_Feld* pField = AddField(L"Name");
    ASSERT_EQ(pField->OnCommand(ID_EXPORT_FELD_NEUE_BEDINGUNG), 1);
    // The new condition has to be fetched before the next command runs, because that command puts
    // its own condition at index 0 and moves this one to index 1.
    auto* pFirstCondition = DYNAMIC_DOWNCAST(CBedingung, pField->GetBedingungen()->GetAt(0));
    ASSERT_EQ(pField->OnCommand(ID_EXPORT_FELD_NEUE_BEDINGUNG), 1);
    auto* pSecondCondition = DYNAMIC_DOWNCAST(CBedingung, pField->GetBedingungen()->GetAt(0));
    ASSERT_EQ(pField->OnCommand(ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH), 1);
    ASSERT_EQ(pField->OnCommand(ID_EXPORT_FELD_NEU_TEXTAUSTAUSCH), 1);
    ASSERT_NE(pFirstCondition, nullptr);
    ASSERT_NE(pSecondCondition, nullptr);
    EXPECT_NE(pFirstCondition, pSecondCondition);
    EXPECT_EQ(pField->GetBedingungen()->GetAt(1), pFirstCondition) << "the newer one goes in front";
    // Two commands have to give two rules; the visible order checked below needs both.
    ASSERT_EQ(pField->GetTextaustausch()->GetSize(), 2);
    EXPECT_EQ(pSecondCondition->GetBeziehung(), CString(L"=")) << "with the defaults";
    EXPECT_TRUE(m_Project.IsModified());

    auto* pFirstRule = DYNAMIC_DOWNCAST(CTreeEntry, pField->GetTextaustausch()->GetAt(0));
    auto* pSecondRule = DYNAMIC_DOWNCAST(CTreeEntry, pField->GetTextaustausch()->GetAt(1));
    // The children are shown as one sequence: second condition, first condition, first rule,
    // second rule. The predecessor of the first rule therefore comes from the other list, and the
    // very first child has none.
    EXPECT_EQ(pField->GetVisiblePredecessor(pFirstRule), pFirstCondition) << "the last condition";
    EXPECT_EQ(pField->GetVisiblePredecessor(pSecondRule), pFirstRule);
    EXPECT_EQ(pField->GetVisiblePredecessor(pSecondCondition), nullptr);
    CExport_Textaustausch stranger;
    // A record that is in neither list is treated as if it stood behind the last child, so its
    // predecessor is the last rule.
    EXPECT_EQ(pField->GetVisiblePredecessor(&stranger), pSecondRule);
}

TEST_F(ExportFieldTreeTest, CopiesOfChildrenGoFirstIntoTheirLists)
{
    CExport_Feld* pField = AddField(L"Name");
    // An older condition has to be there already, since in an empty list the front and the end are
    // the same place.
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"alt"));
    std::unique_ptr<CBedingung> pCondition(NewCondition(L"<", L"neu"));
    // The field takes a copy and the original stays with the test, so each of the two has its own
    // owner.
    auto* pCopy = DYNAMIC_DOWNCAST(CBedingung, pField->AddCopyOf(pCondition.get()));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pField->GetBedingungen()->GetAt(0), pCopy);
    EXPECT_EQ(pCopy->GetWert(), CString(L"neu"));

    std::unique_ptr<CExport_Textaustausch> pRule(NewRule(L"a", L"b"));
    auto* pRuleCopy = DYNAMIC_DOWNCAST(CExport_Textaustausch, pField->AddCopyOf(pRule.get()));
    ASSERT_NE(pRuleCopy, nullptr);
    EXPECT_EQ(pField->GetTextaustausch()->GetAt(0), pRuleCopy);

    std::unique_ptr<CExport_Feld> pOther(NewField(L"Anderes"));
    // A field does not take another field as a child, even though CanContain answers 1 for it; a
    // dropped field goes beside it, as the next test shows.
    EXPECT_EQ(pField->AddCopyOf(pOther.get()), nullptr);
    EXPECT_EQ(pField->AddCopyOf(nullptr), nullptr);
}

TEST_F(ExportFieldTreeTest, ADropPutsAFieldBehindAndChildrenInFront)
{
    CExport_Feld* pField = AddField(L"Erstes");
    // With a field behind the target, "directly behind" and "at the end" are different places: the
    // dropped field has to land at index 1, between the two.
    AddField(L"Letztes");
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"alt"));
    AddChild(*pField, L"Export Textaustausch", NewRule(L"alt", L""));

    COleDataObject fieldData = Offering(
        g_cfExport_Feld,
        Utf16Bytes(
            L"<Root><Export_Feld TypeOf=\"Export_Feld\"><Feldname>Neu</Feldname></Export_Feld></Root>"));
    // Asking alone inserts nothing; the paste that follows does the work with the same data.
    EXPECT_EQ(pField->CanPaste(&fieldData, 0), 1);
    ASSERT_EQ(pField->PasteFromDataObject(&fieldData, 0, nullptr), 1);
    // The dropped field becomes a neighbour of the target in the container's list and not its
    // child.
    auto* pDropped = DYNAMIC_DOWNCAST(CExport_Feld, m_pContainer->m_pRecords->GetAt(1));
    ASSERT_NE(pDropped, nullptr);
    EXPECT_EQ(pDropped->GetFeldname(), CString(L"Neu"));

    COleDataObject conditionData =
        Offering(g_cfBedingung,
                 Utf16Bytes(L"<Root><Bedingung TypeOf=\"Bedingung\"><Wert>neu</Wert></Bedingung></Root>"));
    // A condition becomes a child of the target and goes in front of "alt", so it is found at
    // index 0.
    ASSERT_EQ(pField->PasteFromDataObject(&conditionData, 0, nullptr), 1);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBedingung, pField->GetBedingungen()->GetAt(0))->GetWert(), CString(L"neu"));

    COleDataObject ruleData = Offering(
        g_cfExport_Textaustausch,
        Utf16Bytes(
            L"<Root><Export_Textaustausch><suchen_nach>neu</suchen_nach></Export_Textaustausch></Root>"));
    // This text has no TypeOf attribute, and the rule is read all the same.
    ASSERT_EQ(pField->PasteFromDataObject(&ruleData, 0, nullptr), 1);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CExport_Textaustausch, pField->GetTextaustausch()->GetAt(0))->GetSuchenNach(),
              CString(L"neu"));

    // The format is right but the content is not XML. Both the paste and the question before it
    // answer 0, so CanPaste looks at the content too and not only at the format offered.
    COleDataObject nothing = Offering(g_cfBedingung, Utf16Bytes(L"kein XML"));
    EXPECT_EQ(pField->PasteFromDataObject(&nothing, 0, nullptr), 0);
    EXPECT_EQ(pField->CanPaste(&nothing, 0), 0);
}

TEST_F(ExportFieldTreeTest, ConditionsAndRulesAreDroppedBehindThemselves)
{
    CExport_Feld* pField = AddField(L"Name");
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"1"));
    AddChild(*pField, L"Bedingung", NewCondition(L"=", L"2"));
    // The target is taken by its position in the list, so the test does not depend on which of the
    // two conditions AddChild put first.
    auto* pFirst = DYNAMIC_DOWNCAST(CBedingung, pField->GetBedingungen()->GetAt(0));
    COleDataObject conditionData =
        Offering(g_cfBedingung, Utf16Bytes(L"<Root><Bedingung><Wert>neu</Wert></Bedingung></Root>"));
    ASSERT_EQ(pFirst->PasteFromDataObject(&conditionData, 0, nullptr), 1);
    // Dropped on a condition, the new one goes behind it to index 1. Dropped on the field, it
    // would go to index 0, as in the test before.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBedingung, pField->GetBedingungen()->GetAt(1))->GetWert(), CString(L"neu"));

    AddChild(*pField, L"Export Textaustausch", NewRule(L"a", L"b"));
    auto* pRule = DYNAMIC_DOWNCAST(CExport_Textaustausch, pField->GetTextaustausch()->GetAt(0));
    COleDataObject ruleData = Offering(
        g_cfExport_Textaustausch, Utf16Bytes(L"<Root><Export_Textaustausch><suchen_nach>neu</suchen_nach>"
                                             L"</Export_Textaustausch></Root>"));
    ASSERT_EQ(pRule->PasteFromDataObject(&ruleData, 0, nullptr), 1);
    // The list held one rule, so the place behind it is index 1 of now two.
    ASSERT_EQ(pField->GetTextaustausch()->GetSize(), 2);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CExport_Textaustausch, pField->GetTextaustausch()->GetAt(1))->GetSuchenNach(),
              CString(L"neu"));
}

TEST_F(ExportFieldTreeTest, EachClassHasItsCommandsAndMenu)
{
    CExport_Feld* pField = AddField(L"Name");
    CBedingung* pCondition = NewCondition(L"=", L"");
    // The pointers stay usable after the children are attached, because AddChild puts in these
    // objects themselves and not copies.
    AddChild(*pField, L"Bedingung", pCondition);
    CExport_Textaustausch* pRule = NewRule(L"", L"");
    AddChild(*pField, L"Export Textaustausch", pRule);

    // The three lists show where the classes differ: a field offers no copying (2001), and of its
    // two kinds of children only the rule offers pasting (2003).
    EXPECT_EQ(EnabledCommands(*pField), (std::vector<UINT>{2000, 13000, 13002, 13003, 13100, 13102, 13103,
                                                           13200, 13202, 13203, 13300, 13302, 13303}));
    EXPECT_EQ(EnabledCommands(*pCondition), (std::vector<UINT>{2000, 2001, 13002, 13102, 13202, 13302}));
    EXPECT_EQ(EnabledCommands(*pRule), (std::vector<UINT>{2000, 2001, 2003, 13002, 13102, 13202, 13302}));

    // Several of these ids, such as 13100, 13102 and 13302, are enabled for the field, but only
    // 13000 is carried out. Enabling and executing are separate answers and are checked apart.
    const std::initializer_list<UINT> tried = {2001, 2003, 13000, 13001, 13100, 13102, 13302, 13004};
    EXPECT_EQ(ExecutedCommands(*pField, tried), (std::vector<UINT>{13000}));
    EXPECT_EQ(ExecutedCommands(*pCondition, {2003, 13002, 13102}), (std::vector<UINT>{13002}));
    EXPECT_EQ(ExecutedCommands(*pRule, {13002, 13003, 13102}), (std::vector<UINT>{13002}));

    // The menus are read after the commands above have run, so a command that changed the entries
    // would be noticed here.
    EXPECT_EQ(Items(pField->GetContextMenu()),
              (std::vector<std::string>{"2000 &Löschen", "13002 neue Bedingung",
                                        "13003 Neu: 'Export Textaustausch'"}));
    EXPECT_EQ(Items(pCondition->GetContextMenu()),
              (std::vector<std::string>{"2001 &Kopieren", "2000 &Löschen"}));
    EXPECT_EQ(Items(pRule->GetContextMenu()),
              (std::vector<std::string>{"2001 &Kopieren", "2000 &Löschen", "2003 &Einfügen"}));
    // The casts give the three pointers one common type, which the braced list needs before the
    // loop can run over it.
    for (CTreeEntry* pRecord : {static_cast<CTreeEntry*>(pField), static_cast<CTreeEntry*>(pCondition),
                                static_cast<CTreeEntry*>(pRule)})
    {
        CMenu* pPopup = pRecord->GetContextMenu()->GetSubMenu(0);
        // The state is taken from the menu as the record hands it out, before any command update;
        // an entry that is gray from the start would fail here.
        for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
            EXPECT_EQ(pPopup->GetMenuState(pPopup->GetMenuItemID(i), MF_BYCOMMAND) & MF_GRAYED, 0U)
                << ToUTF8(pRecord->GetTypeName()) << " " << pPopup->GetMenuItemID(i);
    }
}

TEST_F(ExportFieldTreeTest, TheClassesAreKnownByTheirTypeNames)
{
    const struct
    {
        const wchar_t* typeName;
        CRuntimeClass* pClass;
        int image;
        const wchar_t* helpPage;
    } cases[] = {
        {L"Export_Feld", RUNTIME_CLASS(CExport_Feld), 6, L"FormCExport_Feld.htm"},
        {L"Bedingung", RUNTIME_CLASS(CBedingung), 1, L"FormCBedingung.htm"},
        {L"Export_Textaustausch", RUNTIME_CLASS(CExport_Textaustausch), 49, L"FormCExport_Textaustausch.htm"},
    };
    for (const auto& c : cases)
    {
        // The factory returns a new object that belongs to the caller, and the pointer deletes it
        // at the end of each turn.
        std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(c.typeName));
        ASSERT_NE(pObject, nullptr) << ToUTF8(c.typeName);
        EXPECT_TRUE(pObject->IsKindOf(c.pClass));
        auto* pRecord = static_cast<CTreeEntry*>(pObject.get());
        EXPECT_EQ(pRecord->GetTypeName(), CString(c.typeName));
        // A newly created field shows image 6, the one for exported fields, so a new field starts
        // out switched on.
        EXPECT_EQ(pRecord->GetImageIndex(), c.image);
        EXPECT_EQ(pRecord->GetHelpPage(), CString(c.helpPage));
        // MFC keeps the versionable flag in the same number as the schema, so the flag has to be
        // masked out before comparing with 1.
        EXPECT_EQ(pRecord->GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA, 1U);
    }
    CExport_Feld field;
    CBedingung condition;
    CExport_Textaustausch rule;
    // A field accepts itself because another field may be dropped on it and then goes behind it. A
    // rule accepts a rule for the same reason, but a condition and a rule do not accept each
    // other.
    EXPECT_EQ(field.CanContain(&condition), 1);
    EXPECT_EQ(field.CanContain(&rule), 1);
    EXPECT_EQ(field.CanContain(&field), 1);
    EXPECT_EQ(condition.CanContain(&rule), 0);
    EXPECT_EQ(rule.CanContain(&condition), 0);
    EXPECT_EQ(rule.CanContain(&rule), 1);
}

TEST_F(ExportFieldTreeTest, TheDefinitionsFieldsByNameAndItsKeyNames)
{
    CExport definition;
    definition.SetDateiname(L"out.txt");
    definition.SetProgramm(L"prog a");
    definition.SetWarten(2);
    CStringArray names;
    definition.GetFieldNames(names);
    std::vector<std::string> listed;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        listed.push_back(ToUTF8(names[i]));
    // The "Key" names and the layout number are not in this list, although the "Key" names can be
    // read below.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "Dateiname", "Trennzeichen", "Kopfzeile erstellen",
                          "bei jedem Speichern des Projektes exportieren", "Textfelder mit Anführungsstrichen",
                          "Programm nach Export starten", "Programm", "Warten nach Programmausführung", "Extra1",
                          "Extra2", "Extra3", "DataNoteId"}));
    EXPECT_EQ(definition.GetFieldText(L"Key Programm"), CString(L"prog a"));
    EXPECT_EQ(definition.GetFieldText(L"Key Dateiname"), CString(L"out.txt"));
    // No separator was set, so this is the default of a new definition.
    EXPECT_EQ(definition.GetFieldText(L"Key Trennzeichen"), CString(L"Semikolon"));
    // The number 2 set above reads as "Ja", so the text does not give the stored number back.
    EXPECT_EQ(definition.GetFieldText(L"Warten nach Programmausführung"), CString(L"Ja"));
    EXPECT_EQ(definition.GetFieldText(L"Extra2"), CString(L"Nein"));
    EXPECT_EQ(definition.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(definition.GetFieldText(L"programm"), CString()) << "names compare exactly";
    // These names can be read but not set. The two values are compared again afterwards, because
    // the answer 0 alone would not show that nothing was changed.
    for (const wchar_t* name : {L"Key Programm", L"Key Dateiname", L"Key Trennzeichen", L"DataNoteId"})
        EXPECT_EQ(definition.SetFieldText(name, L"neu"), 0) << ToUTF8(name);
    EXPECT_EQ(definition.GetProgramm(), CString(L"prog a"));
    EXPECT_EQ(definition.GetDateiname(), CString(L"out.txt"));
    // The same value can be set under its plain name, so only the "Key" form is locked.
    EXPECT_EQ(definition.SetFieldText(L"Programm", L"neu"), 1);
    EXPECT_EQ(definition.GetProgramm(), CString(L"neu"));
}

TEST_F(ExportFieldTreeTest, TheDefinitionsCommandsMenuNameAndImage)
{
    auto* pDefinition = m_pContainer->Add(new CExport);
    pDefinition->SetDocument(&m_Project);
    EXPECT_EQ(EnabledCommands(*pDefinition),
              (std::vector<UINT>{2000, 2001, 2003, 13003, 13004, 13005, 13006, 13103, 13104, 13203, 13204, 13303,
                                 13304}));
    // 13103 is enabled for the definition but not carried out, so being on the first list does not
    // imply being on this one.
    EXPECT_EQ(ExecutedCommands(*pDefinition, {2002, 13002, 13003, 13005, 13007, 13103}),
              (std::vector<UINT>{13003, 13005}));
    // The two "0 " entries are the separators between the groups of the menu.
    const std::vector<std::string> menu{"2000 &Löschen",          "2001 &Kopieren", "2003 &Einfügen", "0 ",
                                        "13004 neues &Exportfeld", "0 ",             "13006 &Exportieren"};
    EXPECT_EQ(Items(pDefinition->GetContextMenu()), menu);
    EXPECT_EQ(Items(GetSharedContextMenu(10106)), menu);
    // Both calls have to return the same object and not just equal entries: a change made to this
    // menu would show for each definition that uses it.
    EXPECT_EQ(pDefinition->GetContextMenu(), GetSharedContextMenu(10106)) << "one shared menu";

    // The prefix and its blank stay when there is no file name yet.
    EXPECT_EQ(pDefinition->GetDisplayName(), CString(L"Export: "));
    pDefinition->SetDateiname(L"/tmp/out.txt");
    EXPECT_EQ(pDefinition->GetDisplayName(), CString(L"Export: /tmp/out.txt"));
    EXPECT_EQ(pDefinition->GetImageIndex(), ApplicationImageIndex(1107));
    EXPECT_EQ(pDefinition->GetImageIndex(), 7);
    EXPECT_EQ(pDefinition->GetHelpPage(), CString(L"FormCExport.htm"));

    std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(L"Export"));
    ASSERT_NE(pObject, nullptr);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CExport)));
    // The class schema is 1 although the definition has eight layouts. The layout number is part
    // of the stored data and is separate from the MFC schema.
    EXPECT_EQ(pObject->GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA, 1U);
}

// A holder whose one child list goes through the archive as project records do.
class CArchivedList : public CTreeEntry
{
public:
    // The array holds plain pointers and does not delete what they point to, so the entries have
    // to go first and the array object after them.
    ~CArchivedList() override
    {
        DeleteChildEntries(m_pList);
        delete m_pList;
    }
    // Stores nothing but the list, not even the base class's data, so the image is exactly one
    // child list. Both directions pass the same last argument.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            WriteChildArray(ar, m_pList, 1);
        else
            ReadChildArray(ar, m_pList, 1);
    }
    // Starts as null. AttachAsChild creates the list when a child is added, and reading creates it
    // when the list comes from an archive.
    CObArray* m_pList = nullptr;
};

class ExportDefinitionInsertTest : public ExportProjectTest
{
protected:
    ExportDefinitionInsertTest()
    {
        // The existing definition gets its field before a test begins, and the log of requests is
        // cleared last, so what the setup itself caused is not counted.
        m_pExisting = m_pContainer->Add(new CExport);
        AddFieldTo(*m_pExisting, L"vorhanden");
        m_pContainer->upwardRequests.clear();
    }
    static void AddFieldTo(CExport& definition, const CString& name)
    {
        CObArray* pList = definition.GetChildArrayByTypeName(L"Export-Feld");
        // The list takes over the new field, so the caller has nothing to delete.
        CTreeEntry::AttachAsChild(NewField(name), pList, &definition, 0);
    }
    // The requests for fields that reached the component.
    size_t FieldRequests() const
    {
        size_t count = 0;
        // The log holds the type numbers of the requests that were sent upwards. Only the one that
        // asks for fields is counted, so other requests do not disturb the tests.
        for (int type : m_pContainer->upwardRequests)
            count += type == CExport_AddExportfield::ClassTypeNumber() ? 1 : 0;
        return count;
    }
    CExport* DefinitionAt(INT_PTR index) const
    {
        // Gives null when the record at this place is not a definition. The index has to lie
        // inside the list.
        return DYNAMIC_DOWNCAST(CExport, m_pContainer->m_pRecords->GetAt(index));
    }
    static CString DefinitionXml(bool withField)
    {
        // The first operand has to be a CString, because two plain literals cannot be joined with
        // a plus sign.
        return CString(L"<Root><Export TypeOf=\"Export\"><Dateiname>neu.txt</Dateiname>") +
               (withField ? L"<Export_Feld TypeOf=\"Export_Feld\"><Feldname>F</Feldname></Export_Feld>" : L"") +
               L"</Export></Root>";
    }

    // The container's list holds this record, so the tests do not delete it.
    CExport* m_pExisting = nullptr;
};

TEST_F(ExportDefinitionInsertTest, APastedOrDroppedDefinitionWithoutFieldsAsksForThemOnce)
{
    // Unlinking leaves the record to the caller.
    const auto takeOutPasted = [this]
    {
        // Brings the container back to its single definition, so the next insert is again found at
        // index 1.
        auto* pPasted = DefinitionAt(1);
        pPasted->RemoveFromParent();
        delete pPasted;
    };
    // The case without fields comes first and has to ask once. With a field in the text there is
    // nothing to ask for, and the count has to stay 0.
    for (bool withField : {false, true})
    {
        SCOPED_TRACE(withField ? "with a field" : "without fields");
        m_pContainer->upwardRequests.clear();
        CMemoryOleClipboard clipboard;
        auto source = std::make_unique<COleDataSource>();
        source->CacheGlobalData(g_cfExport, Utf16Bytes(DefinitionXml(withField)));
        clipboard.SetDataSource(std::move(source));
        // The command goes to the definition, but the pasted definition becomes its neighbour,
        // directly behind it in the container.
        ASSERT_EQ(m_pExisting->OnCommand(ID_DEFINITION_EINFUEGEN), 1);
        ASSERT_EQ(m_pContainer->m_pRecords->GetSize(), 2);
        ASSERT_NE(DefinitionAt(1), nullptr);
        EXPECT_EQ(DefinitionAt(1)->GetDateiname(), CString(L"neu.txt")) << "behind the definition";
        EXPECT_EQ(FieldRequests(), withField ? 0U : 1U) << "paste";
        takeOutPasted();

        // Cleared again between paste and drop; otherwise the request from the paste would make
        // the drop count 2.
        m_pContainer->upwardRequests.clear();
        COleDataObject data = Offering(g_cfExport, Utf16Bytes(DefinitionXml(withField)));
        ASSERT_EQ(m_pExisting->PasteFromDataObject(&data, 0, nullptr), 1);
        ASSERT_NE(DefinitionAt(1), nullptr);
        EXPECT_EQ(FieldRequests(), withField ? 0U : 1U) << "drop";
        takeOutPasted();
    }
}

TEST_F(ExportDefinitionInsertTest, ADefinitionReadAsAChildFromXmlAsksForFieldsOnce)
{
    for (bool withField : {false, true})
    {
        m_pContainer->upwardRequests.clear();
        TiXmlDocument document;
        document.Parse(ToUTF8(DefinitionXml(withField)).c_str());
        CObArray read;
        // The parent passed in is the container, while the new record goes into a list of the
        // test's own. The request therefore reaches the component through the parent even though
        // the container's list stays unchanged.
        ReadXmlChildEntries(document.RootElement(), L"Export", &read, &m_Project, m_pContainer);
        ASSERT_EQ(read.GetSize(), 1);
        EXPECT_EQ(FieldRequests(), withField ? 0U : 1U) << withField;
        // A plain CObArray does not delete its entries, so the test has to.
        delete read.GetAt(0);
    }
}

TEST_F(ExportDefinitionInsertTest, ANewDefinitionAsksForFieldsOnceAndItsAnswerIsKept)
{
    // These are the names the component answers with when it is asked for fields, so they have to
    // be set before the insert.
    m_StandIn.addedFieldNames = {L"Name", L"Ort"};
    {
        // The insert is complete when the scope object is destroyed. The inner block forces that
        // before the checks.
        CFactoryInsertScope scope(std::make_unique<CExport>(), m_pContainer, &m_pContainer->m_pRecords);
    }
    EXPECT_EQ(FieldRequests(), 1U);
    ASSERT_EQ(m_pContainer->m_pRecords->GetSize(), 2);
    // The test does not fix whether the new definition goes in front or behind: if the existing
    // one is at index 0 the new one is at 1, otherwise at 0.
    CExport* pNew = DefinitionAt(DefinitionAt(0) == m_pExisting ? 1 : 0);
    ASSERT_NE(pNew, nullptr);
    ASSERT_NE(pNew->GetFieldList(), nullptr);
    // Two names give exactly two fields, so the answer is neither dropped nor taken twice.
    ASSERT_EQ(pNew->GetFieldList()->GetSize(), 2);
    auto* pFirst = DYNAMIC_DOWNCAST(CExport_Feld, pNew->GetFieldList()->GetAt(0));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetFeldname(), CString(L"Name"));
}

TEST_F(ExportDefinitionInsertTest, ADefinitionReadFromAnArchiveAsksForNothing)
{
    CArchivedList written;
    // The stored definition has no fields, which is the case that does ask when it is pasted,
    // dropped or read from XML. The count of 0 below is therefore due to the archive.
    CTreeEntry::AttachAsChild(new CExport, written.m_pList, &written, 0);
    const Bytes image = Image(written);

    // The holder is part of the container's tree, so a request from the definition would have a
    // way up to the component and would be counted.
    auto* pRead = m_pContainer->Add(new CArchivedList);
    // Cleared after the holder was added and before reading, so only the reading is measured.
    m_pContainer->upwardRequests.clear();
    ReadInto(*pRead, image);
    ASSERT_NE(pRead->m_pList, nullptr);
    ASSERT_EQ(pRead->m_pList->GetSize(), 1);
    auto* pDefinition = DYNAMIC_DOWNCAST(CExport, pRead->m_pList->GetAt(0));
    ASSERT_NE(pDefinition, nullptr);
    EXPECT_EQ(pDefinition->GetParent(), pRead);
    EXPECT_EQ(FieldRequests(), 0U);
}

TEST_F(ExportDefinitionInsertTest, NewPastedDroppedAndCopiedFieldsGoFirst)
{
    m_pExisting->SetDocument(&m_Project);
    // Looks at the list anew on each call, because each of the steps below changes which field is
    // first.
    const auto firstName = [this]
    { return DYNAMIC_DOWNCAST(CExport_Feld, m_pExisting->GetFieldList()->GetAt(0))->GetFeldname(); };

    ASSERT_EQ(m_pExisting->OnCommand(ID_EXPORT_NEUES_EXPORTFELD), 1);
    // The field from the setup and the new one. The new one has no name yet, which tells it apart
    // from "vorhanden".
    ASSERT_EQ(m_pExisting->GetFieldList()->GetSize(), 2);
    EXPECT_EQ(firstName(), CString()) << "a new field with its defaults";

    const CString fieldXml = L"<Root><Export_Feld TypeOf=\"Export_Feld\"><Feldname>%s</Feldname></Export_Feld></Root>";
    CString pastedXml;
    pastedXml.Format(fieldXml, L"geklebt");
    CMemoryOleClipboard clipboard;
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(g_cfExport_Feld, Utf16Bytes(pastedXml));
    clipboard.SetDataSource(std::move(source));
    // This is the command that puts a pasted definition beside this one. With a field on the
    // clipboard, the field goes into the definition's own list instead.
    ASSERT_EQ(m_pExisting->OnCommand(ID_DEFINITION_EINFUEGEN), 1);
    EXPECT_EQ(firstName(), CString(L"geklebt"));

    CString droppedXml;
    droppedXml.Format(fieldXml, L"gezogen");
    COleDataObject data = Offering(g_cfExport_Feld, Utf16Bytes(droppedXml));
    ASSERT_EQ(m_pExisting->PasteFromDataObject(&data, 0, nullptr), 1);
    EXPECT_EQ(firstName(), CString(L"gezogen"));

    // Only a copy is added, so the source stays with the test and is deleted by it.
    std::unique_ptr<CExport_Feld> pSource(NewField(L"kopiert"));
    ASSERT_NE(m_pExisting->AddCopyOf(pSource.get()), nullptr);
    EXPECT_EQ(firstName(), CString(L"kopiert"));
    CExport_Textaustausch rule;
    EXPECT_EQ(m_pExisting->AddCopyOf(&rule), nullptr) << "only fields are taken";

    // The sum of all steps: the existing field, the new, the pasted, the dropped and the copied
    // one. The refused rule adds nothing.
    EXPECT_EQ(m_pExisting->GetFieldList()->GetSize(), 5);
    EXPECT_EQ(m_pContainer->m_pRecords->GetSize(), 1) << "no definition was added";
}
} // namespace
