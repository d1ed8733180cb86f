#pragma once
// What the tests of the import forms share: the definition form tests' frame with the
// import forms registered, a definition in the test project whose UTF-16 file lies in a
// scratch folder, fields, extra columns and value rules below it, a table of what each
// control of a form shows, and the picture of a form for a reviewer in
// test-output/import/.

#include "../../export/ui/ExportFormTestSupport.h"
#include "../ImportRunSupport.h"

#include "import/ImportClassRegistration.h"
#include "import/Import_Feld.h"
#include "import/Import_aus_Textdatei.h"
#include "import/Zusatzspalte.h"
#include "import/ui/ImportFormsRegistration.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/MFCButton.h"

#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <filesystem>
#include <optional>

// One control as a form shows it: its kind, its text (the caption of a label, box or
// button, the shown text of an edit or combo) and whether the user can change it while
// the record may be edited and while it is read-only.
struct ShownControl
{
    int id;
    const char* kind;
    const wchar_t* text;
    bool editable;
    bool readOnly;
};

// A form that counts how often it is marked changed.
template <class TForm> class CCountingForm : public TForm
{
public:
    void SetChanged(int nChanged) override
    {
        changedMarks += nChanged != 0 ? 1 : 0;
        TForm::SetChanged(nChanged);
    }
    int changedMarks = 0;
};

class ImportFormTest : public DefinitionFormTest
{
protected:
    ImportFormTest()
    {
        EnsureImportClassesRegistered();
        RegisterImportForms();
        m_pDefinition = NewDefinition("daten.txt", L"Semikolon", u"Nr;Name;Betrag\r\n1;Anna;12,50\r\n");
    }
    // A test may have registered a counting form in a form's place.
    ~ImportFormTest() override { RegisterImportForms(); }

    // A definition in the project reading the file of that name, which holds the text.
    CImport_aus_Textdatei* NewDefinition(const std::string& fileName, const CString& separator,
                                         const std::u16string& text)
    {
        const std::string path = m_Folder / fileName;
        CScratchFolder::Write(path, Utf16File(text));
        auto* pDefinition = Add(new CImport_aus_Textdatei);
        pDefinition->SetDateiname(CString(path.c_str()));
        pDefinition->SetTrennzeichen(separator);
        return pDefinition;
    }
    // The record goes last into the parent's list of that caption, which owns it.
    template <class T> static T* AddBelow(CTreeEntry& parent, const CString& caption, T* pRecord)
    {
        CObArray* pList = parent.GetChildArrayByTypeName(caption);
        CTreeEntry::AttachAsChild(pRecord, pList, &parent, 0);
        pRecord->SetDocument(parent.GetDocument());
        return pRecord;
    }
    CImport_Feld* AddField(CImport_aus_Textdatei& definition)
    {
        return AddBelow(definition, L"Import-Feld", new CImport_Feld);
    }

    // The form's controls against the table, while the record may be edited and then
    // read-only; the form is editable again afterwards.
    void ExpectControls(const std::vector<ShownControl>& table)
    {
        for (const bool readOnly : {false, true})
        {
            m_pForm->SetEditable(readOnly ? 0 : 1);
            for (const ShownControl& row : table)
            {
                SCOPED_TRACE(testing::Message() << row.id << (readOnly ? " read-only" : " editable"));
                wxWindow* pControl = Control(row.id);
                ASSERT_NE(pControl, nullptr);
                EXPECT_EQ(KindOf(pControl), std::string(row.kind));
                EXPECT_EQ(TextOf(pControl), CString(row.text));
                EXPECT_EQ(Usable(pControl), readOnly ? row.readOnly : row.editable);
            }
        }
        m_pForm->SetEditable(1);
    }
    // Picks the list's entry as the user would.
    void Pick(int nComboId, int nIndex)
    {
        auto* pCombo = Control<wxComboBox>(nComboId);
        ASSERT_NE(pCombo, nullptr);
        pCombo->SetSelection(nIndex);
        wxCommandEvent picked(wxEVT_COMBOBOX, nComboId);
        picked.SetEventObject(pCombo);
        picked.SetInt(nIndex);
        pCombo->GetEventHandler()->ProcessEvent(picked);
        PumpFor(20);
    }
    // Selects the radio button as a click does.
    void Choose(int nId)
    {
        auto* pButton = Control<wxRadioButton>(nId);
        ASSERT_NE(pButton, nullptr) << nId;
        pButton->SetValue(true);
        wxCommandEvent clicked(wxEVT_RADIOBUTTON, nId);
        clicked.SetEventObject(pButton);
        clicked.SetInt(1);
        pButton->GetEventHandler()->ProcessEvent(clicked);
        PumpFor(30);
    }
    void Press(int nButtonId)
    {
        wxWindow* pButton = Control(nButtonId);
        ASSERT_NE(pButton, nullptr);
        wxCommandEvent pressed(wxEVT_BUTTON, nButtonId);
        pressed.SetEventObject(pButton);
        pButton->GetEventHandler()->ProcessEvent(pressed);
        PumpFor(20);
    }
    std::vector<CString> Items(int nComboId) const
    {
        std::vector<CString> items;
        if (auto* pCombo = Control<wxComboBox>(nComboId))
            for (unsigned int i = 0; i < pCombo->GetCount(); ++i)
                items.emplace_back(pCombo->GetString(i).wc_str());
        return items;
    }
    bool Chosen(int nId) const
    {
        auto* pButton = Control<wxRadioButton>(nId);
        return pButton != nullptr && pButton->GetValue();
    }
    // The picture of the form, with no overlapping or cut control.
    void CheckAndRender(const std::string& name)
    {
        const std::vector<std::string> findings = LayoutFindings();
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        std::filesystem::create_directories(ORVA_TEST_OUTPUT);
        EXPECT_TRUE(Render(wxString(ORVA_TEST_OUTPUT) + wxT("/") + wxString(name) + wxT(".png")));
    }

    CScratchFolder m_Folder;
    CImport_aus_Textdatei* m_pDefinition = nullptr;

private:
    static std::string KindOf(wxWindow* pControl)
    {
        if (dynamic_cast<wxStaticBox*>(pControl) != nullptr)
            return "group";
        if (dynamic_cast<wxRadioButton*>(pControl) != nullptr)
            return "radio";
        if (dynamic_cast<CCheckBox*>(pControl) != nullptr)
            return "check";
        if (dynamic_cast<wxComboBox*>(pControl) != nullptr)
            return "combo";
        if (dynamic_cast<CNumEdit*>(pControl) != nullptr)
            return "number";
        if (dynamic_cast<CNotifyChangeEdit*>(pControl) != nullptr)
            return "edit";
        if (dynamic_cast<CMFCButton*>(pControl) != nullptr)
            return "button";
        return "label";
    }
    static CString TextOf(wxWindow* pControl)
    {
        if (auto* pEdit = dynamic_cast<wxTextCtrl*>(pControl))
            return CString(pEdit->GetValue().wc_str());
        if (auto* pCombo = dynamic_cast<wxComboBox*>(pControl))
            return CString(pCombo->GetValue().wc_str());
        return CString(pControl->GetLabel().wc_str());
    }
    static bool Usable(wxWindow* pControl)
    {
        if (auto* pEdit = dynamic_cast<wxTextCtrl*>(pControl))
            return pEdit->IsEnabled() && pEdit->IsEditable();
        return pControl->IsEnabled();
    }
};
