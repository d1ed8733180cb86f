#pragma once
// The form of one form-layout or export definition record, beside the project tree. Its
// controls come from the class's control table and stand where the class's dialog
// template puts them (dialog units in the user-interface font; where the toolkit draws a
// control larger than its rectangle, the controls beyond it move on). The bound fields
// go between record, the form's values and the controls:
// - text fields through DDX_TextUnlessTyped: a refresh gives an edit nobody typed into
//   the record's new text and leaves typed text alone;
// - decimal fields through DDX_Decimal, whole numbers through the integer exchange
//   ("Enter an integer."), check boxes and drop-down lists by state and index, combos with
//   an edit by their text (a pick from their list is stored at once);
// - radio buttons by their own flags: loading shows the first flag that is on in a pair;
//   a pair the user did not click keeps both flags when stored, since the toolkit shows
//   neither both flags on nor both off.
// Storing compares texts by code units, decimals after RoundDouble and ints as ints, and
// stores every value unrounded, marking the form changed for each field that changed; a
// control that cannot be read stores nothing. A check box or radio button writes its
// record at once and tells the parent ("KELMOUPDATEDOCUMENT") and the tree
// ("KELMOMODIFIED") of the change.
//
// The form paints a title header (the string of its template id) 4 pixels further
// right than the other forms, widens its name edit to 8 pixels short of its right edge
// and scrolls over the extent of its controls.

#include "forms/ui/DefinitionFormControl.h"
#include "model/ui/TreeFormView.h"

#include <map>
#include <span>

class CDefinitionRecord;
struct DefinitionField;

class CDefinitionForm : public CTreeFormView
{
public:
    static constexpr int HeaderLeftOffset = 4;
    // The name edit, and every edit a class stretches, ends this far from the right edge.
    static constexpr int RightMargin = 8;

    // The table must outlive the form.
    CDefinitionForm(UINT nTemplateId, CRuntimeClass* pRecordClass, std::span<const DefinitionFormControl> controls);

    // Makes the table's controls at their template places.
    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    // The form shows the record only when it is of the form's record class. Bound to
    // another record, the combos forget their last picks.
    void SetEntry(CTreeEntry* pEntry) override;
    // Once: fonts, edit names and decimals, the record loaded into the controls, the
    // class's own set-up steps.
    void OnInitialUpdate() override;
    // The bound fields into the form's values, then into the controls.
    void LoadFromRecord() override;
    // The controls into the values and those into the record, as SaveToRecord.
    void StoreToRecord() override;
    // Text edits read-only; every other input control disabled.
    void SetEditable(int bEditable) override;
    // Loads the record twice (its form hook between does nothing) and fills the controls.
    void Refresh() override;
    // The record class's help page becomes the help topic.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    CDefinitionRecord* GetRecord() const { return m_pRecord; }
    // The string whose id is the template id.
    CString GetTitle() const;
    bool IsSetUp() const { return m_bSetUp; }
    bool IsEditable() const { return m_bEditable; }
    std::span<const DefinitionFormControl> GetControls() const { return m_Controls; }
    // The name the edit of the row gets: the record's class name, "_", the bound field's XML
    // name in upper case; empty for a row without field.
    CString GetEditName(const DefinitionFormControl& control) const;

protected:
    // Controls into values, values into the record; false, with the record as it was, when
    // a control could not be read.
    bool SaveToRecord();

    void DoDataExchange(CDataExchange* pDX) override;
    void AfterDataExchange(BOOL bSaveAndValidate) override;

    // The class's steps at the end of the set-up, while the form still initialises.
    virtual void AfterSetUp() {}
    // Controls whose state follows others: after the set-up, a check box click and a
    // change of editability, never on a reload.
    virtual void UpdateDependentControls() {}
    // Runs after a check box of the table was clicked and the record took its state.
    virtual void AfterCheckBoxClicked(int /*nId*/) {}
    // Runs after a pick from the combo's list went into the record.
    virtual void AfterComboPicked(int /*nId*/, int /*nIndex*/) {}
    // The number becomes the form's value of the number edit and shows in it; the record
    // takes it when the form is stored.
    void ShowNumber(int nId, int value);
    // Whether the size handler widens the first bound edit (the name edit).
    virtual bool StretchesNameEdit() const { return true; }
    // The class's own stretching after the name edit's, for the client size.
    virtual void StretchControls(const wxSize& /*client*/) {}
    // Whether the control's rectangle after the stretching counts for the scroll extent;
    // a control that does not count is taken at its template place.
    virtual bool CountsStretchedInExtent(int /*nId*/) const { return true; }
    // Gives the control its right edge at the client width less the margin, keeping its
    // left, top and height.
    void StretchToRightMargin(int nId, int clientWidth, int margin = RightMargin);
    // The template place of the control in pixels.
    wxRect GetPlacedRect(int nId) const;

    // A control of the table by id; null when there is none.
    wxWindow* GetControl(int nId) const;

private:
    // What the exchange moves for one bound control.
    struct BoundValue
    {
        CString text;
        double decimal = 0.0;
        int number = 0;
        // The text the last exchange left in the edit.
        CString lastExchanged;
        // The list entry a combo showed at its last pick; -1 after the set-up.
        int pickedIndex = -1;
        // The state the last loading exchange left in a radio button; -1 once its pair
        // was clicked.
        int shownCheck = -1;
    };

    wxWindow* CreateControl(const DefinitionFormControl& control);
    void PlaceControls();
    const DefinitionField* FindBoundField(const DefinitionFormControl& control) const;
    void ExchangeControl(CDataExchange* pDX, const DefinitionFormControl& control, const DefinitionField& field);
    // bChoiceShown: an earlier button of the pair shows its flag already.
    void ExchangeRadioButton(CDataExchange* pDX, const DefinitionFormControl& control, bool& bChoiceShown);
    void ForgetComboPicks();
    // The number of the radio button's pair, counted from 1 in the table's order.
    int PairOf(int nId) const;
    // After a click in the pair of the radio button, storing writes what the pair shows.
    void ForgetShownChoice(int nId);
    void WriteValuesToRecord();
    void OnCheckBoxEvent(wxCommandEvent& event);
    // A pick from a combo's list goes into the record at once; the parent and the views
    // hear of it.
    void OnComboPicked(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);

    CRuntimeClass* m_pRecordClass;
    std::span<const DefinitionFormControl> m_Controls;
    CDefinitionRecord* m_pRecord = nullptr;
    std::map<int, BoundValue> m_Values;
    std::map<int, wxRect> m_PlacedRects;
    bool m_bSetUp = false;
    bool m_bEditable = true;
    // Set by a saving exchange in which every control could be read.
    bool m_bLastReadPassed = false;
    // Held by the size handler while it moves the controls.
    bool m_bFormLayoutGuard = false;
};
