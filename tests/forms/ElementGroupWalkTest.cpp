// The element group's answers to the requests of the component that prints a layout,
// through the stand-in: the draw and the layout settings request reach its conditions
// and elements only while every condition holds, every other request reaches them all.
// The conditions ask the container "Kopf" above the group, which counts the names asked.
#include "LayoutRecordFixtures.h"

#include "forms/Check_Formularbedingung.h"

namespace
{
// Sets up one group below the container "Kopf" for every test. Conditions expand their
// placeholders upwards through the group to "Kopf", whose values map answers them and whose asked
// counters show which conditions were really evaluated.
class ElementGroupWalk : public FormElementTest
{
protected:
    ElementGroupWalk()
    {
        // At 96 dpi a centimetre is 96 / 2.54 = 37.8 pixels, so a line at 1.0 cm is expected at 38
        // and one at 2.0 cm at 76.
        m_Canvas.deviceFacts = {.dpiX = 96, .dpiY = 96, .width = 1280, .height = 800};
        // The fixture only borrows this pointer and never deletes the group; it is handed to
        // "Kopf" here.
        m_pGroup = m_pKopf->Add(new CFormular_Zeichenelementgruppe);
        m_pGroup->SetBezeichnung(L"Gruppe");
        m_pKopf->values[L"a"] = L"A";
        m_pKopf->values[L"b"] = L"B";
    }

    // A line at the height of y centimetres, so that the drawing tells the lines apart.
    static CFormular_Linie* AddLine(CTreeEntry& parent, double y)
    {
        // X keeps its default 0, so the line runs level from 0 to 1 cm. Both ends need the same y,
        // because DrawnHeights looks only at the first point.
        auto* pLine = AddElement(parent, new CFormular_Linie);
        pLine->SetY(y);
        pLine->SetY2(y);
        pLine->SetX2(1.0);
        return pLine;
    }

    // The heights in pixels of the lines one draw request drew, and its answer.
    std::vector<int> DrawnHeights(CTreeEntry& record, int expectedAnswer)
    {
        // The canvas collects calls across requests. Without clearing it, a second draw in the
        // same test would report the first one's lines again.
        m_Canvas.calls.clear();
        // The answer is 1 when the record let the drawing through and 0 when its conditions
        // withheld it.
        EXPECT_EQ(m_StandIn.SendDraw(record, m_Canvas), expectedAnswer);
        std::vector<int> heights;
        // The heights keep the order of the calls, so the result shows the drawing order as well
        // as the positions.
        for (const CanvasCall& line : m_Canvas.Of(CanvasCall::DeviceLine))
            heights.push_back(line.points.at(0).y);
        return heights;
    }

    CRecordingCanvas m_Canvas;
    CRecordProcessingStandIn m_StandIn;
    CFormular_Zeichenelementgruppe* m_pGroup = nullptr;
};
} // namespace

TEST_F(ElementGroupWalk, AGroupWithoutConditionsDrawsItsElementsInOrder)
{
    // The lower line is added first, so the expected order 76, 38 can only come from the list
    // order and not from sorting by height.
    AddLine(*m_pGroup, 2.0);
    AddLine(*m_pGroup, 1.0);
    EXPECT_EQ(DrawnHeights(*m_pGroup, 1), (std::vector<int>{76, 38}));
}

TEST_F(ElementGroupWalk, OneFailingConditionWithholdsTheDrawingAndEveryConditionIsChecked)
{
    // "[a]" expands to "A", so this condition holds. The next one compares "A" with "B" and fails,
    // which is enough to withhold the line.
    AddCondition(*m_pGroup, L"A", CFormularbedingung::Gleich, L"[a]");
    AddCondition(*m_pGroup, L"A", CFormularbedingung::Gleich, L"[b]");
    AddLine(*m_pGroup, 1.0);
    EXPECT_TRUE(DrawnHeights(*m_pGroup, 0).empty());
    EXPECT_GT(m_pKopf->asked[L"a"], 0);
    EXPECT_GT(m_pKopf->asked[L"b"], 0);
}

TEST_F(ElementGroupWalk, AFailingGroupWithholdsTheLayoutSettings)
{
    AddElement(*m_pGroup, new CLayouteinstellungen)->SetStartY(9.0);
    const LayoutSettingsValues start{.startY = 1.5};
    // Without conditions the request reaches the settings, which replace the starting value 1.5 by
    // 9.0.
    EXPECT_DOUBLE_EQ(m_StandIn.SendLayoutSettings(*m_pGroup, start).startY, 9.0);
    // "[a]" expands to "A", and "A" is not unequal to "A", so the condition fails. The request
    // then never reaches the settings and the caller's 1.5 comes back untouched.
    AddCondition(*m_pGroup, L"A", CFormularbedingung::Ungleich, L"[a]");
    EXPECT_DOUBLE_EQ(m_StandIn.SendLayoutSettings(*m_pGroup, start).startY, 1.5);
}

TEST_F(ElementGroupWalk, TheLaterSettingsWinAndADisabledRequestGetsNone)
{
    CFormularlayout& layout = *m_Project.Root().Add(new CFormularlayout);
    // A layout without settings hands the starting values back unchanged.
    EXPECT_DOUBLE_EQ(m_StandIn.SendLayoutSettings(layout, {.zeilenabstand = 0.7}).zeilenabstand, 0.7);
    AddElement(layout, new CLayouteinstellungen)->SetZeilenabstand(0.3);
    AddElement(layout, new CLayouteinstellungen)->SetZeilenabstand(0.4);
    // The settings are applied in list order and each overwrites the one before, so 0.4 replaces
    // 0.3. They hand over all their values, not only the changed one: 5.0 and 0.1 below are the
    // defaults of the settings record.
    const LayoutSettingsValues values = m_StandIn.SendLayoutSettings(layout);
    EXPECT_DOUBLE_EQ(values.zeilenabstand, 0.4);
    EXPECT_DOUBLE_EQ(values.startY, 5.0);
    EXPECT_DOUBLE_EQ(values.spalteneinzugRechts, 0.1);
    // The layout still holds both settings records, so 0.0 shows that a disabled request takes
    // nothing from them.
    m_StandIn.enabled = 0;
    EXPECT_DOUBLE_EQ(m_StandIn.SendLayoutSettings(layout).zeilenabstand, 0.0);
}

TEST_F(ElementGroupWalk, AnInnerGroupsConditionsAreCheckedOnlyWhenTheRequestReachesIt)
{
    auto* pInner = AddElement(*m_pGroup, new CFormular_Zeichenelementgruppe);
    // "Kopf" has no value for "innen", so the placeholder expands to the empty text and equals the
    // empty second text. The condition holds, and the asked counter still shows whether it was
    // evaluated.
    AddCondition(*pInner, L"[innen]", CFormularbedingung::Gleich, L"");
    AddLine(*pInner, 1.0);
    CFormularbedingung* pOuter = AddCondition(*m_pGroup, L"A", CFormularbedingung::Ungleich, L"[a]");
    EXPECT_TRUE(DrawnHeights(*m_pGroup, 0).empty());
    // The outer condition fails first, so the walk never enters the inner group and its condition
    // is not evaluated at all.
    EXPECT_EQ(m_pKopf->asked[L"innen"], 0);

    // Only the relation changes: "A" now has to equal the expanded "A". The drawing then passes
    // both groups, and the line at 1 cm appears at 38.
    pOuter->SetRelation(CFormularbedingung::Gleich);
    EXPECT_EQ(DrawnHeights(*m_pGroup, 1), (std::vector<int>{38}));
    // One check of the inner condition asks twice for its name; the outer check asks none.
    EXPECT_EQ(m_pKopf->asked[L"innen"], 2);
}

TEST_F(ElementGroupWalk, TheConditionCheckStopsBeforeTheElements)
{
    AddCondition(*m_pGroup, L"A", CFormularbedingung::Gleich, L"[a]");
    auto* pInner = AddElement(*m_pGroup, new CFormular_Zeichenelementgruppe);
    AddCondition(*pInner, L"[innen]", CFormularbedingung::Gleich, L"x");
    CCheck_Formularbedingung check;
    // The check visitor gets 0 from a group, which ends the walk after the conditions, even though
    // they hold. The verdict is in the check's result, not in this return value.
    EXPECT_EQ(m_pGroup->Accept(&check), 0);
    // The inner condition would compare the empty text with "x", fail and clear the result. A
    // result of 1 shows that it was never visited.
    EXPECT_EQ(check.GetResult(), 1);
    EXPECT_EQ(m_pKopf->asked[L"innen"], 0);
}

TEST_F(ElementGroupWalk, TheXmlExportReachesEverythingWhateverTheConditionsSay)
{
    // Fails without any placeholder, so a draw request would stop here. The export must list the
    // elements below all the same.
    AddCondition(*m_pGroup, L"A", CFormularbedingung::Ungleich, L"A");
    AddElement(*m_pGroup, new CFormular_Linie)->SetBezeichnung(L"Strich");
    AddElement(*m_pGroup, new CLayouteinstellungen);
    const std::vector<std::string> lines = m_StandIn.SendXmlExport(*m_pGroup);
    // Each record writes its own fields first and then its children between its Begin and End
    // lines, a group its conditions before its elements. The note ids are taken from the records
    // themselves, so that the expectation depends on no fixed number.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Begin Formular_Zeichenelementgruppe",
                         "Bezeichnung=Gruppe",
                         "DataNoteId=" + ToUTF8(m_pGroup->GetFieldText(L"DataNoteId")),
                         "Begin Formularbedingung",
                         "Text1=A",
                         "Text2=A",
                         "DataNoteId=" + ToUTF8(static_cast<CTreeEntry*>(m_pGroup->GetConditions()->GetAt(0))
                                                    ->GetFieldText(L"DataNoteId")),
                         "End Formularbedingung",
                         "Begin Formular_Linie",
                         "Bezeichnung=Strich",
                         "x=0,00",
                         "y=0,00",
                         "x2=0,00",
                         "y2=0,00",
                         "Rechteck=Nein",
                         "DataNoteId=" + ToUTF8(static_cast<CTreeEntry*>(m_pGroup->GetElements()->GetAt(0))
                                                    ->GetFieldText(L"DataNoteId")),
                         "End Formular_Linie",
                         "Begin Layouteinstellungen",
                         "Start Y=5,00",
                         "Abstand unten=3,00",
                         "Abstand links=2,00",
                         "Abstand rechts=2,00",
                         "Spalteneinzug links=0,50",
                         "Spalteneinzug rechts=0,10",
                         "Zeilenabstand=0,20",
                         "DataNoteId=" + ToUTF8(static_cast<CTreeEntry*>(m_pGroup->GetElements()->GetAt(1))
                                                    ->GetFieldText(L"DataNoteId")),
                         "End Layouteinstellungen",
                         "End Formular_Zeichenelementgruppe"}));
}

TEST_F(ElementGroupWalk, ALayoutDrawsOnlyWhatItsConditionsLetThrough)
{
    auto* pLayout = m_Project.Root().Add(new CFormularlayout);
    AddElement(*pLayout, new CLayouteinstellungen)->SetStartY(4.0);
    auto* pGroup = AddElement(*pLayout, new CFormular_Zeichenelementgruppe);
    pGroup->SetBezeichnung(L"Fuss");
    // The placeholder is answered by the nearest record that knows the name, here the group
    // itself. It expands to "Fuss", which is not "Kopf", so the group withholds its content.
    AddCondition(*pGroup, L"[Bezeichnung]", CFormularbedingung::Gleich, L"Kopf");
    AddElement(*pGroup, new CFormular_Text)->SetText(L"verborgen");
    // These settings come after those with 4.0 and would win if they were reached, so the 4.0
    // expected below proves that the group blocked them.
    AddElement(*pGroup, new CLayouteinstellungen)->SetStartY(8.0);
    AddLine(*pLayout, 2.0);

    // The layout answers 1 although a group inside it withheld its part: a failing group silences
    // only itself, and the line after it is still drawn.
    EXPECT_EQ(DrawnHeights(*pLayout, 1), (std::vector<int>{76}));
    EXPECT_TRUE(m_Canvas.Of(CanvasCall::DeviceText).empty());
    EXPECT_DOUBLE_EQ(m_StandIn.SendLayoutSettings(*pLayout).startY, 4.0);
}
