// The index-tab options dialog through its parameter object: its controls, the
// exclusive kinds, the range's fields enabled by "Zahlen", and what OK and Cancel leave
// in the object.
#include "DialogTestSupport.h"

#include "folders/Register_Optionen.h"
#include "folders/ui/Register_Optionen_Dialog.h"
#include "ui/controls/CheckBox.h"

#include <wx/textctrl.h>

namespace
{
// Runs the index-tab options dialog from scripted steps and checks its controls while it is open
// and the parameter object once it has closed. Each test hands an object and its steps to Show,
// which passes both to RunWithScript together with the object's ShowDialog. The steps reach the
// controls by numeric id through helpers that look the open dialog up anew on each call, so no
// window pointer is carried from one step to the next. The last step of each script presses 1011
// for OK or 1012 for Cancel, and that choice comes back as Show's result.
CRegister_Optionen_Dialog* Dialog()
{
    return OpenDialog<CRegister_Optionen_Dialog>();
}

// The id must belong to a CCheckBox: for any other window the cast yields null, and the callers
// use the result at once.
CCheckBox* Box(int nId)
{
    return dynamic_cast<CCheckBox*>(Dialog()->FindWindow(nId));
}

wxTextCtrl* Edit(int nId)
{
    return dynamic_cast<wxTextCtrl*>(Dialog()->FindWindow(nId));
}

// A click on the box as the mouse makes it.
void Toggle(int nId)
{
    CCheckBox* pBox = Box(nId);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(wxPoint(5, 5));
        mouse.SetEventObject(pBox);
        // ProcessEvent handles the event before it returns, so the box's new state can be checked
        // right after Toggle, without waiting for the event loop.
        pBox->GetEventHandler()->ProcessEvent(mouse);
    }
}

// Ids 1002 to 1009 alternate between the four edit fields (even) and their captions (odd). True
// needs all eight enabled.
bool RangeEnabled()
{
    for (int nId = 1002; nId <= 1009; ++nId)
        if (!Dialog()->FindWindow(nId)->IsEnabled())
            return false;
    return true;
}

// This is not the negation of RangeEnabled: with only some of the eight enabled both return false,
// so a half-switched range fails either check.
bool RangeDisabled()
{
    for (int nId = 1002; nId <= 1009; ++nId)
        if (Dialog()->FindWindow(nId)->IsEnabled())
            return false;
    return true;
}

// The object is taken by reference so that a test can read what the dialog left in it. The result
// is true after OK and false after Cancel.
bool Show(CRegister_Optionen& object, std::vector<std::function<void()>> steps)
{
    return RunWithScript<CRegister_Optionen_Dialog>([&] { return object.ShowDialog(); }, std::move(steps));
}

TEST(RegisterOptionenDialogTest, AFreshObjectShowsBis10AndNothingCheckedAndTheRangeDisabled)
{
    CRegister_Optionen object;
    EXPECT_FALSE(Show(object, {[]
                               {
                                   ASSERT_NE(Dialog(), nullptr);
                                   EXPECT_EQ(Dialog()->GetTitle(), wxT("Register Optionen"));
                                   EXPECT_EQ(Edit(1006)->GetValue(), wxT("10"));
                                   EXPECT_EQ(Edit(1004)->GetValue(), wxT("0"));
                                   for (int nId : {1000, 1001, 1010})
                                       EXPECT_EQ(Box(nId)->GetCheck(), 0) << nId;
                                   const struct
                                   {
                                       int nId;
                                       const wchar_t* text;
                                   } labels[] = {{1000, L"Alphabetisch"}, {1001, L"Zahlen"},  {1003, L"Text vor"},
                                                 {1005, L"von"},          {1007, L"bis"},     {1009, L"Text nach"},
                                                 {1010, L"Monatsnamen"},  {1011, L"Ok"},      {1012, L"Abbrechen"}};
                                   for (const auto& label : labels)
                                       EXPECT_EQ(Dialog()->FindWindow(label.nId)->GetLabel(), wxString(label.text));
                                   EXPECT_TRUE(RangeDisabled());
                               },
                               []
                               {
                                   const std::vector<std::string> findings = CControlLayoutCheck(Dialog()).Findings();
                                   EXPECT_TRUE(findings.empty()) << ListFindings(findings);
                                   // The layout check above still sees the range disabled; the
                                   // effect of this click is examined in the next step.
                                   Toggle(1001);
                               },
                               []
                               {
                                   EXPECT_TRUE(RangeEnabled());
                                   EXPECT_TRUE(RenderWindow(Dialog(), wxT("form_CRegister_Optionen_Dialog.png")));
                                   ClickButton(Dialog(), 1012);
                               }}));
}

TEST(RegisterOptionenDialogTest, MonatsnamenUnchecksZahlenAndDisablesTheRange)
{
    CRegister_Optionen object;
    // Set before the dialog opens, so the first two expectations show that opening carries the
    // value into the box and enables the range.
    object.SetZahlen(1);
    EXPECT_TRUE(Show(object, {[]
                              {
                                  EXPECT_EQ(Box(1001)->GetCheck(), 1);
                                  EXPECT_TRUE(RangeEnabled());
                                  Toggle(1010);
                                  EXPECT_EQ(Box(1001)->GetCheck(), 0);
                                  EXPECT_EQ(Box(1010)->GetCheck(), 1);
                                  EXPECT_TRUE(RangeDisabled());
                                  // A second change of kind, now away from Monatsnamen, leaves
                                  // 1000 as the only checked box, which is the 1, 0, 0 read from
                                  // the object below.
                                  Toggle(1000);
                                  EXPECT_EQ(Box(1010)->GetCheck(), 0);
                                  ClickButton(Dialog(), 1011);
                              }}));
    EXPECT_EQ(object.GetAlphabetisch(), 1);
    EXPECT_EQ(object.GetZahlen(), 0);
    EXPECT_EQ(object.GetMonatsnamen(), 0);
}

TEST(RegisterOptionenDialogTest, OkTakesTheSevenValues)
{
    CRegister_Optionen object;
    EXPECT_TRUE(Show(object, {[]
                              {
                                  Toggle(1001);
                                  // The trailing blank here and the leading one in " ab" must come
                                  // back unchanged, so the texts may not be trimmed.
                                  Edit(1002)->SetValue(wxT("Fach "));
                                  Edit(1004)->SetValue(wxT("3"));
                                  Edit(1006)->SetValue(wxT("12"));
                                  Edit(1008)->SetValue(wxT(" ab"));
                                  ClickButton(Dialog(), 1011);
                              }}));
    EXPECT_EQ(object.GetZahlen(), 1);
    EXPECT_EQ(object.GetTextVor(), CString(L"Fach "));
    EXPECT_EQ(object.GetVon(), 3);
    EXPECT_EQ(object.GetBis(), 12);
    EXPECT_EQ(object.GetTextNach(), CString(L" ab"));
    // With flags of 0 or 1 the sum is 0 only if neither of the other kinds is set.
    EXPECT_EQ(object.GetAlphabetisch() + object.GetMonatsnamen(), 0);
}

TEST(RegisterOptionenDialogTest, CancelKeepsTheObjectButTheNumbersValueTheDialogSet)
{
    CRegister_Optionen object;
    object.SetTextVor(L"vorher");
    EXPECT_FALSE(Show(object, {[]
                               {
                                   Toggle(1001);
                                   Edit(1002)->SetValue(wxT("getippt"));
                                   Edit(1006)->SetValue(wxT("99"));
                                   ClickButton(Dialog(), 1012);
                               }}));
    EXPECT_EQ(object.GetTextVor(), CString(L"vorher"));
    // 10 is the value a fresh object starts with; the typed 99 was dropped.
    EXPECT_EQ(object.GetBis(), 10);
    // Ticking the box writes this flag into the object at once, while the text fields are taken
    // over only by OK, so Cancel does not bring back the 0.
    EXPECT_EQ(object.GetZahlen(), 1) << "set by the enabling while the dialog was open";
}
} // namespace
