#pragma once
// What the web form tests share: a project window whose project holds a session server
// with the users folder "Team" (users "Anna", "anton" and "Bob") and the sessions folder
// "Heute" (one session of "Anna"), a record beside the server that counts the rename
// notices reaching it, the German user locale, and the check of a form's control table.

#include "../../project/ui/FormTestSupport.h"
#include "../WebTestSupport.h"

#include "ui/controls/DateTimeEdit.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/TransparentStatic.h"

#include <wx/combobox.h>

#include <filesystem>

enum class ControlKind
{
    Label,
    Edit,
    PasswordEdit,
    Combo,
    DateEdit,
};

// One control of a form: for a label its text, for an input control whether the user
// may change it.
struct ControlRow
{
    int id;
    ControlKind kind;
    const wchar_t* label = L"";
};

// The notices outlive the project, whose users still announce their deletion when the
// window test deletes the document.
struct NoticeLogHolder
{
    NoticeLog m_Notices;
};

class WebFormTest : public NoticeLogHolder, public FormWindowTest
{
protected:
    WebFormTest()
    {
        CProjekt* pProjekt = m_pDocument->GetProjekt();
        m_pServer = new CSessionServer; // the project's list's
        m_pServer->SetName(L"Zentrale");
        CTreeEntry::AttachAsChild(m_pServer, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        m_pCounter = new CNoticeCounter(m_Notices); // the project's list's
        CTreeEntry::AttachAsChild(m_pCounter, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        m_pUsers = AddTo(*m_pServer, m_pServer->WebUsersList(), new CWebUsers);
        m_pUsers->SetName(L"Team");
        m_pAnna = AddTo(*m_pUsers, m_pUsers->UserList(), NewUser(L"Anna"));
        m_pAnna->SetNachname(L"Müller");
        m_pAnna->SetVorname(L"Anna");
        m_pAnna->SetPasswort(L"geheim");
        AddTo(*m_pUsers, m_pUsers->UserList(), NewUser(L"anton"));
        AddTo(*m_pUsers, m_pUsers->UserList(), NewUser(L"Bob"));
        m_pSessions = AddTo(*m_pServer, m_pServer->WebSessionsList(), new CWebSessions);
        m_pSessions->SetName(L"Heute");
        m_pSession = AddTo(*m_pSessions, m_pSessions->SessionList(),
                           NewSession(L"Rechnung.pdf", L"s-123", L"Anna", COleDateTime(2024, 3, 1, 12, 30, 0)));
        m_pServer->SetDocument(m_pDocument.get());
        OpenWindow();
    }

    // Each control of the table is there with its kind, its label's text and, for an
    // input control, the editability given.
    void ExpectControls(const std::vector<ControlRow>& table, bool editable) const
    {
        for (const ControlRow& row : table)
        {
            wxWindow* pControl = Control(row.id);
            ASSERT_NE(pControl, nullptr) << row.id;
            EXPECT_TRUE(pControl->IsShown()) << row.id;
            switch (row.kind)
            {
            case ControlKind::Label:
                ASSERT_NE(dynamic_cast<CTransparentStatic*>(pControl), nullptr) << row.id;
                EXPECT_EQ(pControl->GetLabel(), wxString(row.label)) << row.id;
                break;
            case ControlKind::Edit:
            case ControlKind::PasswordEdit:
            case ControlKind::DateEdit:
            {
                auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(pControl);
                ASSERT_NE(pEdit, nullptr) << row.id;
                EXPECT_EQ(pEdit->HasFlag(wxTE_PASSWORD), row.kind == ControlKind::PasswordEdit) << row.id;
                EXPECT_EQ(dynamic_cast<CDateTimeEdit*>(pControl) != nullptr, row.kind == ControlKind::DateEdit)
                    << row.id;
                EXPECT_EQ(pEdit->IsEditable(), editable) << row.id;
                break;
            }
            case ControlKind::Combo:
                ASSERT_NE(dynamic_cast<wxComboBox*>(pControl), nullptr) << row.id;
                EXPECT_EQ(pControl->IsEnabled(), editable) << row.id;
                break;
            }
        }
    }

    // The table editable as shown and read-only once the form is; no overlap or cut
    // control; the form rendered for a reviewer.
    void CheckForm(const std::vector<ControlRow>& table, const std::string& pictureName) const
    {
        ExpectControls(table, true);
        const std::vector<std::string> findings = LayoutFindings();
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        std::filesystem::create_directories(ORVA_TEST_OUTPUT);
        EXPECT_TRUE(Render(wxString(ORVA_TEST_OUTPUT) + wxT("/") + pictureName));
        m_pTree->GetFormView()->SetEditable(0);
        ExpectControls(table, false);
        m_pTree->GetFormView()->SetEditable(1);
    }

    wxString Text(int nId) const
    {
        auto* pEntry = dynamic_cast<wxTextEntry*>(Control(nId));
        return pEntry != nullptr ? pEntry->GetValue() : wxString();
    }

    ScopedLocaleOverride m_German{L"de-DE"};
    CSessionServer* m_pServer = nullptr;
    CNoticeCounter* m_pCounter = nullptr;
    CWebUsers* m_pUsers = nullptr;
    CWebUser* m_pAnna = nullptr;
    CWebSessions* m_pSessions = nullptr;
    CWebSession* m_pSession = nullptr;
};
