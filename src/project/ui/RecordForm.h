#pragma once
// What every record form shares: the controls are made without places and laid out by
// one outer vertical layout below a painted title header; the first set-up loads the
// record, fills the controls and queues the form's deferred recalculation; a size event
// lays the form out again, and one that arrives while the form is being sized is
// ignored. A form with tabs commits its values only when another tab is chosen. What
// the user typed or chose and the form has not taken yet stays in the controls when
// the form shows its record again after a change notice.

#include "model/ui/TreeFormView.h"
#include "platform/CString.h"
#include "project/ui/InputSnapshot.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/tooltip.h>

#include <functional>
#include <initializer_list>
#include <vector>

class CGridLayout;
class CLayoutItem;
class CNotifyChangeEdit;
class CStackedLayout;
class CTransparentStatic;
class wxNotebook;

class CRecordForm : public CTreeFormView
{
public:
    // The title is the string's text; the help page is set when the form is set up or
    // gets the focus. The sizing flag is the form class's own, shared by all its forms.
    CRecordForm(UINT nIDTemplate, UINT nTitleStringId, const CString& helpPage, int& sizingFlag);

    // Runs once: builds the layout, loads the record into the values and the values
    // into the controls, and queues the recalculation.
    void OnInitialUpdate() override;

    int IsInitialised() const { return m_bInitialised; }
    CVerticalLayout& GetLayout() { return m_Layout; }
    CString GetTitle() const;

protected:
    // The controls' layout items below the header space; the stretch is added after.
    virtual void BuildLayout(CVerticalLayout& layout) = 0;
    // After the controls got their values; nothing in the base.
    virtual void AfterInitialUpdate() {}
    // The UI font on each of the form's controls.
    void SetUiFonts();
    // Writes the form's value into the record only where it differs, and marks the change.
    template <class TValue, class TWrite> void StoreIfChanged(const TValue& current, const TValue& value, TWrite write)
    {
        if (current != value)
        {
            SetChanged(1);
            write(value);
        }
    }
    // Runs the exchange only when none runs: a change notice during it must not start another.
    template <class TExchange> void GuardedExchange(TExchange exchange)
    {
        if (m_bExchanging)
            return;
        m_bExchanging = 1;
        const int nOldUpdating = GetUpdating();
        SetUpdating(1);
        exchange();
        SetUpdating(nOldUpdating);
        m_bExchanging = 0;
    }
    // A notice's reload writes the record's values into the controls; the input made
    // since the last exchange is put back afterwards, to be taken when the form commits.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void AfterDataExchange(BOOL bSaveAndValidate) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);

    CVerticalLayout m_Layout;
    int m_bInitialised = 0;
    int m_bExchanging = 0;
    UINT m_nTitleStringId;
    CString m_HelpPage;
    int& m_SizingFlag;
    // What the controls showed when the last exchange ended.
    InputSnapshot m_Exchanged;
};

// The "Bezeichnung" label and its edit that head a record form.
struct CFormNameField
{
    CTransparentStatic* pLabel = nullptr;
    CNotifyChangeEdit* pEdit = nullptr;

    // Both become children of the form.
    bool Create(wxWindow* pForm, int nLabelId, int nEditId);
    // The label and the edit in the grid's current row.
    void AddRow(CGridLayout& grid) const;
};

// The form's tab strip, one empty page a string, made before the page controls so that
// they lie above it.
wxNotebook* CreateFormTabStrip(wxWindow* pForm, int nId, std::initializer_list<UINT> pageStringIds);
// The layout of the tab strip with the pages' controls inside its frame.
CStackedLayout* NewTabStackLayout(wxNotebook* pTabs);
// A page's layout, its controls below a space under the tabs.
CVerticalLayout* NewTabPageLayout();

// Switches the pages of a form's tab strip: the tab strip's choice commits the form
// unless it is the tab already shown, shows the controls of the chosen page and lays
// the form out; a refused commit selects the remembered tab again. The remembered tab
// is the program-wide value of the record class.
class CFormTabs
{
public:
    using Pages = std::vector<std::vector<wxWindow*>>;
    CFormTabs(CRecordForm* pForm, wxNotebook* pTabs, std::function<int()> getRemembered,
              std::function<void(int)> setRemembered);

    void SetPages(Pages pages) { m_Pages = std::move(pages); }
    // Shows the page's controls; during set-up without committing.
    void Select(int nTab);
    void OnTabChanged(int nTab);

private:
    void ShowPage(int nTab);

    CRecordForm* m_pForm;
    wxNotebook* m_pTabs;
    std::function<int()> m_GetRemembered;
    std::function<void(int)> m_SetRemembered;
    Pages m_Pages;
};
