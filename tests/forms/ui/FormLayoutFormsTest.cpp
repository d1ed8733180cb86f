// The seven forms of the form-layout records, each opened for a filled record: their
// labels, edits with names, values and fonts, lists and boxes, the layout check, the
// header's place, the help page on activation and a picture of each
// (forms_<form class>.png).
#include "DefinitionFormTestSupport.h"

#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "forms/ui/Formular_Bitmap_Dialog.h"
#include "forms/ui/Formular_Linie_Dialog.h"
#include "forms/ui/Formular_Text_Dialog.h"
#include "forms/ui/Formular_Zeichenelementgruppe_Dialog.h"
#include "forms/ui/Formularbedingung_Dialog.h"
#include "forms/ui/Formularlayout_Dialog.h"
#include "forms/ui/Layouteinstellungen_Dialog.h"
#include "shell/HelpTopic.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/fonts/UiFonts.h"

#include <wx/choice.h>
#include <wx/image.h>
#include <wx/notebook.h>

#include <vector>

namespace
{
// One expected label. The text is compared whole, so the two leading spaces of the captions belong
// to the expectation.
struct LabelShown
{
    int id;
    const wchar_t* text;
};

// One expected edit: the control id, the name the edit reports through GetOwnerText, the text it
// displays, and whether it is a number edit.
struct EditShown
{
    int id;
    const wchar_t* name;
    const wchar_t* value;
    // Stands for two expectations at once: the font GetScaledUiFont returns for this flag, and the
    // answer of IsNumberEdit.
    bool fixedPitch;
};

// The helpers find controls by id alone, so a test opens its form before it calls them. Each one
// streams the id into its messages, because a failure inside a loop would otherwise not tell which
// table row it belongs to.
class FormLayoutFormsTest : public DefinitionFormTest
{
protected:
    // The tables may be in any order, since each row is looked up by its id.
    void ExpectLabels(const std::vector<LabelShown>& labels) const
    {
        for (const LabelShown& label : labels)
        {
            wxWindow* pLabel = Control(label.id);
            // Protects the dereferences below. An ASSERT in a void helper leaves only the helper,
            // so the remaining rows are skipped while the calling test goes on.
            ASSERT_NE(pLabel, nullptr) << label.id;
            EXPECT_EQ(pLabel->GetLabel(), wxString(label.text)) << label.id;
            EXPECT_TRUE(pLabel->IsShown()) << label.id;
        }
    }
    // The value is compared as displayed text, not as a number. A change in decimal places or in
    // the decimal comma therefore fails here even if the record holds the right value.
    void ExpectEdits(const std::vector<EditShown>& edits) const
    {
        for (const EditShown& edit : edits)
        {
            auto* pEdit = Control<CNotifyChangeEdit>(edit.id);
            ASSERT_NE(pEdit, nullptr) << edit.id;
            EXPECT_EQ(pEdit->GetOwnerText(), CString(edit.name)) << edit.id;
            EXPECT_EQ(pEdit->GetWindowText(), CString(edit.value)) << edit.id;
            EXPECT_EQ(pEdit->GetFont(), GetScaledUiFont(edit.fixedPitch)) << edit.id;
            // IsNumberEdit is compared with FALSE first, so that any nonzero answer counts as true
            // before it meets the bool.
            EXPECT_EQ(pEdit->IsNumberEdit() != FALSE, edit.fixedPitch) << edit.id;
        }
    }
    // Expects exactly these items in this order. The selection is a zero-based index, and wxChoice
    // answers -1 (wxNOT_FOUND) when nothing is selected.
    void ExpectList(int nId, const std::vector<const wchar_t*>& items, int selection) const
    {
        auto* pList = Control<wxChoice>(nId);
        ASSERT_NE(pList, nullptr) << nId;
        // Has to hold before the loop, which uses the expected size to index the real list; with a
        // shorter list GetString would be asked for items that do not exist.
        ASSERT_EQ(pList->GetCount(), items.size()) << nId;
        for (unsigned int i = 0; i < items.size(); ++i)
            EXPECT_EQ(pList->GetString(i), wxString(items[i])) << nId << " item " << i;
        EXPECT_EQ(pList->GetSelection(), selection) << nId;
    }
    // The check is the button state as a number: 0 for clear, 1 for set.
    void ExpectBox(int nId, const wchar_t* text, int check) const
    {
        auto* pBox = Control<CCheckBox>(nId);
        ASSERT_NE(pBox, nullptr) << nId;
        EXPECT_EQ(pBox->GetLabel(), wxString(text)) << nId;
        EXPECT_EQ(pBox->GetCheck(), check) << nId;
    }
    // Both checks are EXPECTs, so the picture is still rendered when the layout check has
    // findings, which is when it is most useful. A form without a notebook leaves pPages null.
    void ExpectWellLaidOutAndRender(const wxString& fileName, const wxWindow* pPages = nullptr) const
    {
        const std::vector<std::string> findings = LayoutFindings(pPages);
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        EXPECT_TRUE(Render(fileName));
    }
};

TEST_F(FormLayoutFormsTest, TheLayoutFormShowsNameAndSizesOnItsPage)
{
    auto* pLayout = Add(new CFormularlayout);
    pLayout->SetBezeichnung(L"Rechnung");
    pLayout->SetSchriftgroesse(11.0);
    pLayout->SetSchriftgroesseUeberschrift(15.0);
    pLayout->SetSchriftgroesseTabelle(10.0);
    // Set before Open, because this variable lives outside the fixture and could still hold a page
    // chosen earlier. The check for selection 0 below relies on it.
    g_FormularlayoutDialogPage = 0;
    auto* pForm = Open<CFormularlayout_Dialog>(pLayout);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateId(), 10537u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Formularlayout"));
    // For the three sizes the edit's id is one above its label's, as in 5504 and 5505. The name
    // breaks the pattern with label 5506 and edit 5508.
    ExpectLabels({{5506, L"  Bezeichnung:"},
                  {5504, L"  Schriftgröße:"},
                  {5502, L"  Schriftgröße Überschrift:"},
                  {5500, L"  Schriftgröße Tabelle:"}});
    // The sizes appear with a decimal comma and two places, so 11.0 becomes "11,00". The control
    // names drop the umlaut dots and write ß as a single S: Schriftgröße turns into SCHRIFTGROSE.
    ExpectEdits({{5508, L"CFormularlayout_BEZEICHNUNG", L"Rechnung", false},
                 {5505, L"CFormularlayout_SCHRIFTGROSE", L"11,00", true},
                 {5503, L"CFormularlayout_SCHRIFTGROSE_UBERSCHRIFT", L"15,00", true},
                 {5501, L"CFormularlayout_SCHRIFTGROSE_TABELLE", L"10,00", true}});
    wxNotebook* pPages = pForm->GetPages();
    // The page checks below dereference the notebook, so the test ends here without one.
    ASSERT_NE(pPages, nullptr);
    ASSERT_EQ(pPages->GetPageCount(), 1u);
    EXPECT_EQ(pPages->GetPageText(0), wxT("Schriftgrößen"));
    EXPECT_EQ(pPages->GetSelection(), 0);
    // wx gives a window's rectangle relative to its parent. The comparison is therefore meaningful
    // for edits that share the notebook's parent, not for children of a page.
    for (int nId : {5505, 5503, 5501})
        EXPECT_TRUE(pPages->GetRect().Contains(Control(nId)->GetRect())) << nId << " lies on the page";
    // The only form here that hands its notebook to the layout check.
    ExpectWellLaidOutAndRender(wxT("forms_CFormularlayout_Dialog.png"), pPages);
}

// No setter is called on the record, so the expected values are those a new record brings along.
// Changing a default distance of CLayouteinstellungen means changing the table here as well.
TEST_F(FormLayoutFormsTest, TheLayoutSettingsFormShowsTheSevenDistances)
{
    auto* pSettings = Add(new CLayouteinstellungen);
    auto* pForm = Open<CLayouteinstellungen_Dialog>(pSettings);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Layouteinstellungen"));
    ExpectLabels({{5512, L"  Abstand oben:"},
                  {5510, L"  Abstand unten:"},
                  {5508, L"  Abstand links:"},
                  {5506, L"  Abstand rechts:"},
                  {5504, L"  Spalteneinzug links:"},
                  {5502, L"  Spalteneinzug rechts:"},
                  {5500, L"  Zeilenabstand:"}});
    // Each edit's id is one above its label's. The distance labelled "Abstand oben" goes by the
    // name START_Y, so label and control name do not match word for word.
    ExpectEdits({{5513, L"CLayouteinstellungen_START_Y", L"5,00", true},
                 {5511, L"CLayouteinstellungen_ABSTAND_UNTEN", L"3,00", true},
                 {5509, L"CLayouteinstellungen_ABSTAND_LINKS", L"2,00", true},
                 {5507, L"CLayouteinstellungen_ABSTAND_RECHTS", L"2,00", true},
                 {5505, L"CLayouteinstellungen_SPALTENEINZUG_LINKS", L"0,50", true},
                 {5503, L"CLayouteinstellungen_SPALTENEINZUG_RECHTS", L"0,10", true},
                 {5501, L"CLayouteinstellungen_ZEILENABSTAND", L"0,20", true}});
    ExpectWellLaidOutAndRender(wxT("forms_CLayouteinstellungen_Dialog.png"));
}

// Covers every kind of control the helpers know: labels, text and number edits, a list and two
// boxes.
TEST_F(FormLayoutFormsTest, TheTextFormShowsTextPositionFontAlignmentAndFlags)
{
    auto* pText = Add(new CFormular_Text);
    pText->SetBezeichnung(L"Kopfzeile");
    // The bracketed part is expected back unchanged in the edit: the form shows the text as
    // stored, without putting a value in its place.
    pText->SetText(L"Rechnung Nr. [Nummer]");
    pText->SetX(2.5);
    pText->SetY(1.0);
    pText->SetSchriftname(L"Arial");
    pText->SetSchriftgroesse(12);
    pText->SetAusrichtung(CFormular_Text::Zentriert);
    pText->SetFett(1);
    auto* pForm = Open<CFormular_Text_Dialog>(pText);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Formular Text"));
    ExpectLabels({{5514, L"  Bezeichnung:"},
                  {5512, L"  Text:"},
                  {5510, L"  x:"},
                  {5508, L"  y:"},
                  {5506, L"  Schriftname:"},
                  {5504, L"  Schriftgröße:"},
                  {5500, L"  Ausrichtung:"}});
    // The font size is a whole number here and shows as "12", while the positions keep two
    // decimals, as in "2,50".
    ExpectEdits({{5515, L"CFormular_Text_BEZEICHNUNG", L"Kopfzeile", false},
                 {5513, L"CFormular_Text_TEXT", L"Rechnung Nr. [Nummer]", false},
                 {5511, L"CFormular_Text_X", L"2,50", true},
                 {5509, L"CFormular_Text_Y", L"1,00", true},
                 {5507, L"CFormular_Text_SCHRIFTNAME", L"Arial", false},
                 {5505, L"CFormular_Text_SCHRIFTGROSE", L"12", true}});
    // Zentriert was set above and has to select the third entry, index 2. Reordering the list
    // without the constants would show a wrong alignment.
    ExpectList(5501, {L"Linksbündig", L"Rechtsbündig", L"Zentriert"}, 2);
    ExpectBox(5503, L"fett", 1);
    // SetKursiv is not called, so this box shows the clear state next to the set one of "fett".
    ExpectBox(5502, L"kursiv", 0);
    // The text has a row of its own under its label.
    EXPECT_GT(Control(5513)->GetRect().y, Control(5512)->GetRect().GetBottom());
    // Equal left edges complete the check above: the edit stands directly below its label instead
    // of to the right of it.
    EXPECT_EQ(Control(5513)->GetRect().x, Control(5512)->GetRect().x);
    ExpectWellLaidOutAndRender(wxT("forms_CFormular_Text_Dialog.png"));
}

TEST_F(FormLayoutFormsTest, TheLineFormShowsBothPointsWidthAndRectangle)
{
    auto* pLine = Add(new CFormular_Linie);
    pLine->SetBezeichnung(L"Trennlinie");
    pLine->SetX(1.0);
    pLine->SetY(2.0);
    pLine->SetX2(19.0);
    // A value with two significant decimals: "2,25" would come out differently if the form rounded
    // to one place.
    pLine->SetY2(2.25);
    pLine->SetStrichstaerke(3);
    pLine->SetRechteck(1);
    auto* pForm = Open<CFormular_Linie_Dialog>(pLine);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Formular Linie"));
    // The ids do not follow the order of the rows: x2 and y2 have lower ids than the line width.
    // Lookup by id makes that harmless for the tables.
    ExpectLabels({{5511, L"  Bezeichnung:"},
                  {5509, L"  x:"},
                  {5507, L"  y:"},
                  {5503, L"  x2:"},
                  {5501, L"  y2:"},
                  {5505, L"  Strichstärke:"}});
    ExpectEdits({{5512, L"CFormular_Linie_BEZEICHNUNG", L"Trennlinie", false},
                 {5510, L"CFormular_Linie_X", L"1,00", true},
                 {5508, L"CFormular_Linie_Y", L"2,00", true},
                 {5504, L"CFormular_Linie_X2", L"19,00", true},
                 {5502, L"CFormular_Linie_Y2", L"2,25", true},
                 {5506, L"CFormular_Linie_STRICHSTARKE", L"3", true}});
    ExpectBox(5500, L"Rechteck", 1);
    ExpectWellLaidOutAndRender(wxT("forms_CFormular_Linie_Dialog.png"));
}

// Height and width are both set while the box "nicht isometrisch" stays clear, which is the state
// in which the width cannot be edited.
TEST_F(FormLayoutFormsTest, TheBitmapFormShowsFileSizeAndTheIsometryBox)
{
    auto* pBitmap = Add(new CFormular_Bitmap);
    pBitmap->SetBezeichnung(L"Logo");
    pBitmap->SetDateiname(L"/srv/vorlagen/logo.bmp");
    pBitmap->SetX(15.0);
    pBitmap->SetY(1.0);
    pBitmap->SetHoehe(2.0);
    pBitmap->SetBreite(3.5);
    auto* pForm = Open<CFormular_Bitmap_Dialog>(pBitmap);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Formular Bitmap"));
    ExpectLabels({{5511, L"  Bezeichnung:"},
                  {5509, L"  Dateiname:"},
                  {5507, L"  x:"},
                  {5505, L"  y:"},
                  {5503, L"  Höhe:"},
                  {5500, L"  Breite:"}});
    ExpectEdits({{5512, L"CFormular_Bitmap_BEZEICHNUNG", L"Logo", false},
                 {5510, L"CFormular_Bitmap_DATEINAME", L"/srv/vorlagen/logo.bmp", false},
                 {5508, L"CFormular_Bitmap_X", L"15,00", true},
                 {5506, L"CFormular_Bitmap_Y", L"1,00", true},
                 {5504, L"CFormular_Bitmap_HOHE", L"2,00", true},
                 {5501, L"CFormular_Bitmap_BREITE", L"3,50", true}});
    ExpectBox(5502, L"nicht isometrisch", 0);
    // With the box clear the width edit is disabled, yet the table above still expects "3,50" in
    // it: the stored width stays visible.
    EXPECT_FALSE(Control(5501)->IsEnabled());
    EXPECT_GT(Control(5500)->GetRect().x, Control(5502)->GetRect().x) << "the width's label is indented";
    ExpectWellLaidOutAndRender(wxT("forms_CFormular_Bitmap_Dialog.png"));
}

// The smallest of the forms: one label and one edit.
TEST_F(FormLayoutFormsTest, TheGroupFormShowsItsName)
{
    auto* pGroup = Add(new CFormular_Zeichenelementgruppe);
    pGroup->SetBezeichnung(L"Kopf");
    auto* pForm = Open<CFormular_Zeichenelementgruppe_Dialog>(pGroup);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Formular Zeichenelementgruppe"));
    ExpectLabels({{5500, L"  Bezeichnung:"}});
    ExpectEdits({{5501, L"CFormular_Zeichenelementgruppe_BEZEICHNUNG", L"Kopf", false}});
    ExpectWellLaidOutAndRender(wxT("forms_CFormular_Zeichenelementgruppe_Dialog.png"));
}

// Checks the header in the rendered picture rather than through a control: the form is written to
// a PNG, read back, and single pixel columns are searched for the line's colour.
TEST_F(FormLayoutFormsTest, TheHeaderLineStartsFourPixelsRightOfTheOtherFormsHeader)
{
    auto* pGroup = Add(new CFormular_Zeichenelementgruppe);
    ASSERT_NE(Open<CFormular_Zeichenelementgruppe_Dialog>(pGroup), nullptr);
    // Has to succeed first, since the same file is loaded again below.
    ASSERT_TRUE(Render(wxT("forms_header.png")));
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxT("forms_header.png"), wxBITMAP_TYPE_PNG));
    // The line's blue, RGB(81, 81, 209), in the column below the title.
    const auto blueInColumn = [&picture](int x)
    {
        // Searches rows 15 to 44 and is content with one matching pixel. The limits leave room
        // around the colour: blue 209 is above 170, red and green 81 are below 130. White fails
        // because its red and green are 255.
        for (int y = 15; y < 45; ++y)
            if (picture.GetBlue(x, y) > 170 && picture.GetRed(x, y) < 130 && picture.GetGreen(x, y) < 130)
                return true;
        return false;
    };
    // The line starts at 8 + 4 = 12, so columns 12 and 40 must hit it. Column 9 lies between the
    // two starting points and would be blue only if the line began at the other forms' place.
    EXPECT_TRUE(blueInColumn(12));
    EXPECT_TRUE(blueInColumn(40));
    EXPECT_FALSE(blueInColumn(9)) << "the other forms' line starts at 8";
}

// The bracketed text is expected in the edit just as it was set.
TEST_F(FormLayoutFormsTest, TheConditionFormShowsBothTextsAndTheRelation)
{
    auto* pCondition = Add(new CFormularbedingung);
    pCondition->SetText1(L"[Bezeichnung]");
    pCondition->SetRelation(1);
    pCondition->SetText2(L"Kopf");
    auto* pForm = Open<CFormularbedingung_Dialog>(pCondition);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTitle(), CString(L"Formularbedingung"));
    ExpectLabels({{5504, L"  Text1:"}, {5500, L"  Relation:"}, {5502, L"  Text2:"}});
    ExpectEdits({{5505, L"CFormularbedingung_TEXT1", L"[Bezeichnung]", false},
                 {5503, L"CFormularbedingung_TEXT2", L"Kopf", false}});
    // The stored relation is the list index: 1 selects "<>", and "=" is entry 0.
    ExpectList(5501, {L"=", L"<>"}, 1);
    ExpectWellLaidOutAndRender(wxT("forms_CFormularbedingung_Dialog.png"));
}

// Walks all seven record classes with one loop, closing each form by hand before the next one
// opens.
TEST_F(FormLayoutFormsTest, ActivatingAFormMakesItsRecordsPageTheHelpTopic)
{
    const struct
    {
        // Held as the common base, so that records of different classes fit into one table. All
        // seven are added while the table is initialised, before the first form opens.
        CTreeEntry* pRecord;
        const wchar_t* page;
    } cases[] = {
        {Add(new CFormularlayout), L"FormCFormularlayout.htm"},
        {Add(new CLayouteinstellungen), L"FormCLayouteinstellungen.htm"},
        {Add(new CFormular_Text), L"FormCFormular_Text.htm"},
        {Add(new CFormular_Linie), L"FormCFormular_Linie.htm"},
        {Add(new CFormular_Bitmap), L"FormCFormular_Bitmap.htm"},
        {Add(new CFormular_Zeichenelementgruppe), L"FormCFormular_Zeichenelementgruppe.htm"},
        {Add(new CFormularbedingung), L"FormCFormularbedingung.htm"},
    };
    for (const auto& c : cases)
    {
        // Names the page in every failure of this round, since the checks are the same lines for
        // all seven records.
        SCOPED_TRACE(testing::Message() << CString(c.page).str());
        CDefinitionForm* pForm = Open<CDefinitionForm>(c.pRecord);
        ASSERT_NE(pForm, nullptr);
        // Puts a foreign page in place first, so a match below can only come from the activation
        // that follows.
        SetHelpTopic(L"FormCProjekt.htm");
        // Calls the handler directly, so the test does not depend on the window system giving the
        // frame the focus.
        pForm->OnActivateView(TRUE, pForm, nullptr);
        const CString page(c.page);
        // Compares only the end of the topic, which leaves open what stands before the page name.
        EXPECT_EQ(GetHelpTopic().Right(page.GetLength()), page);
        // Closes the form in a fixed order: the project lets go of the view while it still exists,
        // and then its frame is destroyed. The two members are cleared so that no later code
        // reaches the old windows through them.
        m_Project.RemoveView(m_pForm);
        m_pFrame->Destroy();
        m_pForm = nullptr;
        m_pFrame = nullptr;
        // wx puts off deleting a destroyed top-level window until events are processed, so the
        // loop pumps them before opening the next form.
        PumpFor(20);
    }
}

TEST_F(FormLayoutFormsTest, AFormShowsOnlyARecordOfItsOwnClass)
{
    auto* pText = Add(new CFormular_Text);
    pText->SetBezeichnung(L"Kopfzeile");
    auto* pForm = Open<CFormular_Text_Dialog>(pText);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetRecord(), pText);
    auto* pLine = Add(new CFormular_Linie);
    // An entry of another class is not taken as the form's record: GetRecord answers null instead
    // of a line passed off as a text.
    pForm->SetEntry(pLine);
    EXPECT_EQ(pForm->GetRecord(), nullptr);
    // The refusal is not lasting; the form accepts a fitting record again afterwards.
    pForm->SetEntry(pText);
    EXPECT_EQ(pForm->GetRecord(), pText);
}

} // namespace
