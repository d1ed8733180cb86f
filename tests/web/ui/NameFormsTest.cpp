// The forms of the session server and of the users and sessions folders in a project
// window: their header, label and name edit, editable and read-only, and a name set
// from outside that reaches an edit nobody typed into.
#include "WebFormTestSupport.h"

#include "model/ViewHints.h"
#include "web/ui/WebNameForm.h"

namespace
{
// Opens the name form of three folder records by selecting them in a project window. The forms
// share one layout, so one table of controls and one check serve them all, fed by the rows of
// Cases. The later tests follow a name both ways between edit and record, and settle which side
// wins when both have changed.
const std::vector<ControlRow> NameFormControls = {
    {CWebNameForm::NameLabelId, ControlKind::Label, L"Name"},
    {CWebNameForm::NameEditId, ControlKind::Edit},
};

class NameFormsTest : public WebFormTest
{
protected:
    struct Case
    {
        CWebFolderRecord* pRecord;
        UINT templateId;
        const wchar_t* title;
        const wchar_t* name;
        const char* picture;
    };

    // The rows are built at each call, because the record pointers belong to the fixture of the
    // running test. The tests pick rows by index, so their order matters: server, users, sessions.
    std::vector<Case> Cases()
    {
        return {{m_pServer, CSessionServer_Dialog::TemplateId, L"SessionServer", L"Zentrale", "CSessionServer_Dialog.png"},
                {m_pUsers, CWebUsers_Dialog::TemplateId, L"WebUsers", L"Team", "CWebUsers_Dialog.png"},
                {m_pSessions, CWebSessions_Dialog::TemplateId, L"WebSessions", L"Heute", "CWebSessions_Dialog.png"}};
    }

    void CheckNameForm(const Case& c)
    {
        Select(c.pRecord);
        auto* pForm = Form<CWebNameForm>();
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetRecord(), c.pRecord);
        EXPECT_EQ(pForm->GetTemplateId(), c.templateId);
        EXPECT_EQ(pForm->GetTitle(), CString(c.title));
        EXPECT_EQ(Text(CWebNameForm::NameEditId), wxString(c.name));
        CheckForm(NameFormControls, c.picture);
    }
};

TEST_F(NameFormsTest, TheServerFormShowsItsHeaderAndTheServersName)
{
    CheckNameForm(Cases()[0]);
}

TEST_F(NameFormsTest, TheUsersFolderFormShowsItsHeaderAndTheFoldersName)
{
    CheckNameForm(Cases()[1]);
}

TEST_F(NameFormsTest, TheSessionsFolderFormShowsItsHeaderAndTheFoldersName)
{
    CheckNameForm(Cases()[2]);
}

TEST_F(NameFormsTest, ATypedNameReachesTheRecordWhenTheSelectionMoves)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.picture);
        Select(c.pRecord);
        Type(CWebNameForm::NameEditId, wxT("Neuer Name"));
        // Leaving the record is what stores the typed text; nothing else in the loop does.
        Select(m_pAnna);
        EXPECT_EQ(c.pRecord->GetName(), CString(L"Neuer Name"));
        EXPECT_TRUE(m_pDocument->IsModified());
        // Without this reset the flag of one round would satisfy the check of the next.
        m_pDocument->SetModifiedFlag(FALSE);
    }
}

TEST_F(NameFormsTest, ANameSetFromOutsideIsShownAfterANoticeAndKeptWhenStored)
{
    Select(m_pServer);
    auto* pForm = Form<CSessionServer_Dialog>();
    ASSERT_NE(pForm, nullptr);
    m_pServer->SetFieldText(L"Name", L"neu");
    m_pDocument->UpdateAllViews(nullptr, kHintEntryModified, nullptr);
    // The edit is read only after the window has had time to handle its events.
    PumpFor(20);
    EXPECT_EQ(Text(CWebNameForm::NameEditId), wxT("neu"));
    // Storing writes the edit back. Had it still held "Zentrale", the name set from outside would
    // be lost here.
    pForm->UpdateRecord(1);
    EXPECT_EQ(m_pServer->GetName(), CString(L"neu"));
}

TEST_F(NameFormsTest, ARefreshShowsANameSetFromOutsideAndKeepsATypedOne)
{
    Select(m_pServer);
    auto* pForm = Form<CSessionServer_Dialog>();
    ASSERT_NE(pForm, nullptr);
    m_pServer->SetFieldText(L"Name", L"neu");
    pForm->Refresh();
    EXPECT_EQ(Text(CWebNameForm::NameEditId), wxT("neu"));
    EXPECT_EQ(m_pServer->GetName(), CString(L"neu"));

    Type(CWebNameForm::NameEditId, wxT("getippt"));
    m_pServer->SetFieldText(L"Name", L"von außen");
    // Now both sides have changed. The typed text wins: the refresh leaves it in the edit and
    // writes it over "von außen" in the record.
    pForm->Refresh();
    EXPECT_EQ(Text(CWebNameForm::NameEditId), wxT("getippt"));
    EXPECT_EQ(m_pServer->GetName(), CString(L"getippt"));
}
} // namespace
