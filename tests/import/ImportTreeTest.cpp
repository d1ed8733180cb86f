// The import records in the project tree: their menus and commands, new, copied,
// pasted and dropped records and where they go, the definition's request for fields
// once it is inserted, the requests it sends up, the XML export and the class facts.
#include "ImportTestSupport.h"
#include "support/record_processing/EnabledCommands.h"

#include "../platform/MemoryOleClipboard.h"
#include "../support/core/OfferedData.h"

#include "foundation/text/stringtables/StringTable.h"
#include "import/ImportRequests.h"
#include "model/ObjectFactory.h"
#include "platform/CmdUI.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/RegisteredNames.h"
#include "shell/ApplicationImageIndexes.h"

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The ids and texts of the menu's popup, in order, each with a mark when it is grayed.
std::vector<std::string> Items(CMenu* pMenu)
{
    std::vector<std::string> items;
    // The commands stand in the first submenu. Without a menu or a popup the list stays empty,
    // which shows up as a plain mismatch in the test.
    CMenu* pPopup = pMenu != nullptr ? pMenu->GetSubMenu(0) : nullptr;
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
    {
        const UINT id = pPopup->GetMenuItemID(i);
        CString text;
        pPopup->GetMenuString(id, text, MF_BYCOMMAND);
        // A separator has the id 0 and no state or text of its own to ask for, so it is listed as
        // "0 ".
        const bool grayed = id != 0 && (pPopup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
        items.push_back(std::to_string(id) + " " + ToUTF8(text) + (grayed ? " (grayed)" : ""));
    }
    return items;
}

std::string Xml(CTreeEntry& record)
{
    // The record writes itself below a parent element, so it gets one here that is left out of the
    // result.
    TiXmlElement root("Root");
    record.SaveToXML(&root, record.GetTypeName());
    TiXmlPrinter printer;
    // Stream printing leaves out indents and line breaks, so two records with the same content
    // give the same string.
    printer.SetStreamPrinting();
    // SaveToXML must have added an element by now; without one the pointer here would be null.
    root.FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

COleDataObject FieldData(const CString& name)
{
    // The record stands directly below the first element, where the create functions look for it.
    // The name goes into the XML as it is, so it must not contain characters such as < or &.
    return Offering(g_cfImport_Feld, Utf16Bytes(L"<Root><Import_Feld TypeOf=\"Import_Feld\"><Importname>" +
                                                name + L"</Importname></Import_Feld></Root>"));
}

COleDataObject ExtraColumnData(const CString& prefix)
{
    // Built like FieldData, but under the format of the extra columns, so that a target has to
    // tell the two apart.
    return Offering(g_cfZusatzspalte, Utf16Bytes(L"<Root><Zusatzspalte TypeOf=\"Zusatzspalte\"><Prefix>" +
                                                 prefix + L"</Prefix></Zusatzspalte></Root>"));
}

// Puts definitions below the project's root, which keeps the type numbers of the requests that
// reach it, and reads children back by their place in the list. The test project and its views
// outlive the single steps of a test, so a test clears requests or hints before the step it wants
// to look at.
class ImportTreeTest : public ImportProjectTest
{
protected:
    // The root owns the definition from here on; the pointer returned is for looking at it. The
    // new definition goes behind those already there.
    CImport_aus_Textdatei* AddDefinition(const CString& fileName)
    {
        auto* pDefinition = new CImport_aus_Textdatei; // the root's
        pDefinition->SetDateiname(fileName);
        return Add(pDefinition);
    }
    // Counts since the last time upwardRequests was cleared, whichever record sent the request.
    size_t Requests(int typeNumber)
    {
        size_t count = 0;
        for (int type : m_Project.Root().upwardRequests)
            count += type == typeNumber ? 1 : 0;
        return count;
    }
    size_t FieldRequests() { return Requests(CImport_AddImportfield::ClassTypeNumber()); }
    CImport_aus_Textdatei* DefinitionAt(INT_PTR index)
    {
        // Gives null when the record there is of another class. The index itself must lie within
        // the list.
        return DYNAMIC_DOWNCAST(CImport_aus_Textdatei, Records()->GetAt(index));
    }
    static CImport_Feld* FieldAt(CImport_aus_Textdatei& definition, INT_PTR index)
    {
        return DYNAMIC_DOWNCAST(CImport_Feld, definition.GetImportFelder()->GetAt(index));
    }
    static CZusatzspalte* ExtraAt(CImport_Feld& field, INT_PTR index)
    {
        return DYNAMIC_DOWNCAST(CZusatzspalte, field.GetZusatzspalten()->GetAt(index));
    }
    // The last hint the views got and the record it names.
    std::pair<LPARAM, CTreeEntry*> LastHint() const
    {
        // With no hint at all the pair cannot equal an expected one, which names hint 5 and a
        // record.
        if (m_View.hints.empty())
            return {0, nullptr};
        return {m_View.hints.back().hint, m_View.hints.back().entry};
    }
};

TEST_F(ImportTreeTest, EachClassHasItsMenuAsTheSharedObjectWithEveryItemEnabled)
{
    // One record of each class, nested as in a real definition: definition, field, extra column.
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    CImport_Feld* pField = NewField(L"Name");
    AddField(*pDefinition, pField);
    CZusatzspalte* pExtra = NewExtraColumn(2, L"");
    AddExtraColumn(*pField, pExtra);

    // The ampersands in the texts mark the access keys and belong to the expected text. A grayed
    // item would carry its mark and fail the comparison.
    const struct
    {
        CTreeEntry* pRecord;
        UINT menuId;
        std::vector<std::string> items;
    } cases[] = {
        {pDefinition,
         10090,
         {"2000 &Löschen", "2001 &Kopieren", "2003 &Einfügen", "0 ", "13004 neues &Importfeld", "0 ",
          "13006 &Importieren"}},
        {pField,
         1685,
         {"2000 &Löschen", "13001 Neu: 'Nummernkreis'", "13002 Neu: 'Suchtext'", "13003 Neu: 'Vorzeichen'",
          "13004 Neu: 'Zusatzspalte'"}},
        {pExtra, 10436, {"2001 &Kopieren", "2000 &Löschen", "2003 &Einfügen"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.pRecord->GetTypeName()));
        CMenu* pMenu = c.pRecord->GetContextMenu();
        // Compares the pointers, not the contents: a record must hand out the shared menu and not
        // build one for itself.
        EXPECT_EQ(pMenu, GetSharedContextMenu(c.menuId)) << "one menu object per class";
        EXPECT_EQ(Items(pMenu), c.items);
    }
}

TEST_F(ImportTreeTest, EachClassEnablesAndTakesItsCommands)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    CImport_Feld* pField = NewField(L"Name");
    AddField(*pDefinition, pField);
    CZusatzspalte* pExtra = NewExtraColumn(2, L"");
    AddExtraColumn(*pField, pExtra);
    // The definition also enables 13003 and 13005, which its menu does not list.
    EXPECT_EQ(EnabledCommands(*pDefinition),
              (std::vector<UINT>{2000, 2001, 2003, 13003, 13004, 13005, 13006}));
    // The numbers overlap between the classes: 13004 makes an import field on a definition and an
    // extra column on a field. An id has a meaning only together with the record that receives it.
    EXPECT_EQ(EnabledCommands(*pField), (std::vector<UINT>{2000, 13001, 13002, 13003, 13004}));
    EXPECT_EQ(EnabledCommands(*pExtra), (std::vector<UINT>{2000, 2001, 2003}));
    // 0 means that the record does not know the command. 13002 belongs to the field's menu and
    // must not be taken here.
    for (const UINT id : {2002U, 13000U, 13002U, 13007U})
        EXPECT_EQ(pDefinition->OnCommand(id), 0) << id;
    // A field can be deleted but neither copied nor pasted by command, so 2001 and 2003 are
    // refused.
    for (const UINT id : {2001U, 2003U, 13000U, 13005U})
        EXPECT_EQ(pField->OnCommand(id), 0) << id;
    for (const UINT id : {13001U, 13004U})
        EXPECT_EQ(pExtra->OnCommand(id), 0) << id;
    // 1 says that the command was taken, not that something came of it: this root answers no
    // import request, and the import still returns 1.
    EXPECT_EQ(pDefinition->OnCommand(ID_IMPORT_NICHTS), 1);
    EXPECT_EQ(pDefinition->OnCommand(ID_IMPORT_IMPORTIEREN), 1);
}

TEST_F(ImportTreeTest, NewFieldsAndExtraColumnsGoFirstAndAreSelected)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    // A field already in the list, so that going first can be told from going last.
    AddField(*pDefinition, NewField(L"alt"));
    ASSERT_EQ(pDefinition->OnCommand(ID_IMPORT_NEUES_IMPORTFELD), 1);
    ASSERT_EQ(Count(pDefinition->GetImportFelder()), 2);
    CImport_Feld* pNew = FieldAt(*pDefinition, 0);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetImportname(), CString()) << "with its defaults";
    EXPECT_EQ(pNew->GetParent(), pDefinition);
    // Hint 5 names the record the views should select, which is the new field and not its
    // definition.
    EXPECT_EQ(LastHint(), (std::pair<LPARAM, CTreeEntry*>{5, pNew}));
    EXPECT_TRUE(m_Project.IsModified());

    // Column 7 marks the old extra column. The new one has column 0, so the two checks below prove
    // the order 0, 7.
    AddExtraColumn(*pNew, NewExtraColumn(7, L"alt"));
    ASSERT_EQ(pNew->OnCommand(ID_IMPORT_FELD_NEU_ZUSATZSPALTE), 1);
    ASSERT_EQ(Count(pNew->GetZusatzspalten()), 2);
    EXPECT_EQ(ExtraAt(*pNew, 0)->GetSpalte(), 0);
    EXPECT_EQ(ExtraAt(*pNew, 1)->GetSpalte(), 7);
    EXPECT_EQ(LastHint(), (std::pair<LPARAM, CTreeEntry*>{5, ExtraAt(*pNew, 0)}));

    // The three rule commands are taken as well, but must not add to the list of extra columns.
    for (const UINT id :
         {ID_IMPORT_FELD_NEU_NUMMERNKREIS, ID_IMPORT_FELD_NEU_SUCHTEXT, ID_IMPORT_FELD_NEU_VORZEICHEN})
        EXPECT_EQ(pNew->OnCommand(id), 1) << id;
    EXPECT_EQ(Count(pNew->GetZusatzspalten()), 2);

    // Neither in a project nor with a document. The call must do nothing, so even the list of
    // fields is not made.
    CImport_aus_Textdatei homeless;
    homeless.NewImportFeld();
    EXPECT_EQ(homeless.GetImportFelder(), nullptr) << "nothing without a document";
}

TEST_F(ImportTreeTest, ADefinitionInsertedWithoutFieldsAsksForThemOnce)
{
    // The records of the first round stay in the project for the second. Places are therefore
    // taken from the position of this round's own definition and not as fixed numbers.
    for (const bool withField : {false, true})
    {
        SCOPED_TRACE(withField ? "with a field" : "without fields");
        CImport_aus_Textdatei* pExisting = AddDefinition(L"alt.txt");
        AddField(*pExisting, NewField(L"vorhanden"));
        // The same definition with and without a field below it; that child alone decides whether
        // fields are asked for.
        const CString xml =
            CString(L"<Root><Import_aus_Textdatei "
                    L"TypeOf=\"Import_aus_Textdatei\"><Dateiname>neu.txt</Dateiname>") +
            (withField ? L"<Import_Feld TypeOf=\"Import_Feld\"><Importname>F</Importname></Import_Feld>"
                       : L"") +
            L"</Import_aus_Textdatei></Root>";

        // Drops what earlier steps sent up, so the count belongs to the drop alone.
        m_Project.Root().upwardRequests.clear();
        COleDataObject data = Offering(g_cfImport_aus_Textdatei, Utf16Bytes(xml));
        ASSERT_EQ(pExisting->PasteFromDataObject(&data, 0, nullptr), 1);
        CImport_aus_Textdatei* pDropped = DefinitionAt(pExisting->Position() + 1);
        ASSERT_NE(pDropped, nullptr);
        EXPECT_EQ(pDropped->GetDateiname(), CString(L"neu.txt")) << "behind the definition";
        // A definition that brings a field needs no more. One without asks a single time, not once
        // for the list and again for the selection.
        EXPECT_EQ(FieldRequests(), withField ? 0U : 1U) << "drop";
        if (!withField)
        {
            // Whoever answers the request puts fields into this list, so it has to exist before
            // the request goes up.
            EXPECT_NE(pDropped->GetImportFelder(), nullptr) << "the list is made before it is asked for";
        }

        // The same data once more through the paste command. The count starts again at zero, as
        // the drop has already sent its own request.
        m_Project.Root().upwardRequests.clear();
        // Takes the place of the system clipboard while it is in scope.
        CMemoryOleClipboard clipboard;
        auto source = std::make_unique<COleDataSource>();
        source->CacheGlobalData(g_cfImport_aus_Textdatei, Utf16Bytes(xml));
        clipboard.SetDataSource(std::move(source));
        // Goes directly behind the existing definition again, which pushes the dropped one a place
        // further down.
        ASSERT_EQ(pExisting->OnCommand(ID_DEFINITION_EINFUEGEN), 1);
        EXPECT_EQ(FieldRequests(), withField ? 0U : 1U) << "paste";
        EXPECT_EQ(DefinitionAt(pExisting->Position() + 1)->GetDateiname(), CString(L"neu.txt"));
    }
}

TEST_F(ImportTreeTest, TheRequestsGoUpWithTheirOwnTypeNumbers)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    // Adding the definition is not part of what is measured here.
    m_Project.Root().upwardRequests.clear();
    EXPECT_EQ(pDefinition->RequestNewEntry(), nullptr) << "nobody answers here";
    EXPECT_EQ(pDefinition->RequestTargetList(), nullptr);
    EXPECT_EQ(pDefinition->RequestTargetParent(), nullptr);
    ASSERT_EQ(pDefinition->OnCommand(ID_IMPORT_FELDER_ANFORDERN), 1);
    // The target list and the target parent are both asked for with CImport_Info, so its number
    // stands here twice: four requests, three types.
    EXPECT_EQ(m_Project.Root().upwardRequests,
              (std::vector<int>{CImport_NewTreeEntry::ClassTypeNumber(), CImport_Info::ClassTypeNumber(),
                                CImport_Info::ClassTypeNumber(), CImport_AddImportfield::ClassTypeNumber()}));
    const std::vector<int> numbers{
        CImport_Begin::ClassTypeNumber(),         CImport_NewTreeEntry::ClassTypeNumber(),
        CImport_Find_Identity::ClassTypeNumber(), CImport_Info::ClassTypeNumber(),
        CImport_End::ClassTypeNumber(),           CImport_AddImportfield::ClassTypeNumber(),
        CspImportOnOpen::ClassTypeNumber()};
    // Compares each pair once. A receiver tells the requests apart by these numbers, so two equal
    // ones would be answered as the same request.
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = i + 1; j < numbers.size(); ++j)
            EXPECT_NE(numbers[i], numbers[j]);
}

TEST_F(ImportTreeTest, ACopyPastedBehindTheDefinitionIsAnEqualCopy)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    // Settings that differ from the defaults, so a copy that lost them would not pass as equal.
    pDefinition->SetTrennzeichen(L"Komma");
    pDefinition->SetObenEinfuegen(1);
    CImport_Feld* pFirst = NewField(L"Name", 1);
    AddField(*pDefinition, pFirst);
    AddExtraColumn(*pFirst, NewExtraColumn(3, L"Ort: "));
    AddField(*pDefinition, NewField(L"Ort", 2));
    // A record behind the definition tells "directly behind" from "at the end": the copy must get
    // index 1 and push this one to 2.
    AddDefinition(L"danach.txt");

    CMemoryOleClipboard clipboard;
    ASSERT_EQ(pDefinition->OnCommand(ID_DEFINITION_KOPIEREN), 1);
    ASSERT_NE(clipboard.m_source, nullptr);
    // Cleared after the copy and before the paste, so the count below belongs to the insertion.
    m_Project.Root().upwardRequests.clear();
    ASSERT_EQ(pDefinition->OnCommand(ID_DEFINITION_EINFUEGEN), 1);
    ASSERT_EQ(Records()->GetSize(), 3);
    CImport_aus_Textdatei* pCopy = DefinitionAt(1);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pDefinition);
    // The XML holds the settings together with the fields and extra columns, so this one
    // comparison covers the whole branch.
    EXPECT_EQ(Xml(*pCopy), Xml(*pDefinition));
    EXPECT_EQ(DefinitionAt(2)->GetDateiname(), CString(L"danach.txt"));
    EXPECT_EQ(FieldRequests(), 0U) << "the copy has its fields";
    // The copied field must point to its new definition. A parent left at the source would join
    // the two trees.
    EXPECT_EQ(FieldAt(*pCopy, 0)->GetParent(), pCopy);
    EXPECT_EQ(LastHint(), (std::pair<LPARAM, CTreeEntry*>{5, pCopy}));
}

TEST_F(ImportTreeTest, AFieldDroppedOnADefinitionGoesFirstAndOtherDataChangesNothing)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    AddField(*pDefinition, NewField(L"alt"));
    COleDataObject data = FieldData(L"neu");
    // CanPaste is the question asked while dragging and PasteFromDataObject the drop itself. Both
    // are checked, as they need not agree, see the field test below.
    EXPECT_EQ(pDefinition->CanPaste(&data, 0), 1);
    ASSERT_EQ(pDefinition->PasteFromDataObject(&data, 0, nullptr), 1);
    ASSERT_EQ(Count(pDefinition->GetImportFelder()), 2);
    EXPECT_EQ(FieldAt(*pDefinition, 0)->GetImportname(), CString(L"neu"));
    EXPECT_EQ(FieldAt(*pDefinition, 0)->GetParent(), pDefinition);
    EXPECT_EQ(LastHint(), (std::pair<LPARAM, CTreeEntry*>{5, FieldAt(*pDefinition, 0)}));

    // The state to compare with after the refused data.
    const std::string before = Xml(*pDefinition);
    // The accepted drop has left hints of its own, which the loop at the end must not see.
    m_View.hints.clear();
    // Four ways to be wrong: a record that belongs one level deeper, the right format with a
    // foreign element, the right format without XML, and plain Unicode text with an element that
    // does not fit.
    const std::pair<CLIPFORMAT, CString> others[] = {
        {g_cfZusatzspalte, L"<Root><Zusatzspalte><Prefix>P</Prefix></Zusatzspalte></Root>"},
        {g_cfImport_Feld, L"<Root><Export_Feld /></Root>"},
        {g_cfImport_aus_Textdatei, L"kein XML"},
        {CF_UNICODETEXT, L"<Root><Zusatzspalte /></Root>"},
    };
    for (const auto& [format, text] : others)
    {
        COleDataObject other = Offering(format, Utf16Bytes(text));
        EXPECT_EQ(pDefinition->CanPaste(&other, 0), 0) << ToUTF8(text);
        EXPECT_EQ(pDefinition->PasteFromDataObject(&other, 0, nullptr), 0) << ToUTF8(text);
    }
    EXPECT_EQ(Xml(*pDefinition), before);
    EXPECT_EQ(Records()->GetSize(), 1);
    // CanPaste may send hints even when it refuses, but none that would select a record.
    for (const RecordedHint& hint : m_View.hints)
        EXPECT_EQ(hint.hint, kHintRebuildTreeViews) << "the drag-over test only refreshes the views";
}

TEST_F(ImportTreeTest, AFieldTakesFieldsBehindItselfAndExtraColumnsFirst)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    CImport_Feld* pField = NewField(L"erstes");
    AddField(*pDefinition, pField);
    // A second field, so that behind the first is not the same as at the end.
    AddField(*pDefinition, NewField(L"letztes"));
    AddExtraColumn(*pField, NewExtraColumn(1, L"alt"));

    COleDataObject field = FieldData(L"neu");
    // The two answers differ on purpose of the test: the drag test refuses a field, yet the drop
    // takes it and makes it a neighbour in the definition's list, not a child.
    EXPECT_EQ(pField->CanPaste(&field, 0), 0) << "a field is not offered to a field";
    ASSERT_EQ(pField->PasteFromDataObject(&field, 0, nullptr), 1);
    ASSERT_EQ(Count(pDefinition->GetImportFelder()), 3);
    EXPECT_EQ(FieldAt(*pDefinition, 1)->GetImportname(), CString(L"neu")) << "behind the field";

    // An extra column becomes a child of the field and goes in front of the one already there.
    COleDataObject extra = ExtraColumnData(L"neu");
    EXPECT_EQ(pField->CanPaste(&extra, 0), 1);
    ASSERT_EQ(pField->PasteFromDataObject(&extra, 0, nullptr), 1);
    ASSERT_EQ(Count(pField->GetZusatzspalten()), 2);
    EXPECT_EQ(ExtraAt(*pField, 0)->GetPrefix(), CString(L"neu"));
    EXPECT_EQ(LastHint(), (std::pair<LPARAM, CTreeEntry*>{5, ExtraAt(*pField, 0)}));

    // The format fits but the text is not XML, so both the question and the drop must refuse.
    COleDataObject nothing = Offering(g_cfZusatzspalte, Utf16Bytes(L"kein XML"));
    EXPECT_EQ(pField->CanPaste(&nothing, 0), 0);
    EXPECT_EQ(pField->PasteFromDataObject(&nothing, 0, nullptr), 0);

    // Opened just before the copy, so a source found in it could only come from this call.
    CMemoryOleClipboard clipboard;
    pField->Copy();
    EXPECT_EQ(clipboard.m_source, nullptr) << "the field has no copy of its own";
}

TEST_F(ImportTreeTest, AnExtraColumnIsCopiedAndPastedBehindItself)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    CImport_Feld* pField = NewField(L"Name");
    AddField(*pDefinition, pField);
    CZusatzspalte* pFirst = NewExtraColumn(2, L"erstes");
    AddExtraColumn(*pField, pFirst);
    // Closes the list, so the copy has to end up between two records.
    AddExtraColumn(*pField, NewExtraColumn(3, L"letztes"));

    CMemoryOleClipboard clipboard;
    ASSERT_EQ(pFirst->OnCommand(ID_DEFINITION_KOPIEREN), 1);
    ASSERT_EQ(pFirst->OnCommand(ID_DEFINITION_EINFUEGEN), 1);
    ASSERT_EQ(Count(pField->GetZusatzspalten()), 3);
    // The copy stands at index 1 and equals the first extra column, which itself keeps index 0.
    EXPECT_EQ(Xml(*ExtraAt(*pField, 1)), Xml(*pFirst));
    EXPECT_EQ(ExtraAt(*pField, 2)->GetPrefix(), CString(L"letztes"));

    COleDataObject dropped = ExtraColumnData(L"gezogen");
    EXPECT_EQ(pFirst->CanPaste(&dropped, 0), 1);
    ASSERT_EQ(pFirst->PasteFromDataObject(&dropped, 0, nullptr), 1);
    // The dropped record also goes directly behind the first one and moves the pasted copy to
    // index 2.
    EXPECT_EQ(ExtraAt(*pField, 1)->GetPrefix(), CString(L"gezogen"));

    // Now the clipboard holds an import field, which an extra column can neither contain nor have
    // as a neighbour.
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(
        g_cfImport_Feld, Utf16Bytes(L"<Root><Import_Feld><Importname>F</Importname></Import_Feld></Root>"));
    clipboard.SetDataSource(std::move(source));
    pFirst->Paste();
    COleDataObject field = FieldData(L"F");
    EXPECT_EQ(pFirst->CanPaste(&field, 0), 0);
    EXPECT_EQ(pFirst->PasteFromDataObject(&field, 0, nullptr), 0);
    // The two from the start, the pasted copy and the dropped one; the three tries with a field
    // added nothing.
    EXPECT_EQ(Count(pField->GetZusatzspalten()), 4) << "an import field makes nothing here";
    // The field must not have gone to the definition further up either.
    EXPECT_EQ(Count(pDefinition->GetImportFelder()), 1);
}

TEST_F(ImportTreeTest, CopiesOfChildrenGoFirstAndPredecessorsFollowTheListOrder)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    CImport_Feld* pField = NewField(L"alt");
    AddField(*pDefinition, pField);
    // AddCopyOf leaves the source alone, so the test keeps it and frees it.
    std::unique_ptr<CImport_Feld> pSource(NewField(L"kopiert", 4));
    auto* pCopy = DYNAMIC_DOWNCAST(CImport_Feld, pDefinition->AddCopyOf(pSource.get()));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(FieldAt(*pDefinition, 0), pCopy);
    // The column shows that the values were copied and not just an empty field made.
    EXPECT_EQ(pCopy->GetSpalte(), 4);
    std::unique_ptr<CZusatzspalte> pExtraSource(NewExtraColumn(2, L"P"));
    // The definition refuses an extra column and, further down, the field refuses a field: each
    // takes copies of its own children alone.
    EXPECT_EQ(pDefinition->AddCopyOf(pExtraSource.get()), nullptr) << "only fields";
    auto* pExtraCopy = DYNAMIC_DOWNCAST(CZusatzspalte, pField->AddCopyOf(pExtraSource.get()));
    ASSERT_NE(pExtraCopy, nullptr);
    EXPECT_EQ(ExtraAt(*pField, 0), pExtraCopy);
    EXPECT_EQ(pField->AddCopyOf(pSource.get()), nullptr);

    // The copy went first, so the list is copy, old field. The predecessor is the neighbour in
    // front, and the first record has none.
    EXPECT_EQ(pDefinition->GetVisiblePredecessor(pField), pCopy);
    EXPECT_EQ(pDefinition->GetVisiblePredecessor(pCopy), nullptr);
    // AddExtraColumn links at the end, so this one stands behind the copied extra column.
    CZusatzspalte* pSecond = NewExtraColumn(1, L"");
    AddExtraColumn(*pField, pSecond);
    EXPECT_EQ(pField->GetVisiblePredecessor(pSecond), pExtraCopy);
}

TEST_F(ImportTreeTest, AFieldIsDeletedWithItsChildrenAfterTheQuestionAndAnExtraColumnWithout)
{
    // The question is loaded from the string table; with this connection its text can be compared
    // below.
    ConnectMessageBoxToStringTable();
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    CImport_Feld* pField = NewField(L"weg");
    AddField(*pDefinition, pField);
    AddField(*pDefinition, NewField(L"bleibt"));
    AddExtraColumn(*pField, NewExtraColumn(1, L""));
    {
        // Answers the question with No. The braces end this script before the next one with
        // another answer begins.
        ScopedMessageBoxScript script({IDNO});
        ASSERT_EQ(pField->OnCommand(ID_DEFINITION_LOESCHEN), 1);
        ASSERT_EQ(script.Shown().size(), 1U);
        EXPECT_EQ(script.Shown()[0], CString(L"Eintrag wirklich löschen?"));
    }
    EXPECT_EQ(Count(pDefinition->GetImportFelder()), 2) << "No keeps the field";
    {
        ScopedMessageBoxScript script({IDYES});
        ASSERT_EQ(pField->OnCommand(ID_DEFINITION_LOESCHEN), 1); // the field is gone from here on
    }
    // Checked through the definition, as pField no longer points to a record.
    ASSERT_EQ(Count(pDefinition->GetImportFelder()), 1);
    EXPECT_EQ(FieldAt(*pDefinition, 0)->GetImportname(), CString(L"bleibt"));
    EXPECT_TRUE(m_Project.IsModified());

    // The remaining field is fetched from the list anew and serves as parent for the second half.
    CImport_Feld* pKept = FieldAt(*pDefinition, 0);
    AddExtraColumn(*pKept, NewExtraColumn(2, L""));
    m_View.hints.clear();
    {
        // No answer is prepared, because no question may come.
        ScopedMessageBoxScript script;
        EXPECT_TRUE(ExtraAt(*pKept, 0)->RemoveEntryFromParent());
        EXPECT_TRUE(script.Shown().empty()) << "no question";
    }
    EXPECT_EQ(Count(pKept->GetZusatzspalten()), 0);
    // The list must not be empty before front() is used.
    ASSERT_FALSE(m_View.hints.empty());
    EXPECT_EQ(m_View.hints.front().hint, 4);
}

TEST_F(ImportTreeTest, RecordsAreMadeFromTheirOwnFormatElseUnicodeElseEightBitText)
{
    // 8-bit text is in the ANSI code page: "Ä" is the one byte C4.
    std::string ansi =
        "<Root><Import_aus_Textdatei><Dateiname>8-Bit-\xC4.txt</Dateiname></Import_aus_Textdatei></Root>";
    std::vector<BYTE> eightBit(ansi.begin(), ansi.end());
    // CF_TEXT ends with a zero byte, which the vector does not take over from the string.
    eightBit.push_back(0);
    auto provider = std::make_unique<COfferedData>();
    provider->formats[CF_TEXT] = eightBit;
    provider->formats[CF_UNICODETEXT] = Utf16Bytes(
        L"<Root><Import_aus_Textdatei><Dateiname>unicode.txt</Dateiname></Import_aus_Textdatei></Root>");
    // The data object takes the provider over. This pointer stays good as long as data lives and
    // lets the formats be changed between the calls.
    COfferedData* pOffered = provider.get();
    COleDataObject data;
    data.Attach(std::move(provider));
    // Reads the definition afresh from whatever is on offer at that moment and frees it again. The
    // text "(none)" stands for a null result, so that each step is a simple comparison.
    const auto fileName = [&data]
    {
        std::unique_ptr<CImport_aus_Textdatei> pRead(
            CImport_aus_Textdatei::CreateImportDefinitionFromDataObject(&data, nullptr));
        return pRead ? pRead->GetDateiname() : CString(L"(none)");
    };
    // Both texts are on offer, and the Unicode one wins.
    EXPECT_EQ(fileName(), CString(L"unicode.txt"));
    // Leaves the 8-bit text as the one format, and its byte C4 must arrive as "Ä".
    pOffered->formats.erase(CF_UNICODETEXT);
    EXPECT_EQ(fileName(), CString(L"8-Bit-Ä.txt"));
    // The record's own format comes before the text formats.
    pOffered->formats[g_cfImport_aus_Textdatei] = Utf16Bytes(
        L"<Root><Import_aus_Textdatei><Dateiname>eigen.txt</Dateiname></Import_aus_Textdatei></Root>");
    EXPECT_EQ(fileName(), CString(L"eigen.txt"));
    // The definition now lies one level too deep. The 8-bit text is still on offer, but the
    // reading does not fall back to it once the own format is there.
    pOffered->formats[g_cfImport_aus_Textdatei] =
        Utf16Bytes(L"<Root><Mappe><Import_aus_Textdatei /></Mappe></Root>");
    EXPECT_EQ(fileName(), CString(L"(none)")) << "only below the first element";

    COleDataObject field = FieldData(L"F");
    std::unique_ptr<CImport_Feld> pField(CImport_Feld::CreateImportFeldFromDataObject(&field, nullptr));
    ASSERT_NE(pField, nullptr);
    EXPECT_EQ(pField->GetImportname(), CString(L"F"));
    // Data of a field gives no extra column, so a caller has to expect null.
    EXPECT_EQ(CZusatzspalte::CreateZusatzspalteFromDataObject(&field, nullptr), nullptr);
    COleDataObject extra = ExtraColumnData(L"P");
    std::unique_ptr<CZusatzspalte> pExtra(CZusatzspalte::CreateZusatzspalteFromDataObject(&extra, nullptr));
    ASSERT_NE(pExtra, nullptr);
    EXPECT_EQ(pExtra->GetPrefix(), CString(L"P"));
}

TEST_F(ImportTreeTest, TheXmlExportWritesTheListedFieldsAndTheChildren)
{
    CImport_aus_Textdatei* pDefinition = AddDefinition(L"daten.txt");
    // The columns 2 and 3 are set, but the export lists the column name from the file and not
    // these numbers, so they do not appear below.
    CImport_Feld* pField = NewField(L"Name", 2);
    AddField(*pDefinition, pField);
    AddExtraColumn(*pField, NewExtraColumn(3, L"P"));
    // The children come inside their parent, between its last value and its End line. The flags
    // are written as Ja and Nein, and the DataNoteId is taken from the record, as the test does
    // not set it.
    EXPECT_EQ(
        CRecordProcessingStandIn().SendXmlExport(*pDefinition),
        (std::vector<std::string>{"Begin Import_aus_Textdatei",
                                  "Dateiname=daten.txt",
                                  "Trennzeichen=Semikolon",
                                  "Textdatei enthält eine Kopfzeile=Nein",
                                  "immer beim Öffnen des Projektes importieren=Nein",
                                  "Programm vor Import starten=Nein",
                                  "Programm=",
                                  "Warten nach Programmausführung=Ja",
                                  "Datei nach Import löschen=Nein",
                                  "Oben einfügen=Nein",
                                  "DataNoteId=" + ToUTF8(pDefinition->GetFieldText(L"DataNoteId")),
                                  "Begin Import_Feld",
                                  "Importname=Name",
                                  "Spaltenname in Textdatei=",
                                  "DataNoteId=" + ToUTF8(pField->GetFieldText(L"DataNoteId")),
                                  "Begin Zusatzspalte",
                                  "Spaltenname in Textdatei=",
                                  "Prefix=P",
                                  "DataNoteId=" + ToUTF8(ExtraAt(*pField, 0)->GetFieldText(L"DataNoteId")),
                                  "End Zusatzspalte",
                                  "End Import_Feld",
                                  "End Import_aus_Textdatei"}));
}

TEST_F(ImportTreeTest, TheClassesAreKnownByTheirTypeNames)
{
    // What each class must report for a record just made by its type name, before a value is set.
    const struct
    {
        const wchar_t* typeName;
        CRuntimeClass* pClass;
        int image;
        const wchar_t* helpPage;
        const char* form;
        const wchar_t* displayName;
    } cases[] = {
        {L"Import_aus_Textdatei", RUNTIME_CLASS(CImport_aus_Textdatei), 8, L"FormCImport_aus_Textdatei.htm",
         "CImport_aus_Textdatei_Dialog", L"Import aus Textdatei: "},
        {L"Import_Feld", RUNTIME_CLASS(CImport_Feld), 3, L"FormCImport_Feld.htm", "CImport_Feld_Dialog", L""},
        {L"Zusatzspalte", RUNTIME_CLASS(CZusatzspalte), 1, L"FormCZusatzspalte.htm", "CZusatzspalte_Dialog",
         L"Zusatzspalte"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.typeName));
        // The factory hands over ownership, so each object is freed at the end of its round.
        std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(c.typeName));
        ASSERT_NE(pObject, nullptr);
        // Comes before the cast below, which does no check of its own.
        EXPECT_TRUE(pObject->IsKindOf(c.pClass));
        auto* pRecord = static_cast<CTreeEntry*>(pObject.get());
        EXPECT_EQ(pRecord->GetTypeName(), CString(c.typeName));
        EXPECT_EQ(pRecord->GetImageIndex(), c.image);
        EXPECT_EQ(pRecord->GetHelpPage(), CString(c.helpPage));
        EXPECT_EQ(pRecord->GetDisplayName(), CString(c.displayName));
        ASSERT_NE(pRecord->GetFormViewClass(), nullptr);
        EXPECT_EQ(std::string(pRecord->GetFormViewClass()->m_lpszClassName), c.form);
        // Registering a name that is already known returns the same number, so this checks the
        // format's name: the type name with "_xml" behind it.
        EXPECT_EQ(pRecord->GetClipboardFormat(), RegisterClipboardFormatW(CString(c.typeName) + L"_xml"));
        // VERSIONABLE_SCHEMA is a flag kept in the same number and is masked out to leave the bare
        // schema, 1.
        EXPECT_EQ(pRecord->GetRuntimeClass()->m_wSchema & ~VERSIONABLE_SCHEMA, 1U);
    }
    // The image of a field depends on its column: 3 while it has none, 4 as soon as one is set.
    CImport_Feld field;
    EXPECT_EQ(field.GetImageIndex(), ApplicationImageIndex(1101));
    field.SetSpalte(1);
    EXPECT_EQ(field.GetImageIndex(), ApplicationImageIndex(1102));
    EXPECT_EQ(field.GetImageIndex(), 4);

    CImport_aus_Textdatei definition;
    CZusatzspalte extra;
    // A definition accepts another definition although that is put behind it and not below it; the
    // same holds for two extra columns. Between two fields the answer is 0, which agrees with
    // CanPaste on a field.
    EXPECT_EQ(definition.CanContain(&definition), 1);
    EXPECT_EQ(definition.CanContain(&field), 1);
    EXPECT_EQ(definition.CanContain(&extra), 0);
    EXPECT_EQ(field.CanContain(&extra), 1);
    EXPECT_EQ(field.CanContain(&field), 0);
    EXPECT_EQ(extra.CanContain(&extra), 1);
    EXPECT_EQ(extra.CanContain(&field), 0);
}
} // namespace
