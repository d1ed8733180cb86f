// The condition's check inside a group: both texts expanded from the condition upwards,
// compared unit by unit, and only ever clearing the check's result.
#include "LayoutRecordFixtures.h"

#include "forms/Check_Formularbedingung.h"

namespace
{
struct CheckCase
{
    const wchar_t* group;
    const wchar_t* text1;
    int relation;
    const wchar_t* text2;
    int holds;
};

const CheckCase Cases[] = {
    {L"Kopf", L"", CFormularbedingung::Gleich, L"", 1},
    {L"Kopf", L"", CFormularbedingung::Ungleich, L"", 0},
    {L"Kopf", L"Kopf", CFormularbedingung::Gleich, L"kopf", 0},
    {L"Kopf", L"Kopf", CFormularbedingung::Ungleich, L"kopf", 1},
    {L"Kopf", L"5", CFormularbedingung::Gleich, L"5,0", 0},
    {L"Kopf", L"[Bezeichnung]", CFormularbedingung::Gleich, L"Kopf", 1},
    {L"Fuss", L"[Bezeichnung]", CFormularbedingung::Gleich, L"Kopf", 0},
    {L"Kopf", L"[Text2]", CFormularbedingung::Gleich, L"x", 1},
    // The group's name "leerwert" answers with the empty text and ends the look-up.
    {L"leerwert", L"[Bezeichnung]", CFormularbedingung::Gleich, L"", 1},
    // The first "[" takes everything up to the "]" as the name, which nobody answers.
    {L"Kopf", L"a [b [Text1]", CFormularbedingung::Gleich, L"a ", 1},
    // Any other relation holds without looking at the texts.
    {L"Kopf", L"a", 7, L"b", 1},
};
} // namespace

TEST_F(FormElementTest, AConditionHoldsAsItsExpandedTextsCompare)
{
    auto* pLayout = m_Project.Root().Add(new CFormularlayout);
    pLayout->SetBezeichnung(L"Layout");
    auto* pGroup = AddElement(*pLayout, new CFormular_Zeichenelementgruppe);
    for (const CheckCase& c : Cases)
    {
        pGroup->SetBezeichnung(c.group);
        CFormularbedingung* pCondition = AddCondition(*pGroup, c.text1, c.relation, c.text2);
        CCheck_Formularbedingung check;
        pCondition->Accept(&check);
        EXPECT_EQ(check.GetResult(), c.holds) << ToUTF8(c.text1) << " in " << ToUTF8(c.group);
        EXPECT_EQ(pGroup->ConditionsHold(), c.holds != 0) << ToUTF8(c.text1);
        pCondition->Delete();
    }
}

TEST_F(FormElementTest, ANewConditionHoldsAndAConditionNeverSetsTheResultBack)
{
    CFormularbedingung condition;
    CCheck_Formularbedingung check;
    condition.Accept(&check);
    EXPECT_EQ(check.GetResult(), 1);
    check.SetResult(0);
    condition.Accept(&check);
    EXPECT_EQ(check.GetResult(), 0);
}
