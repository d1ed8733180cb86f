/*
 * Builds a form from a table of control rows and moves values between its controls and a record.
 * Create makes and places the controls, SetEntry chooses the record, and OnInitialUpdate loads it
 * once. Values travel through m_Values, keyed by control id: LoadFromRecord fills and shows it,
 * while saving reads the controls into it and WriteValuesToRecord carries it on, but only after a
 * read that passed. Clicks on bound check boxes and radio buttons and picks from an editable combo
 * change the record at once and notify its observers with a copy of the old state.
 */
#include "forms/ui/DefinitionForm.h"

#include "forms/DefinitionRecord.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/RecordViewHints.h"
#include "platform/wx/FrameworkExchanges.h"
#include "shell/HelpTopic.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/RegisteredCommands.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/DialogHeader.h"
#include "ui/dialogs/DialogUnits.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr int ScrollStep = 10;
const wxColour FormBackground(240, 240, 240);
constexpr COLORREF ImageButtonFace = 0xFFFFFF;
// Labels and check boxes on a tab page paint its white around their text.
constexpr COLORREF PageBackground = RGB(255, 255, 255);

// Compares rounded values, so a difference that RoundDouble removes does not mark the record as
// changed. NaN is tested first and counts as different, even against another NaN.
bool DecimalsDiffer(double recordValue, double formValue)
{
    return std::isnan(recordValue) || std::isnan(formValue) || RoundDouble(recordValue) != RoundDouble(formValue);
}
} // namespace

CDefinitionForm::CDefinitionForm(UINT nTemplateId, CRuntimeClass* pRecordClass,
                                 std::span<const DefinitionFormControl> controls)
    : CTreeFormView(nTemplateId), m_pRecordClass(pRecordClass), m_Controls(controls)
{
    Bind(wxEVT_SIZE, &CDefinitionForm::OnSize, this);
    Bind(wxEVT_PAINT, &CDefinitionForm::OnPaint, this);
    Bind(wxEVT_CHILD_FOCUS, &CDefinitionForm::OnChildFocus, this);
    Bind(wxEVT_CHECKBOX, &CDefinitionForm::OnCheckBoxEvent, this);
    Bind(wxEVT_RADIOBUTTON, &CDefinitionForm::OnCheckBoxEvent, this);
    Bind(wxEVT_COMBOBOX, &CDefinitionForm::OnComboPicked, this);
}

// The font has to be set before the controls are made and placed, because the dialog units and the
// best sizes depend on it. One control that cannot be made fails the whole form.
bool CDefinitionForm::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    SetBackgroundColour(FormBackground);
    // The template's dialog units are those of the user-interface font.
    SetFont(GetScaledUiFont(false));
    for (const DefinitionFormControl& control : m_Controls)
        if (CreateControl(control) == nullptr)
            return false;
    PlaceControls();
    SetScrollRate(ScrollStep, ScrollStep);
    return true;
}

// Returns null when a control cannot be made or its kind is unknown, which makes Create fail. The
// returned pointer does not pass ownership: the parent window deletes its children.
wxWindow* CDefinitionForm::CreateControl(const DefinitionFormControl& control)
{
    // Every control is a child of the form once made.
    switch (control.kind)
    {
    case DefinitionControlKind::Label:
        return new CTransparentStatic(this, control.id, wxString(control.text));
    case DefinitionControlKind::TextEdit:
    case DefinitionControlKind::NumberEdit:
    {
        // Made in two steps, object first and window second. The unique_ptr frees the object if
        // Create fails; after success the form owns it, so it must be released.
        std::unique_ptr<CNotifyChangeEdit> pEdit;
        if (control.kind == DefinitionControlKind::NumberEdit)
            pEdit = std::make_unique<CNumEdit>();
        else
            pEdit = std::make_unique<CNotifyChangeEdit>();
        if (!pEdit->Create(this, control.id, wxEmptyString, wxDefaultPosition, wxDefaultSize, control.style))
            return nullptr;
        return pEdit.release();
    }
    case DefinitionControlKind::CheckBox:
        return new CCheckBox(this, control.id, wxString(control.text));
    case DefinitionControlKind::RadioButton:
        return new wxRadioButton(this, control.id, wxString(control.text), wxDefaultPosition, wxDefaultSize,
                                 control.style);
    case DefinitionControlKind::GroupBox:
        return new wxStaticBox(this, control.id, wxString(control.text));
    case DefinitionControlKind::DropDownList:
    {
        auto pList = std::make_unique<wxChoice>();
        if (!CreateDropDownList(*pList, this, control.id))
            return nullptr;
        // The order of the items matters: the list is exchanged by index, so the position of an
        // entry is the number stored in the record. With three items the record holds 0, 1 or 2.
        for (const DefinitionComboItem& item : control.items)
            pList->Append(wxString(item.Text().GetString()));
        return pList.release();
    }
    case DefinitionControlKind::ComboWithEdit:
    {
        auto* pCombo = new wxComboBox(this, control.id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                      nullptr, wxCB_DROPDOWN | control.style);
        for (const DefinitionComboItem& item : control.items)
            pCombo->Append(wxString(item.Text().GetString()));
        return pCombo;
    }
    case DefinitionControlKind::ImageButton:
    {
        auto pButton = std::make_unique<CMFCButton>();
        if (!CreateImageButton(*pButton, CString(), this, control.id, control.image))
            return nullptr;
        pButton->SetTooltip(CString());
        pButton->SetFaceColor(ImageButtonFace, TRUE);
        return pButton.release();
    }
    case DefinitionControlKind::PageControl:
    {
        auto* pPages = new wxNotebook(this, control.id);
        for (const DefinitionComboItem& item : control.items)
            pPages->AddPage(new wxPanel(pPages), wxString(item.Text().GetString())); // the notebook's
        // The page's controls are the form's and lie above it.
        pPages->Lower();
        return pPages;
    }
    }
    return nullptr;
}

// Works in two passes. The first collects the room the controls need, from which the two axes are
// made; the second places each control along these axes. The page control adds no need of its own
// but is placed with the others. Always starts from the table's dialog units, so it can run again
// after each size change without adding up errors.
void CDefinitionForm::PlaceControls()
{
    std::vector<DialogUnitNeed> widths;
    std::vector<DialogUnitNeed> heights;
    for (const DefinitionFormControl& control : m_Controls)
    {
        wxWindow* pControl = GetControl(control.id);
        if (pControl == nullptr || control.kind == DefinitionControlKind::PageControl)
            continue;
        const wxSize best = pControl->GetBestSize();
        // Edits scroll their text; labels, boxes, buttons and lists must show theirs whole.
        if (control.kind != DefinitionControlKind::TextEdit && control.kind != DefinitionControlKind::NumberEdit)
            widths.push_back({control.units.x, control.units.width, best.x});
        heights.push_back({control.units.y, control.units.height, best.y});
    }
    // The template's rectangles were drawn for smaller controls than the toolkit's.
    const CDialogUnitAxis columns = DialogUnitColumns(this, std::move(widths));
    const CDialogUnitAxis rows = DialogUnitRows(this, std::move(heights));
    wxRect pageArea;
    for (const DefinitionFormControl& control : m_Controls)
    {
        wxWindow* pControl = GetControl(control.id);
        if (pControl == nullptr)
            continue;
        PlaceControlInDialogUnits(pControl, control.units, columns, rows);
        // Read before the move below, so m_PlacedRects holds unscrolled positions. With the form
        // scrolled down by three steps of 10 pixels, a control placed at y 100 is moved to y 70
        // but remembered at 100.
        wxRect placed = pControl->GetRect();
        // The template's places are in the unscrolled form.
        pControl->Move(CalcScrolledPosition(placed.GetPosition()));
        m_PlacedRects[control.id] = placed;
        if (control.kind == DefinitionControlKind::PageControl)
            pageArea = placed;
    }
    if (pageArea.IsEmpty())
        return;
    for (const DefinitionFormControl& control : m_Controls)
    {
        // Only a control that lies completely inside the page area gets the page's white; one that
        // sticks out keeps its colour.
        if (!pageArea.Contains(m_PlacedRects[control.id]))
            continue;
        if (auto* pLabel = dynamic_cast<CTransparentStatic*>(GetControl(control.id)))
            pLabel->m_crBackground = PageBackground;
        else if (auto* pBox = dynamic_cast<CCheckBox*>(GetControl(control.id)))
            pBox->SetBackColor(PageBackground);
    }
}

// Searches the direct children only and returns null if none has the id. Callers rely on the
// table's ids being distinct, since the first match wins.
wxWindow* CDefinitionForm::GetControl(int nId) const
{
    for (wxWindow* pChild : GetChildren())
        if (pChild->GetId() == nId)
            return pChild;
    return nullptr;
}

wxRect CDefinitionForm::GetPlacedRect(int nId) const
{
    const auto found = m_PlacedRects.find(nId);
    return found != m_PlacedRects.end() ? found->second : wxRect();
}

// An entry of another class is still passed to the base, but leaves m_pRecord null, so loading and
// storing do nothing. The comparison must come before the base call, while GetEntry still returns
// the previous entry; the picks remembered for that one would otherwise suppress the same pick in
// the new one.
void CDefinitionForm::SetEntry(CTreeEntry* pEntry)
{
    if (pEntry != GetEntry())
        ForgetComboPicks();
    m_pRecord = pEntry != nullptr && pEntry->IsKindOf(m_pRecordClass) ? static_cast<CDefinitionRecord*>(pEntry)
                                                                      : nullptr;
    CTreeFormView::SetEntry(pEntry);
}

CString CDefinitionForm::GetTitle() const
{
    return LoadResString(GetTemplateId());
}

// Joins "C", the record's type name, "_" and the upper-case XML name: type name Rahmenelement and
// XML name DataNoteId give CRahmenelement_DATANOTEID. A control without a bound field gets the
// empty text.
CString CDefinitionForm::GetEditName(const DefinitionFormControl& control) const
{
    const DefinitionField* pField = FindBoundField(control);
    if (pField == nullptr)
        return CString();
    CString className = L"C";
    className += m_pRecord->GetTypeName();
    CString xmlName = pField->xmlName;
    xmlName.MakeUpper();
    return className + L"_" + xmlName;
}

// Matches the control's field name against the display names in the record's class table. A result
// other than null also proves that m_pRecord passed IsValidPtr, which is why callers use the
// record without testing it again. Null means no field name, no usable record or no match.
const DefinitionField* CDefinitionForm::FindBoundField(const DefinitionFormControl& control) const
{
    if (control.field == nullptr || !IsValidPtr(m_pRecord))
        return nullptr;
    for (const DefinitionField& field : m_pRecord->GetClassTable().fields)
        if (field.displayName == control.field)
            return &field;
    return nullptr;
}

// Sets the form up once; m_bSetUp is set at the very end, so later calls return at once. Owner
// texts and decimals are given to the edits before LoadFromRecord shows the first values in them.
void CDefinitionForm::OnInitialUpdate()
{
    if (m_bSetUp)
        return;
    SetInitialising(1);
    // Ends the initialising state on every way out of the method, also when a step below throws.
    const CScopeGuard initialising([] {}, [this] { SetInitialising(0); });
    for (const DefinitionFormControl& control : m_Controls)
    {
        const bool number = control.kind == DefinitionControlKind::NumberEdit;
        if (auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(GetControl(control.id)))
            pEdit->SetOwnerText(GetEditName(control));
        if (auto* pNumber = dynamic_cast<CNumEdit*>(GetControl(control.id)))
            pNumber->SetDecimals(control.decimals);
        SetDlgItemUiFont(this, control.id, number);
    }
    LoadFromRecord();
    ForgetComboPicks();
    AfterSetUp();
    UpdateDependentControls();
    m_bSetUp = true;
}

void CDefinitionForm::ForgetComboPicks()
{
    // -1 is the index of no selection, so the next real pick differs from it and is handled by
    // OnComboPicked.
    for (auto& [nId, value] : m_Values)
        value.pickedIndex = -1;
}

// Copies the fields of the record into m_Values first and then shows them all in one exchange.
// Unsaved input in m_Values is overwritten.
void CDefinitionForm::LoadFromRecord()
{
    if (!IsValidPtr(m_pRecord))
        return;
    for (const DefinitionFormControl& control : m_Controls)
    {
        const DefinitionField* pField = FindBoundField(control);
        if (pField == nullptr)
            continue;
        BoundValue& value = m_Values[control.id];
        switch (pField->kind)
        {
        case DefinitionFieldKind::Text:
            value.text = pField->text(*m_pRecord);
            break;
        case DefinitionFieldKind::Decimal:
            value.decimal = pField->decimal(*m_pRecord);
            break;
        case DefinitionFieldKind::Int:
        case DefinitionFieldKind::Flag:
            value.number = pField->number(*m_pRecord);
            break;
        }
    }
    UpdateRecord(0);
}

void CDefinitionForm::Refresh()
{
    if (IsValidPtr(m_pRecord))
    {
        LoadFromRecord();
        LoadFromRecord();
    }
    UpdateRecord(0);
}

// Has two roles, told apart by GetUpdating. Outside an exchange it starts one that reads the
// controls; inside an exchange it only writes the values on. Without this test the two would call
// each other endlessly.
void CDefinitionForm::StoreToRecord()
{
    if (!IsValidPtr(m_pRecord))
        return;
    // Called on its own, the form reads its controls first; the exchange calls it again.
    if (!GetUpdating())
    {
        UpdateRecord(1);
        return;
    }
    // After a failed read m_Values may hold a mix of new and old values, so nothing of it reaches
    // the record.
    if (m_bLastReadPassed)
        WriteValuesToRecord();
}

// False means that the controls could not be read and the record was not written. Without a usable
// record there is nothing to save, which counts as success.
bool CDefinitionForm::SaveToRecord()
{
    if (!IsValidPtr(m_pRecord))
        return true;
    UpdateRecord(1);
    return m_bLastReadPassed;
}

// Compares before it assigns, because the assignment goes straight into the record through a
// reference and the old value is gone afterwards. SetChanged is called only for fields that
// differ, so saving an untouched form does not mark it as changed.
void CDefinitionForm::WriteValuesToRecord()
{
    for (const DefinitionFormControl& control : m_Controls)
    {
        const DefinitionField* pField = FindBoundField(control);
        if (pField == nullptr)
            continue;
        const BoundValue& value = m_Values[control.id];
        bool bChanged = false;
        switch (pField->kind)
        {
        case DefinitionFieldKind::Text:
        {
            CString& recordText = pField->text(*m_pRecord);
            bChanged = recordText != value.text;
            recordText = value.text;
            break;
        }
        case DefinitionFieldKind::Decimal:
        {
            double& recordValue = pField->decimal(*m_pRecord);
            bChanged = DecimalsDiffer(recordValue, value.decimal);
            recordValue = value.decimal;
            break;
        }
        case DefinitionFieldKind::Int:
        case DefinitionFieldKind::Flag:
        {
            // A list without selection shows a value it has no entry for; that value stays.
            if (control.kind == DefinitionControlKind::DropDownList && value.number < 0)
                break;
            int& recordValue = pField->number(*m_pRecord);
            bChanged = recordValue != value.number;
            recordValue = value.number;
            break;
        }
        }
        if (bChanged)
            SetChanged(1);
    }
}

void CDefinitionForm::DoDataExchange(CDataExchange* pDX)
{
    // Pessimistic start: the flag becomes true only in AfterDataExchange, so an exchange that
    // breaks off halfway leaves it false and StoreToRecord writes nothing.
    if (pDX->m_bSaveAndValidate)
        m_bLastReadPassed = false;
    if (!IsValidPtr(m_pRecord))
        return;
    bool bChoiceShown = false;
    for (const DefinitionFormControl& control : m_Controls)
    {
        const DefinitionField* pField = FindBoundField(control);
        if (pField == nullptr)
            continue;
        if (control.kind != DefinitionControlKind::RadioButton)
            ExchangeControl(pDX, control, *pField);
        else
        {
            // A button with wxRB_GROUP starts a new pair, which may show a choice of its own. This
            // needs the table to list the buttons of a pair one after the other, the group button
            // first.
            if ((control.style & wxRB_GROUP) != 0)
                bChoiceShown = false;
            ExchangeRadioButton(pDX, control, bChoiceShown);
        }
    }
    if (pDX->m_bSaveAndValidate)
        return;
    // Taken once the whole pair shows its choice: showing the second button clears the first.
    for (const DefinitionFormControl& control : m_Controls)
        if (auto* pButton = dynamic_cast<wxRadioButton*>(GetControl(control.id)))
            m_Values[control.id].shownCheck = pButton->GetValue() ? 1 : 0;
}

// Keeps record values that a pair cannot display. If both fields are 1, only the first button is
// checked, and shownCheck becomes 1 and 0. Reading back finds the same 1 and 0, so both fields
// stay 1. Only a button whose state differs from shownCheck gives a new value.
void CDefinitionForm::ExchangeRadioButton(CDataExchange* pDX, const DefinitionFormControl& control,
                                          bool& bChoiceShown)
{
    auto* pButton = dynamic_cast<wxRadioButton*>(pDX->PrepareCtrl(control.id));
    if (pButton == nullptr)
        return;
    BoundValue& value = m_Values[control.id];
    if (pDX->m_bSaveAndValidate)
    {
        const int nShown = pButton->GetValue() ? 1 : 0;
        if (nShown != value.shownCheck)
            value.number = nShown;
    }
    else if (value.number != 0 && !bChoiceShown)
    {
        pButton->SetValue(true);
        bChoiceShown = true;
    }
}

// The kind of control chooses the exchange, and with it the member of BoundValue that is used. It
// has to fit the kind of the field, since LoadFromRecord and WriteValuesToRecord choose the member
// by the field instead. The kinds at the end exchange nothing here; radio buttons go through
// ExchangeRadioButton.
void CDefinitionForm::ExchangeControl(CDataExchange* pDX, const DefinitionFormControl& control,
                                      const DefinitionField& field)
{
    BoundValue& value = m_Values[control.id];
    switch (control.kind)
    {
    case DefinitionControlKind::TextEdit:
        DDX_TextUnlessTyped(pDX, control.id, value.text, value.lastExchanged);
        break;
    case DefinitionControlKind::NumberEdit:
        // A number edit can stand for a decimal or a whole number; the field decides which of the
        // two members is filled.
        if (field.kind == DefinitionFieldKind::Decimal)
            DDX_Decimal(pDX, control.id, value.decimal);
        else
            DDX_Text(pDX, control.id, value.number);
        break;
    case DefinitionControlKind::CheckBox:
        DDX_Check(pDX, control.id, value.number);
        break;
    case DefinitionControlKind::DropDownList:
        DDX_CBIndex(pDX, control.id, value.number);
        break;
    case DefinitionControlKind::ComboWithEdit:
        DDX_Text(pDX, control.id, value.text);
        break;
    case DefinitionControlKind::Label:
    case DefinitionControlKind::PageControl:
    case DefinitionControlKind::ImageButton:
    case DefinitionControlKind::RadioButton:
    case DefinitionControlKind::GroupBox:
        break;
    }
}

// Completes the flag that DoDataExchange cleared. Showing values leaves it as the last read set
// it.
void CDefinitionForm::AfterDataExchange(BOOL bSaveAndValidate)
{
    if (bSaveAndValidate)
        m_bLastReadPassed = true;
}

// Text edits are switched through their own SetEditable, while the other controls, number edits
// included, are enabled or disabled as windows. Labels and the page control are left alone.
void CDefinitionForm::SetEditable(int bEditable)
{
    m_bEditable = bEditable != 0;
    for (const DefinitionFormControl& control : m_Controls)
    {
        wxWindow* pControl = GetControl(control.id);
        if (pControl == nullptr || control.kind == DefinitionControlKind::Label ||
            control.kind == DefinitionControlKind::PageControl)
            continue;
        if (control.kind == DefinitionControlKind::TextEdit)
            static_cast<CNotifyChangeEdit*>(pControl)->SetEditable(m_bEditable);
        else
            pControl->Enable(m_bEditable);
        // A disabled combo shows no selected text.
        if (auto* pCombo = dynamic_cast<wxComboBox*>(pControl); pCombo != nullptr && !m_bEditable)
            pCombo->SetSelection(0, 0);
        pControl->Refresh();
    }
    // Must come after the loop, which has just given the controls one common state and so undone
    // any that depends on other values.
    UpdateDependentControls();
}

void CDefinitionForm::OnActivateView(BOOL, CView*, CView*)
{
    if (IsValidPtr(m_pRecord))
        SetHelpTopic(m_pRecord->GetHelpPage());
}

// Focus moving to a child counts as activating the form, so the help topic follows the record.
// Skip lets the other handlers of the focus event run as well.
void CDefinitionForm::OnChildFocus(wxChildFocusEvent& event)
{
    OnActivateView(TRUE, this, nullptr);
    event.Skip();
}

// Serves check boxes and radio buttons alike and writes the new state into the record at once,
// without waiting for a save. The hooks at the end also run for a control without a bound field,
// or when the record already holds the state.
void CDefinitionForm::OnCheckBoxEvent(wxCommandEvent& event)
{
    const auto row = std::find_if(m_Controls.begin(), m_Controls.end(),
                                  [&event](const DefinitionFormControl& control)
                                  { return control.id == event.GetId(); });
    if (row == m_Controls.end() ||
        (row->kind != DefinitionControlKind::CheckBox && row->kind != DefinitionControlKind::RadioButton))
    {
        event.Skip();
        return;
    }
    wxWindow* pControl = GetControl(row->id);
    const DefinitionField* pField = FindBoundField(*row);
    if (pControl != nullptr && pField != nullptr && pField->number)
    {
        int nState = 0;
        if (const auto* pBox = dynamic_cast<const CCheckBox*>(pControl))
            nState = pBox->GetCheck() == 1 ? 1 : 0;
        else if (const auto* pButton = dynamic_cast<const wxRadioButton*>(pControl))
            nState = pButton->GetValue() ? 1 : 0;
        // A reference into the record itself. The copy therefore has to be made before the
        // assignment below, or it would already carry the new state.
        int& recordFlag = pField->number(*m_pRecord);
        if (recordFlag != nState)
        {
            // The observers get the record as it was before the click.
            CTreeEntry* pCopy = m_pRecord->Clone();
            recordFlag = nState;
            OnCheckStateClicked(nState, m_Values[row->id].number, m_pRecord, &recordFlag);
            m_pRecord->NotifyChanged(pCopy);
            delete pCopy;
        }
    }
    // Only the clicked button's field was written above. Forgetting the shown state of its pair
    // makes the next read take both buttons as they stand, so the one that was switched off
    // reaches the record too.
    if (row->kind == DefinitionControlKind::RadioButton)
        ForgetShownChoice(row->id);
    AfterCheckBoxClicked(row->id);
    UpdateDependentControls();
}

// Numbers the pairs in table order, starting from 1. Four radio buttons with wxRB_GROUP on the
// first and third give 1, 1, 2, 2. An id that belongs to no radio button gives 0.
int CDefinitionForm::PairOf(int nId) const
{
    // A pair runs from its button with wxRB_GROUP to the next one.
    int pair = 0;
    for (const DefinitionFormControl& control : m_Controls)
        if (control.kind == DefinitionControlKind::RadioButton)
        {
            pair += (control.style & wxRB_GROUP) != 0 ? 1 : 0;
            if (control.id == nId)
                return pair;
        }
    return 0;
}

// -1 equals neither 0 nor 1, so ExchangeRadioButton sees a difference for each button of the pair
// and takes its current state.
void CDefinitionForm::ForgetShownChoice(int nId)
{
    const int pair = PairOf(nId);
    for (const DefinitionFormControl& control : m_Controls)
        if (control.kind == DefinitionControlKind::RadioButton && PairOf(control.id) == pair)
            m_Values[control.id].shownCheck = -1;
}

// Writes a pick from the list of an editable combo into the record at once. Typed text does not
// come this way; it is read by the exchange when saving.
void CDefinitionForm::OnComboPicked(wxCommandEvent& event)
{
    const auto row = std::find_if(m_Controls.begin(), m_Controls.end(),
                                  [&event](const DefinitionFormControl& control)
                                  { return control.id == event.GetId(); });
    if (row == m_Controls.end() || row->kind != DefinitionControlKind::ComboWithEdit)
    {
        event.Skip();
        return;
    }
    auto* pCombo = dynamic_cast<wxComboBox*>(GetControl(row->id));
    const DefinitionField* pField = FindBoundField(*row);
    if (pCombo == nullptr || pField == nullptr || !pField->text)
        return;
    BoundValue& value = m_Values[row->id];
    const int nIndex = pCombo->GetSelection();
    // The same index reported again is ignored, so one pick is not handled twice.
    if (nIndex == value.pickedIndex)
        return;
    // Remembered before the test for no selection, so clearing the selection makes a later pick of
    // the former entry count again.
    value.pickedIndex = nIndex;
    if (nIndex < 0)
        return;
    // The toolkit shows the picked entry already; the record tells whether it is new.
    const CString picked(pCombo->GetString(static_cast<unsigned int>(nIndex)).wc_str());
    CString& recordText = pField->text(*m_pRecord);
    if (picked == recordText)
        return;
    // ChangeValue sends no text event, whereas SetValue would. The text is also put into m_Values,
    // so that showing the values again does not bring back the old one.
    pCombo->ChangeValue(wxString(picked.GetString()));
    value.text = picked;
    SetChanged(1);
    // The copy is taken while recordText still holds the old text, because NotifyChanged passes on
    // the state before the pick. It belongs to this method and is deleted after the call.
    CTreeEntry* pCopy = m_pRecord->Clone();
    recordText = picked;
    m_pRecord->NotifyChanged(pCopy);
    delete pCopy;
    if (wxWindow* pParent = GetParent())
        PostRegisteredCommand(pParent, GetRegisteredCommandId(KelmoUpdateDocument));
    NotifyViewsModifiedBy(m_pRecord, this, GetEntry());
    AfterComboPicked(row->id, nIndex);
}

// Shows one number without exchanging the rest of the form, so input not yet saved in other
// controls survives. The value goes into m_Values too; the record is not touched here.
void CDefinitionForm::ShowNumber(int nId, int value)
{
    m_Values[nId].number = value;
    CDataExchange exchange(this, FALSE);
    DDX_Text(&exchange, nId, m_Values[nId].number);
}

// Keeps the left edge and sets the width so that the control ends at the margin. A control at x
// 120 in a client width of 400 with a margin of 10 becomes 270 wide. Where the form is too narrow,
// the width is 0 instead of negative.
void CDefinitionForm::StretchToRightMargin(int nId, int clientWidth, int margin)
{
    wxWindow* pControl = GetControl(nId);
    if (pControl == nullptr)
        return;
    const wxRect rect = pControl->GetRect();
    pControl->SetSize(rect.x, rect.y, std::max(0, clientWidth - margin - rect.x), rect.height);
}

// The order is fixed: place everything from the table, stretch what follows the width, then
// measure the extent for scrolling. Stretching before PlaceControls would be lost, as it sets the
// sizes anew.
void CDefinitionForm::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_bFormLayoutGuard)
        return;
    // Setting the virtual size can show or hide scroll bars, which changes the client area and
    // sends another size event. The flag ends such a nested call at once.
    const CScopeGuard guard([this] { m_bFormLayoutGuard = true; }, [this] { m_bFormLayoutGuard = false; });
    // From the template's places each time: what the toolkit needs for a control changes
    // with its font and theme after it was made.
    PlaceControls();
    const wxSize client = GetClientSize();
    if (StretchesNameEdit())
    {
        const auto nameEdit = std::find_if(m_Controls.begin(), m_Controls.end(),
                                           [](const DefinitionFormControl& control)
                                           { return control.kind == DefinitionControlKind::TextEdit; });
        if (nameEdit != m_Controls.end())
            StretchToRightMargin(nameEdit->id, client.x);
    }
    StretchControls(client);
    // Taken after the stretching, so a narrower form keeps no scroll range of its wider
    // size; in unscrolled positions.
    wxSize extent(0, 0);
    for (const DefinitionFormControl& control : m_Controls)
    {
        wxWindow* pControl = GetControl(control.id);
        if (pControl == nullptr)
            continue;
        // The template's rectangle is used unless CountsStretchedInExtent asks for the current
        // one. That one is read from the window, so its position has to be converted back to
        // unscrolled coordinates.
        wxRect rect = GetPlacedRect(control.id);
        if (CountsStretchedInExtent(control.id))
        {
            rect = pControl->GetRect();
            rect.SetPosition(CalcUnscrolledPosition(rect.GetPosition()));
        }
        // GetRight and GetBottom of a wxRect name the last pixel inside it. A control at x 10 with
        // width 50 has its right at 59, so the extent must be 60.
        extent.x = std::max(extent.x, rect.GetRight() + 1);
        extent.y = std::max(extent.y, rect.GetBottom() + 1);
    }
    // The stretched name edit may reach further than its rectangle from the template, so the
    // extent covers the width up to the right margin. This part stays below the client width and
    // causes no horizontal scrolling by itself.
    if (StretchesNameEdit())
        extent.x = std::max(extent.x, client.x - RightMargin);
    SetVirtualSize(extent);
}

// The paint DC has to be created in the handler for wxEVT_PAINT, since it is what marks the
// damaged area as drawn.
void CDefinitionForm::OnPaint(wxPaintEvent&)
{
    // The controls are windows of their own, drawn after the form: the header never
    // covers them.
    wxPaintDC dc(this);
    PaintDialogHeader(this, dc, GetTitle(), HeaderLeftOffset);
}
