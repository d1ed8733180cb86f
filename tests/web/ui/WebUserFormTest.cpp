// The web user's form in a project window: its five rows with the password masked, the
// log-out time in its "HH:MM" form, and a renamed login name announced once.
#include "WebFormTestSupport.h"

#include "web/ui/WebUser_Dialog.h"

#include <tinyxml.h>

namespace
{
using D = CWebUser_Dialog;
// Passwort is the one row that must carry wxTE_PASSWORD. ExpectControls also fails if a plain Edit
// row has that style, so the kinds here guard both directions.
const std::vector<ControlRow> UserFormControls = {
    {D::NachnameLabelId, ControlKind::Label, L"Nachname"},
    {D::NachnameEditId, ControlKind::Edit},
    {D::VornameLabelId, ControlKind::Label, L"Vorname"},
    {D::VornameEditId, ControlKind::Edit},
    {D::AnmeldenameLabelId, ControlKind::Label, L"Anmeldename"},
    {D::AnmeldenameEditId, ControlKind::Edit},
    {D::PasswortLabelId, ControlKind::Label, L"Passwort"},
    {D::PasswortEditId, ControlKind::PasswordEdit},
    {D::AusloggenLabelId, ControlKind::Label, L"Automatisch ausloggen"},
    {D::AusloggenEditId, ControlKind::Edit},
};

using WebUserFormTest = WebFormTest;

TEST_F(WebUserFormTest, TheFormShowsTheUsersTextsAndThePasswordMasked)
{
    Select(m_pAnna);
    auto* pForm = Form<CWebUser_Dialog>();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetRecord(), m_pAnna);
    EXPECT_EQ(pForm->GetTemplateId(), 19111u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"WebUser"));
    EXPECT_EQ(Text(D::NachnameEditId), wxT("Müller"));
    EXPECT_EQ(Text(D::VornameEditId), wxT("Anna"));
    EXPECT_EQ(Text(D::AnmeldenameEditId), wxT("Anna"));
    EXPECT_TRUE(Control(D::PasswortEditId)->HasFlag(wxTE_PASSWORD));
    // Masking affects only the display: the control's value is still the full password, which is
    // what a store reads back.
    EXPECT_EQ(Text(D::PasswortEditId), wxString(m_pAnna->GetPasswort().GetString()));
    EXPECT_TRUE(Control(D::AusloggenEditId)->GetFont().IsFixedWidth());
    EXPECT_FALSE(Control(D::NachnameEditId)->GetFont().IsFixedWidth());
    // Nothing of the password shows in a tip.
    EXPECT_EQ(Control(D::PasswortEditId)->GetToolTipText(), wxString());
    CheckForm(UserFormControls, "CWebUser_Dialog.png");
}

// The user starts with "1:00", which the form shows as "01:00". Nothing is typed, yet
// UpdateRecord(1) writes the padded text back, so a mere store changes the spelling in the user.
// The password goes through the same store and must come out as "geheim", not as mask characters.
TEST_F(WebUserFormTest, TheLogOutTimeShowsAndIsStoredInItsHourMinuteForm)
{
    ASSERT_EQ(m_pAnna->GetAutomatischAusloggen(), CString(L"1:00"));
    Select(m_pAnna);
    auto* pForm = Form<CWebUser_Dialog>();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Text(D::AusloggenEditId), wxT("01:00"));
    pForm->UpdateRecord(1);
    EXPECT_EQ(m_pAnna->GetAutomatischAusloggen(), CString(L"01:00"));
    EXPECT_EQ(m_pAnna->GetPasswort(), CString(L"geheim"));
}

// Selecting the users folder leaves the form, and the new name is checked in the user only after
// that. The notices are counted by the entry beside the server.
TEST_F(WebUserFormTest, ARenamedLoginIsAnnouncedOnceWithTheOldAndTheNewName)
{
    Select(m_pAnna);
    Type(D::AnmeldenameEditId, wxT("anna.mueller"));
    Select(m_pUsers);
    EXPECT_EQ(m_pAnna->GetAnmeldename(), CString(L"anna.mueller"));
    EXPECT_EQ(m_Notices.renames, 1);
    EXPECT_EQ(m_Notices.lastOldName, CString(L"Anna"));
    EXPECT_EQ(m_Notices.lastNewName, CString(L"anna.mueller"));

    // Visiting the user again without typing must add no notice, so the count stays at 1.
    Select(m_pAnna);
    Select(m_pUsers);
    EXPECT_EQ(m_Notices.renames, 1);
}

// A project whose session server was read from the record XML of the web tests.
class XmlProjectFormTest : public FormWindowTest
{
protected:
    // The server is attached to the project before it loads, and the window opens last, on a
    // project that is already filled. The load is checked with EXPECT because the ASSERT macros
    // return from the function, which a constructor does not allow.
    XmlProjectFormTest()
    {
        TiXmlDocument xml;
        xml.Parse(WebGoldenText("server_tree.xml").c_str());
        CProjekt* pProjekt = m_pDocument->GetProjekt();
        auto* pServer = new CSessionServer; // the project's list's
        CTreeEntry::AttachAsChild(pServer, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        EXPECT_EQ(pServer->LoadFromXML(xml.RootElement(), pProjekt), 1);
        pServer->SetDocument(m_pDocument.get());
        CWebUsers* pUsers = At<CWebUsers>(pServer->WebUsersList(), 0);
        m_pUser = pUsers != nullptr ? At<CWebUser>(pUsers->UserList(), 0) : nullptr;
        OpenWindow();
    }

    // Stays null when the XML yields no users folder or no first user; the test asserts it before
    // selecting.
    CWebUser* m_pUser = nullptr;
};

TEST_F(XmlProjectFormTest, SelectingAUserOfTheRecordXmlShowsItsPasswordMasked)
{
    ASSERT_NE(m_pUser, nullptr);
    Select(m_pUser);
    ASSERT_TRUE(m_pTree->FindItemOfEntry(m_pUser) != nullptr);
    auto* pForm = Form<CWebUser_Dialog>();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetRecord(), m_pUser);
    // The controls are looked up through the form by id, since the Text helper belongs to
    // WebFormTest and this fixture derives from FormWindowTest directly.
    auto* pPassword = dynamic_cast<wxTextCtrl*>(pForm->FindWindow(D::PasswortEditId));
    ASSERT_NE(pPassword, nullptr);
    EXPECT_TRUE(pPassword->HasFlag(wxTE_PASSWORD));
    EXPECT_EQ(pPassword->GetValue(), wxT("geheim"));
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(pForm->FindWindow(D::AusloggenEditId))->GetValue(), wxT("00:30"));
}
} // namespace
