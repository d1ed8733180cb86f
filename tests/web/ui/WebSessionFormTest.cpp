// The web session's form in a project window: its rows, the user combo filled from the
// project's users and filtered by what is typed, a picked or typed user stored as a
// change of the session, and the last access compared to the half second.
#include "WebFormTestSupport.h"

#include "ui/controls/RegisteredCommands.h"
#include "web/ui/WebSession_Dialog.h"

namespace
{
using D = CWebSession_Dialog;
// CheckForm walks this table twice, first with the form editable and then read-only, so each input
// row is checked in both states. An Edit or DateEdit row is judged by IsEditable, the Combo row by
// IsEnabled. A label's text must match exactly.
const std::vector<ControlRow> SessionFormControls = {
    {D::DokumentLabelId, ControlKind::Label, L"Dokument"},
    {D::DokumentEditId, ControlKind::Edit},
    {D::SessionkennungLabelId, ControlKind::Label, L"Sessionkennung"},
    {D::SessionkennungEditId, ControlKind::Edit},
    {D::BenutzerLabelId, ControlKind::Label, L"Benutzer"},
    {D::BenutzerComboId, ControlKind::Combo},
    {D::LetzterZugriffLabelId, ControlKind::Label, L"Letzter Zugriff"},
    {D::LetzterZugriffEditId, ControlKind::DateEdit},
};

class WebSessionFormTest : public WebFormTest
{
protected:
    // The form comes from selecting the session in the project window, so the selection has to
    // precede the lookup. Callers assert the result against null before they use it.
    D* ShowSession()
    {
        Select(m_pSession);
        return Form<D>();
    }

    wxComboBox* Combo() const { return Control<wxComboBox>(D::BenutzerComboId); }

    // The names come in the order of the list, so a comparison with an expected vector checks the
    // sequence as well as the content.
    std::vector<wxString> Listed() const
    {
        std::vector<wxString> names;
        for (unsigned int i = 0; i < Combo()->GetCount(); ++i)
            names.push_back(Combo()->GetString(i));
        return names;
    }

    // Types the text into the combo as the user would replace its text.
    void TypeUser(const wxString& text)
    {
        // SetValue sends a text event, as typing does, where ChangeValue would stay silent and
        // leave the filter untouched. The pump gives pending events time to run before a test
        // reads the list.
        Combo()->SetValue(text);
        PumpFor(20);
    }

    // The combo loses the focus.
    void LeaveCombo()
    {
        // The event is handed straight to the combo's handler, so the test does not depend on
        // which window really has the focus. ProcessEvent is synchronous: the handlers have run
        // when it returns, and no pump is needed.
        wxFocusEvent leave(wxEVT_KILL_FOCUS, D::BenutzerComboId);
        leave.SetEventObject(Combo());
        Combo()->GetEventHandler()->ProcessEvent(leave);
    }

    // The session's link to Anna, as the binding walk sets it.
    void LinkAnna() { m_pSession->SetWebUser(m_pAnna); }
};

TEST_F(WebSessionFormTest, TheFormShowsTheSessionAndListsTheProjectsUsers)
{
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetRecord(), m_pSession);
    EXPECT_EQ(pForm->GetTemplateId(), 19135u);
    EXPECT_EQ(pForm->GetTitle(), CString(L"WebSession"));
    EXPECT_EQ(Text(D::DokumentEditId), wxT("Rechnung.pdf"));
    EXPECT_EQ(Text(D::SessionkennungEditId), wxT("s-123"));
    EXPECT_EQ(Combo()->GetValue(), wxT("Anna"));
    EXPECT_EQ(Text(D::LetzterZugriffEditId), wxT("01.03.2024 12:30:00"));
    // The combo already shows "Anna", yet all three users are listed: the text shown on opening
    // does not filter, only typing does.
    EXPECT_EQ(Listed().size(), 3u);
    CheckForm(SessionFormControls, "CWebSession_Dialog.png");
}

// "an" matches the start of "Anna" only with case ignored and that of "anton" as it stands, while
// "Bob" drops out. An empty text matches everyone, so the full list returns.
TEST_F(WebSessionFormTest, TypingListsTheUsersThatContainTheTextCaseAside)
{
    ASSERT_NE(ShowSession(), nullptr);
    TypeUser(wxT("an"));
    EXPECT_EQ(Listed(), (std::vector<wxString>{wxT("Anna"), wxT("anton")}));
    TypeUser(wxString());
    EXPECT_EQ(Listed(), (std::vector<wxString>{wxT("Anna"), wxT("anton"), wxT("Bob")}));
}

TEST_F(WebSessionFormTest, APickedUserIsStoredAtOnceAndTheParentAskedToShowItsDataAnew)
{
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    int updates = 0;
    const UINT updateId = GetRegisteredCommandId(KelmoUpdateDocument);
    // The request is counted at the form's parent, and Skip lets the parent's other handlers see
    // it too. The binding is in place before the combo is touched, so the single update expected
    // at the end also covers the emptying of the text.
    pForm->GetParent()->Bind(EVT_REGISTERED_COMMAND,
                             [&](wxCommandEvent& event)
                             {
                                 if (static_cast<UINT>(event.GetId()) == updateId)
                                     ++updates;
                                 event.Skip();
                             });
    TypeUser(wxString());
    const int bob = Combo()->FindString(wxT("Bob"));
    ASSERT_GE(bob, 0);
    // SetSelection sends no event by itself, so the pick is built by hand with the index and
    // string a real one would carry.
    Combo()->SetSelection(bob);
    wxCommandEvent pick(wxEVT_COMBOBOX, D::BenutzerComboId);
    pick.SetEventObject(Combo());
    pick.SetInt(bob);
    pick.SetString(wxT("Bob"));
    Combo()->GetEventHandler()->ProcessEvent(pick);
    PumpFor(30);
    EXPECT_EQ(m_pSession->GetBenutzer(), CString(L"Bob"));
    EXPECT_EQ(Combo()->GetValue(), wxT("Bob"));
    EXPECT_EQ(pForm->GetChanged(), 1);
    EXPECT_EQ(updates, 1);
}

// "Carl" is none of the project's users, so a free name is accepted. A link still pointing to Anna
// would contradict it. Selecting the folder afterwards leaves the form, and by then the change has
// reached the document.
TEST_F(WebSessionFormTest, ATypedUserIsStoredWhenTheComboIsLeftAndTheLinkDropped)
{
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    LinkAnna();
    ASSERT_EQ(m_pSession->GetWebUser(), m_pAnna);
    TypeUser(wxT("Carl"));
    LeaveCombo();
    EXPECT_EQ(m_pSession->GetBenutzer(), CString(L"Carl"));
    EXPECT_EQ(pForm->GetChanged(), 1);
    EXPECT_EQ(m_pSession->GetWebUser(), nullptr);
    Select(m_pSessions);
    EXPECT_TRUE(m_pDocument->IsModified());
}

// The link goes even though the name stays "Anna", and its loss alone does not count as a change.
TEST_F(WebSessionFormTest, LeavingTheComboUnchangedDropsTheLinkAndChangesNothing)
{
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    LinkAnna();
    LeaveCombo();
    EXPECT_EQ(m_pSession->GetBenutzer(), CString(L"Anna"));
    EXPECT_EQ(pForm->GetChanged(), 0);
    EXPECT_EQ(m_pSession->GetWebUser(), nullptr);
}

TEST_F(WebSessionFormTest, AnEmptyLastAccessIsStoredAsAnInvalidDate)
{
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    Type(D::LetzterZugriffEditId, wxString());
    // The argument 1 carries the controls' contents into the session. The session held a valid
    // date before, so the invalid one counts as a change.
    pForm->UpdateRecord(1);
    EXPECT_EQ(m_pSession->GetLetzterZugriff().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(pForm->GetChanged(), 1);
}

TEST_F(WebSessionFormTest, DatesLessThanHalfASecondApartAreTheSame)
{
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    const COleDateTime stored = m_pSession->GetLetzterZugriff();
    const struct
    {
        double seconds;
        int changed;
    } cases[] = {{0.4, 0}, {-0.4, 0}, {0.6, 1}, {-0.6, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        // Every case starts from the stored date and a cleared flag. Otherwise the date stored by
        // the 0.6 case would be the base for -0.6, which would then be measured 1.2 seconds away.
        m_pSession->SetLetzterZugriff(stored);
        pForm->SetChanged(0);
        // The edit's text shows whole seconds, so the fraction is given through the form's setter
        // instead of being typed. A COleDateTimeSpan counts in days: 0.4 seconds become 0.4 /
        // 86400.
        pForm->SetLetzterZugriff(stored + COleDateTimeSpan(c.seconds / 86400.0));
        pForm->StoreToRecord();
        EXPECT_EQ(pForm->GetChanged(), c.changed);
    }
}

TEST_F(WebSessionFormTest, TwoInvalidDatesAreNoChange)
{
    // The date is set before the form is shown, so that the form loads it and leaves the edit
    // empty. Storing reads the empty text back as invalid, and the comparison has to treat invalid
    // against invalid as equal.
    m_pSession->SetLetzterZugriff(InvalidDate());
    D* pForm = ShowSession();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Text(D::LetzterZugriffEditId), wxString());
    pForm->UpdateRecord(1);
    EXPECT_EQ(pForm->GetChanged(), 0);
    Select(m_pSessions);
    EXPECT_FALSE(m_pDocument->IsModified());
}
} // namespace
