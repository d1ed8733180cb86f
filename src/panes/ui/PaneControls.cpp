/*
 * Makes the controls that panes share, following one pattern: construct, create as a child of the
 * pane, set the font, then add what the control needs beyond that. Until creation succeeds the
 * maker owns the object and deletes it on failure; afterwards the pane owns it. The remaining
 * functions set up the pane window, choose a layout by width and repaint.
 */
#include "panes/ui/PaneControls.h"

#include "foundation/text/stringtables/StringTable.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/AbstractLayout.h"

#include <wx/panel.h>

namespace
{
const wxColour PaneBackground(240, 240, 240);

constexpr UINT IDS_FILTER = 11054;

CString ButtonText(UINT nTextId)
{
    // Id 0 means no text and never reaches the string table.
    return nTextId != 0 ? LoadResString(nTextId) : CString();
}
} // namespace

bool CreatePaneWindow(wxPanel& pane, wxWindow* pParent, wxWindowID nId)
{
    // wxCLIP_CHILDREN keeps the pane's background painting off its children, which lessens
    // flicker; wxTAB_TRAVERSAL lets Tab move between them.
    if (!pane.Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    pane.SetBackgroundColour(PaneBackground);
    return true;
}

CMFCButton* MakePaneButton(wxWindow* pPane, int nId, UINT nTextId, UINT nImageId, const CString& tooltip)
{
    auto* pButton = new CMFCButton; // a child of the pane once made
    if (!CreateImageButton(*pButton, ButtonText(nTextId), pPane, nId, nImageId))
    {
        delete pButton;
        return nullptr;
    }
    SetWindowUiFont(pPane, pButton, false);
    pButton->SetTooltip(tooltip);
    return pButton;
}

void SetPaneButtonText(CMFCButton& button, UINT nTextId)
{
    button.SetLabel(wxString(ButtonText(nTextId).GetString()));
}

CString JoinTooltipTexts(UINT nFirstId, UINT nSecondId)
{
    CString text = LoadResString(nFirstId);
    if (nSecondId != 0)
        text += L"\n" + LoadResString(nSecondId);
    return text;
}

CTransparentStatic* MakeFilterLabel(wxWindow* pPane, int nId)
{
    auto* pLabel = new CTransparentStatic; // a child of the pane once made
    if (!CreateOwnerDrawStatic(*pLabel, LoadResString(IDS_FILTER), pPane, nId))
    {
        delete pLabel;
        return nullptr;
    }
    // Must match PaneBackground, or the label stands out as a patch on the pane.
    pLabel->m_crBackground = RGB(240, 240, 240);
    SetWindowUiFont(pPane, pLabel, false);
    return pLabel;
}

CNotifyChangeEdit* MakeFilterEdit(wxWindow* pPane, int nId, void (*scheduleAfterChange)())
{
    auto* pEdit = new CNotifyChangeEdit; // a child of the pane once made
    if (!CreateEditEx(*pEdit, CString(), pPane, nId))
    {
        delete pEdit;
        return nullptr;
    }
    SetWindowUiFont(pPane, pEdit, false);
    // The function pointer is captured by value because the handler outlives this call. Binding
    // comes after creation, so creating the edit schedules nothing.
    pEdit->Bind(wxEVT_TEXT,
                [scheduleAfterChange](wxCommandEvent& event)
                {
                    scheduleAfterChange();
                    event.Skip();
                });
    return pEdit;
}

// With least widths of 400, 250 and 120, a client width of 300 passes over the first layout and
// returns the second; a width of 100 fits none and returns the third. The list must not be empty,
// as the fallback reads its last element.
CAbstractLayout& LayoutForWidth(wxWindow* pPane, std::initializer_list<CAbstractLayout*> layouts)
{
    const int width = pPane->GetClientSize().x;
    for (CAbstractLayout* pLayout : layouts)
        if (pLayout->GetMinWidth(pPane) <= width)
            return *pLayout;
    return **(layouts.end() - 1);
}

void RefreshPaneAndChildren(wxWindow* pPane)
{
    pPane->Refresh();
    for (wxWindow* pChild : pPane->GetChildren())
        pChild->Refresh();
}
