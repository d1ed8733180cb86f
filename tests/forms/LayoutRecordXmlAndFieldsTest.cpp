// The XML of a whole form layout against tests/data/forms/layout_full.xml (written by
// make_layout_golden.py), new records in XML, and the fields by name, placeholders and
// display names of the layout, its settings, groups and conditions.
#include "LayoutRecordFixtures.h"

#include "forms/DefinitionKindOf.h"

#include <memory>

namespace
{
// Covers the text side of the records: the XML of a nested layout and of new records, then values
// asked for and set by name. The helper builds a layout that holds the settings and a group with a
// condition and a text element; the first test writes it as XML, builds a second tree from the
// golden text and compares the two. The later tests need single records only. Their decimal texts
// follow the separator in the shared options, which one of them changes while it runs.
std::unique_ptr<CFormularlayout> FullLayout()
{
    auto pLayout = std::make_unique<CFormularlayout>();
    pLayout->SetBezeichnung(L"Rechnung");
    pLayout->SetSchriftgroesse(11.0);
    auto* pGroup = AddElement(*pLayout, new CFormular_Zeichenelementgruppe);
    pGroup->SetBezeichnung(L"Kopf");
    AddCondition(*pGroup, L"[Bezeichnung]", 1, L"Kopf");
    AddElement(*pGroup, new CFormular_Text)->SetBezeichnung(L"Titel");
    AddElement(*pLayout, new CLayouteinstellungen)->SetStartY(4.5);
    return pLayout;
}
} // namespace

TEST_F(FormElementTest, AWholeLayoutIsTheGoldenXmlAndReadsBackEqual)
{
    const CString golden = FormsGoldenText("layout_full.xml");
    ASSERT_FALSE(golden.IsEmpty());
    const std::unique_ptr<CFormularlayout> pLayout = FullLayout();
    EXPECT_EQ(pLayout->BuildClipboardXml(), golden);

    std::unique_ptr<CTreeEntry> pRead(CDefinitionRecord::CreateFromXmlText(
        DefinitionKindOf(RUNTIME_CLASS(CFormularlayout)), golden, nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(CTreeEntry::IsSameContent(pRead.get(), pLayout.get()));
    EXPECT_EQ(pRead->BuildClipboardXml(), golden);
}

TEST_F(FormElementTest, ANewRecordOfEachClassWritesOnlyItsType)
{
    for (CRuntimeClass* pClass :
         {RUNTIME_CLASS(CFormularlayout), RUNTIME_CLASS(CRahmenelement), RUNTIME_CLASS(CLayouteinstellungen),
          RUNTIME_CLASS(CFormular_Zeichenelementgruppe), RUNTIME_CLASS(CFormularbedingung)})
    {
        const std::unique_ptr<CTreeEntry> pRecord(static_cast<CTreeEntry*>(pClass->CreateObject()));
        const CString typeName = pRecord->GetTypeName();
        // A field still at its default is left out of the text, which is why a new record shows
        // nothing but its type.
        EXPECT_EQ(pRecord->BuildClipboardXml(), L"<?xml version=\"1.0\" ?>\n<Root>\n    <" + typeName +
                                                    L" TypeOf=\"" + typeName + L"\" />\n</Root>\n")
            << pClass->m_lpszClassName;
    }
}

TEST_F(FormElementTest, TheSettingsShowTheirDefaultsWithTheOptionsSeparator)
{
    CLayouteinstellungen settings;
    // The three arrays run in step: entry i of comma and of point is the text expected for
    // names[i].
    const wchar_t* names[] = {L"Start Y",        L"Abstand unten",       L"Abstand links",
                              L"Abstand rechts", L"Spalteneinzug links", L"Spalteneinzug rechts",
                              L"Zeilenabstand"};
    const wchar_t* comma[] = {L"5,00", L"3,00", L"2,00", L"2,00", L"0,50", L"0,10", L"0,20"};
    const wchar_t* point[] = {L"5.00", L"3.00", L"2.00", L"2.00", L"0.50", L"0.10", L"0.20"};
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(settings.GetFieldText(names[i]), CString(comma[i])) << names[i];
    // Two names the settings replace, then two that must stay as they stand: DataNoteId is no
    // placeholder here, and names are matched with their case.
    CString text = L"[Start Y]/[Zeilenabstand] [DataNoteId] [start y]";
    settings.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"5,00/0,20 [DataNoteId] [start y]"));
    // A semicolon is not taken over: the numbers then show a point, as they do with the point
    // itself. The same object is asked again, so the separator is looked up at each call and not
    // kept in the record.
    for (const wchar_t* option : {L".", L";"})
    {
        g_Options.SetDezimaltrennzeichen(option);
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(settings.GetFieldText(names[i]), CString(point[i]))
                << names[i] << " with " << ToUTF8(option);
    }
}

TEST_F(FormElementTest, TheConditionsFieldsAndPlaceholders)
{
    const std::unique_ptr<CFormularbedingung> pCondition(NewCondition(L"a", 1, L"b"));
    // The relation goes into the text as its number, 1, not as the sign the display name shows.
    CString text = L"[Text1][Relation][Text2] [DataNoteId]";
    pCondition->ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"a1b [DataNoteId]"));
    EXPECT_EQ(pCondition->GetFieldText(L"Key Text1"), CString(L"a"));
    // The Key form answers for the text but not for the relation. For setting it is refused, which
    // SetFieldText reports with 0.
    EXPECT_EQ(pCondition->GetFieldText(L"Key Relation"), CString());
    EXPECT_EQ(pCondition->SetFieldText(L"Key Text2", L"x"), 0);

    struct RelationCase
    {
        const wchar_t* text;
        int relation;
    };
    // The text is read as a number up to the first character that does not fit: " -3x" gives -3,
    // while "<>" holds no number, gives 0 and is still reported as taken.
    for (const RelationCase& c : {RelationCase{L"1", 1}, RelationCase{L"<>", 0}, RelationCase{L" -3x", -3}})
    {
        EXPECT_EQ(pCondition->SetFieldText(L"Relation", c.text), 1);
        EXPECT_EQ(pCondition->GetRelation(), c.relation) << ToUTF8(c.text);
    }
}

TEST_F(FormElementTest, AConditionsDisplayNameShowsItsRelation)
{
    struct Case
    {
        int relation;
        const wchar_t* shown;
    };
    // Relation 7 has no sign, and its gap goes with it: one blank stays between the texts.
    for (const Case& c : {Case{0, L"[Bezeichnung] = Kopf"}, Case{1, L"[Bezeichnung] <> Kopf"},
                          Case{7, L"[Bezeichnung] Kopf"}})
    {
        const std::unique_ptr<CFormularbedingung> pCondition(
            NewCondition(L"[Bezeichnung]", c.relation, L"Kopf"));
        EXPECT_EQ(pCondition->GetDisplayName(), CString(c.shown)) << c.relation;
    }
}

TEST_F(FormElementTest, TheGroupAndTheLayoutAnswerTheirNameAlsoAsKeyButTakeItOnlyPlain)
{
    CFormular_Zeichenelementgruppe group;
    group.SetBezeichnung(L"Kopf");
    CString text = L"[Bezeichnung]: [DataNoteId]";
    group.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Kopf: [DataNoteId]"));

    CFormularlayout layout;
    layout.SetBezeichnung(L"Kopf");
    for (CTreeEntry* pRecord : {static_cast<CTreeEntry*>(&group), static_cast<CTreeEntry*>(&layout)})
    {
        EXPECT_EQ(pRecord->GetFieldText(L"Key Bezeichnung"), CString(L"Kopf"));
        // A name in the wrong case is unknown and gives the empty text, not an error.
        EXPECT_EQ(pRecord->GetFieldText(L"bezeichnung"), CString());
        EXPECT_EQ(pRecord->SetFieldText(L"Key Bezeichnung", L"neu"), 0);
        EXPECT_EQ(pRecord->GetFieldText(L"Bezeichnung"), CString(L"Kopf"));
    }
    EXPECT_EQ(layout.GetFieldText(L"Schriftgröße Überschrift"), CString(L"14,00"));
}

TEST_F(FormElementTest, TheFrameElementKnowsOnlyItsId)
{
    CRahmenelement frame;
    // Without a note the id shows as a dash.
    EXPECT_EQ(frame.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(frame.GetFieldText(L"Bezeichnung"), CString());
    EXPECT_EQ(frame.GetDisplayName(), CString());
    EXPECT_EQ(frame.GetHelpPage(), CString(L".htm"));
    EXPECT_EQ(frame.GetContextMenu(), nullptr);
    EXPECT_EQ(frame.OnCommand(ID_DEFINITION_KOPIEREN), 0);
    EXPECT_EQ(CLayouteinstellungen().GetDisplayName(), CString(L"Layouteinstellungen"));
}
