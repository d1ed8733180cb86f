#pragma once
// What the tests of the definition forms share: a frame that holds one form made by the
// form factory for a record of the stand-in's project (German locale), as the project
// window shows it; the frame is the form's parent and its tree view, and counts the
// registered commands that reach it. Helpers type into the form's controls and click its
// check boxes as a user would, and render the form for a reviewer.

#include "support/ControlLayoutCheck.h"
#include "support/ToolkitWaits.h"
#include "support/record_processing/RecordProcessingStandIn.h"

#include "forms/FormLayoutClassRegistration.h"
#include "forms/ui/DefinitionForm.h"
#include "forms/ui/FormLayoutFormsRegistration.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "model/ui/TreeFormFactory.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/RegisteredCommands.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <map>

class CCountingFrame : public wxFrame
{
public:
    explicit CCountingFrame(const wxSize& clientSize)
        : wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Formular"), wxPoint(0, 0), wxDefaultSize)
    {
        SetClientSize(clientSize);
        Bind(EVT_REGISTERED_COMMAND, [this](wxCommandEvent& event) { ++m_Counts[event.GetId()]; });
    }

    int Count(LPCWSTR name) const
    {
        const auto found = m_Counts.find(static_cast<int>(GetRegisteredCommandId(name)));
        return found != m_Counts.end() ? found->second : 0;
    }
    void ResetCounts() { m_Counts.clear(); }

private:
    std::map<int, int> m_Counts;
};

class DefinitionFormTest : public ::testing::Test
{
protected:
    DefinitionFormTest() : m_German(L"de-DE")
    {
        EnsureFormLayoutClassesRegistered();
        RegisterFormLayoutForms();
    }
    ~DefinitionFormTest() override
    {
        if (m_pForm != nullptr)
            m_Project.RemoveView(m_pForm);
        if (m_pFrame != nullptr)
            m_pFrame->Destroy();
        PumpFor(30);
    }

    // The record goes into the project's list, which owns it.
    template <class T> T* Add(T* pRecord) { return m_Project.Root().Add(pRecord); }

    // The record's form as the project window opens it: made by the factory under the
    // record's form class, bound, set up, laid out, read-only for a record that may not
    // be edited.
    template <class TForm> TForm* Open(CTreeEntry* pRecord, const wxSize& clientSize = wxSize(1280, 800))
    {
        m_pFrame = new CCountingFrame(clientSize); // the top window's
        CTreeFormView* pView =
            CreateTreeForm(CString(pRecord->GetFormViewClass()->m_lpszClassName), m_pFrame, pRecord);
        auto* pForm = dynamic_cast<TForm*>(pView);
        EXPECT_NE(pForm, nullptr);
        if (pForm == nullptr)
            return nullptr;
        m_pForm = pForm;
        pForm->SetNotificationWindow(m_pFrame);
        m_Project.AddView(pForm);
        m_pFrame->Show();
        PumpFor(50);
        pForm->OnInitialUpdate();
        pForm->SetSize(m_pFrame->GetClientSize());
        pForm->RecalcLayout();
        if (!pRecord->IsEditable())
            pForm->SetEditable(0);
        pForm->SetChanged(0);
        PumpFor(50);
        m_pFrame->ResetCounts();
        return pForm;
    }

    template <class TControl = wxWindow> TControl* Control(int nId) const
    {
        return dynamic_cast<TControl*>(m_pForm->FindWindow(nId));
    }
    // Replaces the edit's text as the user would.
    void Type(int nId, const wxString& text)
    {
        auto* pEdit = Control<wxTextCtrl>(nId);
        ASSERT_NE(pEdit, nullptr) << nId;
        pEdit->SetValue(text);
        PumpFor(10);
    }
    CString Shown(int nId) const
    {
        auto* pEdit = Control<wxTextCtrl>(nId);
        return pEdit != nullptr ? CString(pEdit->GetValue().wc_str()) : CString(L"<none>");
    }
    // Toggles the check box as a click does.
    void Click(int nId)
    {
        auto* pBox = Control<CCheckBox>(nId);
        ASSERT_NE(pBox, nullptr) << nId;
        pBox->SetCheck(pBox->GetCheck() == 1 ? 0 : 1);
        wxCommandEvent clicked(wxEVT_CHECKBOX, nId);
        clicked.SetEventObject(pBox);
        pBox->GetEventHandler()->ProcessEvent(clicked);
        PumpFor(30);
    }
    // The form's overlap and cut findings; the page control frames the controls on it.
    std::vector<std::string> LayoutFindings(const wxWindow* pPages = nullptr) const
    {
        CControlLayoutCheck check(m_pForm);
        if (pPages != nullptr)
            check.Without(pPages);
        return check.Findings();
    }
    // The form as a reviewer sees it, written to the build folder.
    bool Render(const wxString& fileName) const
    {
        m_pFrame->Raise();
        PumpFor(150);
        const wxSize size = m_pForm->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC memory(bitmap);
            wxScreenDC screen;
            const wxPoint origin = m_pForm->ClientToScreen(wxPoint(0, 0));
            memory.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
        }
        return bitmap.ConvertToImage().SaveFile(fileName, wxBITMAP_TYPE_PNG);
    }

    ScopedLocaleOverride m_German;
    CRecordProcessingProject m_Project;
    CCountingFrame* m_pFrame = nullptr;
    CDefinitionForm* m_pForm = nullptr;
};
