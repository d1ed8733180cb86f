// The password dialogs run through the values' Edit with scripted entries: the entry
// dialog's caption, OK and Cancel, the new password taken only when both entries are
// equal, and the mismatch shown in the error window while the dialog stays open. Each
// dialog is rendered to test-output/web/ for a reviewer.
#include "../../folders/ui/DialogTestSupport.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "app/ui/ProgramRegistrations.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "web/PasswordValues.h"
#include "web/ui/PasswordDialogs.h"

#include <wx/textctrl.h>

#include <filesystem>

namespace
{
using E = CPassworteingabe_Dialog;
using N = CNeues_Passwort_Dialog;

// Runs the modal password dialogs without a person at the keyboard. Edit returns only when its
// dialog closes, so RunWithScript gets that call together with the steps that check, type and
// click in the meantime, the last of them closing the dialog. Afterwards the tests read the value
// object to see whether the entries were taken or dropped. Messages for the error window are
// caught in m_Shown.
class PasswordDialogsTest : public ::testing::Test
{
protected:
    PasswordDialogsTest()
    {
        RegisterProgramClassesAndSelfTests();
        // The shower records the message and answers 1 at once, where a real window would wait for
        // a click.
        SetErrorWindowShower(
            [this](const CString& message, const CString& title)
            {
                m_Shown.push_back({message, title});
                return 1;
            });
    }
    // The shower holds a pointer to this fixture, so it has to be taken out before the fixture is
    // gone.
    ~PasswordDialogsTest() override { SetErrorWindowShower({}); }

    // ASSERT_NE returns from a void function only, and it leaves just this helper: the step that
    // called it goes on.
    template <class TDialog> static void TypeInto(int nId, const wxString& text)
    {
        auto* pEdit = dynamic_cast<wxTextCtrl*>(OpenDialog<TDialog>()->FindWindow(nId));
        ASSERT_NE(pEdit, nullptr) << nId;
        pEdit->SetValue(text);
    }
    template <class TDialog> static wxString Entry(int nId)
    {
        auto* pEdit = dynamic_cast<wxTextCtrl*>(OpenDialog<TDialog>()->FindWindow(nId));
        return pEdit != nullptr ? pEdit->GetValue() : wxString(wxT("<none>"));
    }
    // The dialog's edits masked and light yellow, its buttons with their images and
    // texts, nothing overlapping or cut, and its picture for a reviewer.
    template <class TDialog> void CheckDialog(std::initializer_list<int> edits, const char* picture)
    {
        TDialog* pDialog = OpenDialog<TDialog>();
        ASSERT_NE(pDialog, nullptr);
        for (int nId : edits)
        {
            // The cast to the program's own edit class is needed for GetBackColor; the helpers
            // above get by with the plain wxTextCtrl.
            auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(pDialog->FindWindow(nId));
            ASSERT_NE(pEdit, nullptr) << nId;
            EXPECT_TRUE(pEdit->HasFlag(wxTE_PASSWORD)) << nId;
            EXPECT_EQ(pEdit->GetBackColor(), CPasswordDialog::EditBackground) << nId;
        }
        EXPECT_EQ(pDialog->FindWindow(CPasswordDialog::OkId)->GetLabel(), wxT("OK"));
        EXPECT_EQ(pDialog->FindWindow(CPasswordDialog::CancelId)->GetLabel(), wxT("Abbrechen"));
        EXPECT_TRUE(dynamic_cast<CMFCButton*>(pDialog->FindWindow(CPasswordDialog::OkId))->GetBitmap().IsOk());
        EXPECT_TRUE(dynamic_cast<CMFCButton*>(pDialog->FindWindow(CPasswordDialog::CancelId))->GetBitmap().IsOk());
        // The findings are printed with the failure, so a control that overlaps or is cut can be
        // told from the test log.
        const std::vector<std::string> findings = CControlLayoutCheck(pDialog).Findings();
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        // The folder has to exist before the picture is written into it. An existing folder is no
        // error.
        std::filesystem::create_directories(ORVA_TEST_OUTPUT);
        EXPECT_TRUE(RenderWindow(pDialog, wxString(ORVA_TEST_OUTPUT) + wxT("/") + picture));
    }

    struct Shown
    {
        CString message;
        CString title;
    };
    std::vector<Shown> m_Shown;
};

TEST_F(PasswordDialogsTest, TheEntryDialogTakesTheFirstTextAsCaptionAndTheTypedPasswordOnOk)
{
    // The first text of this value is the caption and the second the password, unlike the value
    // for a new password, which holds the password and its repetition.
    CPassworteingabe value;
    value.SetFirst(L"Kennwort für Anna");
    value.SetSecond(L"alt");
    const BOOL result = RunWithScript<E>(
        [&] { return value.Edit(nullptr); },
        {[] { ASSERT_NE(OpenDialog<E>(), nullptr); },
         [&]
         {
             EXPECT_EQ(OpenDialog<E>()->GetTitle(), wxT("Kennwort für Anna"));
             EXPECT_EQ(OpenDialog<E>()->FindWindow(E::PasswortLabelId)->GetLabel(), wxT("  Passwort:"));
             // The old password stands in the edit when the dialog opens. This is checked before
             // anything is typed, and the picture is taken in that state too.
             EXPECT_EQ(Entry<E>(E::PasswortEditId), wxT("alt"));
             CheckDialog<E>({E::PasswortEditId}, "CPassworteingabe_Dialog.png");
             TypeInto<E>(E::PasswortEditId, wxT("neu"));
         },
         [] { ClickButton(OpenDialog<E>(), CPasswordDialog::OkId); }});
    EXPECT_TRUE(result);
    EXPECT_EQ(value.GetSecond(), CString(L"neu"));
    // OK writes back the password only; the caption stays as it was given.
    EXPECT_EQ(value.GetFirst(), CString(L"Kennwort für Anna"));
}

TEST_F(PasswordDialogsTest, AnEmptyFirstTextGivesAnEmptyCaptionAndCancelKeepsTheValue)
{
    CPassworteingabe value;
    value.SetSecond(L"alt");
    const BOOL result = RunWithScript<E>(
        [&] { return value.Edit(nullptr); },
        {[] { ASSERT_NE(OpenDialog<E>(), nullptr); },
         [&]
         {
             // No first text was set, and the dialog shows just that instead of a title of its
             // own.
             EXPECT_EQ(OpenDialog<E>()->GetTitle(), wxString());
             // Something has to be typed before Cancel, or the unchanged "alt" would not show that
             // the entry was dropped.
             TypeInto<E>(E::PasswortEditId, wxT("neu"));
         },
         [] { ClickButton(OpenDialog<E>(), CPasswordDialog::CancelId); }});
    EXPECT_FALSE(result);
    EXPECT_EQ(value.GetSecond(), CString(L"alt"));
}

TEST_F(PasswordDialogsTest, TwoEmptyEntriesAreEqualAndCloseWithOk)
{
    // Nothing is set or typed, so the comparison runs on two empty texts. They count as equal, and
    // there is no demand for a password of some least length.
    CNeues_Passwort value;
    const BOOL result = RunWithScript<N>(
        [&] { return value.Edit(nullptr); },
        {[] { ASSERT_NE(OpenDialog<N>(), nullptr); },
         [&]
         {
             EXPECT_EQ(OpenDialog<N>()->GetTitle(), wxT("Neues Passwort"));
             // The labels of this dialog are written with "ß", while the entry dialog has
             // "Passwort"; both start with two blanks, which belong to the expected text.
             EXPECT_EQ(OpenDialog<N>()->FindWindow(N::PasswortLabelId)->GetLabel(), wxT("  Paßwort:"));
             EXPECT_EQ(OpenDialog<N>()->FindWindow(N::WiederholungLabelId)->GetLabel(),
                       wxT("  Paßwortwiederholung:"));
             CheckDialog<N>({N::PasswortEditId, N::WiederholungEditId}, "CNeues_Passwort_Dialog.png");
         },
         [] { ClickButton(OpenDialog<N>(), CPasswordDialog::OkId); }});
    EXPECT_TRUE(result);
    EXPECT_TRUE(value.GetFirst().IsEmpty());
    EXPECT_TRUE(value.GetSecond().IsEmpty());
    EXPECT_TRUE(m_Shown.empty());
}

TEST_F(PasswordDialogsTest, EntriesThatDifferInCaseShowTheMismatchAndTheDialogStaysOpen)
{
    CNeues_Passwort value;
    // The old value differs from both entries, so the checks at the end can tell whether one of
    // them slipped into it.
    value.SetFirst(L"alt");
    value.SetSecond(L"alt");
    const BOOL result = RunWithScript<N>(
        [&] { return value.Edit(nullptr); },
        {[] { ASSERT_NE(OpenDialog<N>(), nullptr); },
         [&]
         {
             // The entries differ in the case of one letter only, so a comparison that ignored
             // case would accept them and close the dialog.
             TypeInto<N>(N::PasswortEditId, wxT("Abc"));
             TypeInto<N>(N::WiederholungEditId, wxT("abc"));
         },
         [] { ClickButton(OpenDialog<N>(), CPasswordDialog::OkId); },
         [&]
         {
             ASSERT_NE(OpenDialog<N>(), nullptr) << "the dialog stays open";
             // The count is asserted first, since the lines below read element 0.
             ASSERT_EQ(m_Shown.size(), 1u);
             // The text of the mismatch travels as the title, and the message itself is empty. It
             // comes from the string table, entry 10156.
             EXPECT_TRUE(m_Shown[0].message.IsEmpty());
             EXPECT_EQ(m_Shown[0].title, CString(L"Paßwort und Paßwortwiederholung stimmen nicht überein"));
             EXPECT_EQ(m_Shown[0].title, LoadResString(10156));
             // Both entries are still there after the message, so the user can correct one without
             // typing the other again.
             EXPECT_EQ(Entry<N>(N::PasswortEditId), wxT("Abc"));
             EXPECT_EQ(Entry<N>(N::WiederholungEditId), wxT("abc"));
         },
         [] { ClickButton(OpenDialog<N>(), CPasswordDialog::CancelId); }});
    // The script ends with Cancel because the dialog would otherwise stay open and Edit would not
    // return. The refused OK before it has left no trace in the value.
    EXPECT_FALSE(result);
    EXPECT_EQ(value.GetFirst(), CString(L"alt"));
    EXPECT_EQ(value.GetSecond(), CString(L"alt"));
}

TEST_F(PasswordDialogsTest, EqualEntriesAreTakenAsTheNewPasswordAndItsRepetition)
{
    CNeues_Passwort value;
    const BOOL result = RunWithScript<N>(
        [&] { return value.Edit(nullptr); },
        {[] { ASSERT_NE(OpenDialog<N>(), nullptr); },
         [&]
         {
             // The umlauts show that the text passes from the edit into the value unchanged,
             // beyond plain ASCII.
             TypeInto<N>(N::PasswortEditId, wxT("Gänseblümchen"));
             TypeInto<N>(N::WiederholungEditId, wxT("Gänseblümchen"));
         },
         [] { ClickButton(OpenDialog<N>(), CPasswordDialog::OkId); }});
    EXPECT_TRUE(result);
    // Both halves of the value are filled, although equal entries make the second a copy of the
    // first.
    EXPECT_EQ(value.GetFirst(), CString(L"Gänseblümchen"));
    EXPECT_EQ(value.GetSecond(), CString(L"Gänseblümchen"));
}
} // namespace
