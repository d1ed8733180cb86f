/*
 * Presents the search to the user and connects it with the search job. Create makes the controls,
 * arranges them and then installs the pane in two places: as the source of text, scope and mode,
 * and as the receiver of result rows, which go into m_pList. A change of the text schedules a
 * search, while the search buttons run one at once; button clicks arrive in OnButton and are told
 * apart by id. Three layouts share the same controls, and each resize chooses one of them by
 * width. The destructor withdraws both installations before it deletes the list.
 */
#include "panes/ui/Suchfenster.h"

#include "folders/SearchResultRows.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeEntry.h"
#include "panes/ui/CopyListedDocuments.h"
#include "panes/ui/PaneControls.h"
#include "panes/ui/SuchListctrl.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutComboBoxWnd.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutWhatFits.h"
#include "ui/layout/LayoutWnd.h"

#include <wx/choice.h>

namespace
{
// The position of a text in these tables is the number that GetScope or GetMode returns when it is
// selected. Reordering a table therefore changes what the search receives.
constexpr UINT ScopeTexts[] = {11047, 11046, 11043};
constexpr UINT ModeTexts[] = {11044, 11045, 11048, 11049, 11050, 11051, 11052, 11023};

struct ButtonRow
{
    int nId;
    UINT nTextId; // 0: an image button without text
    UINT nImageId;
    UINT nTooltipId;
    UINT nSecondTooltipId; // joined below the first with a line break, 0 for none
};

// The index of a row is also the index of its button in m_pButtons, and BuildLayouts picks buttons
// by that number: 0 to 3 with an image, 4 to 6 with text. A row added or moved here needs the same
// change there, and the array has room for seven.
constexpr ButtonRow Buttons[] = {
    {CSuchfenster::StartSearchId, 0, 11055, 11029, 0},
    {CSuchfenster::ClearAndSearchId, 0, 11058, 11030, 0},
    {CSuchfenster::CopyToDirectoryId, 0, 11017, 11031, 11032},
    {CSuchfenster::CopyToClipboardId, 0, 11018, 11033, 0},
    {CSuchfenster::MarkToDeleteId, 11019, 0, 11039, 0},
    {CSuchfenster::MarkToCheckId, 11020, 0, 11040, 0},
    {CSuchfenster::MarkCheckedId, 11021, 0, 11041, 0},
};
constexpr size_t ImageButtonCount = 4;

void Fill(wxChoice& combo, const UINT* texts, size_t count)
{
    // Deleting from the end keeps the remaining indexes valid. The index is signed so that an
    // empty choice starts at -1 and skips the loop.
    for (int i = static_cast<int>(combo.GetCount()) - 1; i >= 0; --i)
        combo.Delete(static_cast<unsigned int>(i));
    for (size_t i = 0; i < count; ++i)
        combo.Append(wxString(LoadResString(texts[i]).GetString()));
}
} // namespace

CSuchfenster::~CSuchfenster()
{
    // The search holds a pointer to this pane and a function that uses m_pList, so both are
    // withdrawn while pane and list still exist.
    SetSearchPaneValues(nullptr);
    SetSearchResultRowReceiver({});
    // A wx window removes itself from its parent when deleted, so the panel does not delete the
    // list a second time. The pointer is null when Create stopped before making it, which delete
    // accepts.
    delete m_pList;
    m_pList = nullptr;
}

// Each failure returns before the pane is installed at the end, so the search never gets to see a
// pane with some of its controls missing.
bool CSuchfenster::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!CreatePaneWindow(*this, pParent, nId))
        return false;

    m_pList = MakePaneList<CSuchListctrl>(this, ListId);
    if (m_pList == nullptr)
        return false;

    m_pLabel = MakeFilterLabel(this, LabelId);
    if (m_pLabel == nullptr)
        return false;
    m_pScope = new wxChoice; // a child of the pane once made
    m_pMode = new wxChoice;  // a child of the pane once made
    if (!CreateDropDownList(*m_pScope, this, ScopeId) || !CreateDropDownList(*m_pMode, this, ModeId))
        return false;
    SetWindowUiFont(this, m_pScope, false);
    SetWindowUiFont(this, m_pMode, false);
    FillScopeCombo();
    FillModeCombo();
    // Every change of the text, typed or pasted, puts the waiting search off again.
    m_pEdit = MakeFilterEdit(this, SearchTextId, ScheduleSearchAfterChange);
    if (m_pEdit == nullptr)
        return false;

    for (size_t i = 0; i < std::size(Buttons); ++i)
    {
        const ButtonRow& row = Buttons[i];
        m_pButtons[i] = MakePaneButton(this, row.nId, row.nTextId, row.nImageId,
                                       JoinTooltipTexts(row.nTooltipId, row.nSecondTooltipId));
        if (m_pButtons[i] == nullptr)
            return false;
    }

    BuildLayouts();

    // Button clicks are command events, which travel from the child up to the pane, so one handler
    // serves all the buttons.
    Bind(wxEVT_BUTTON, &CSuchfenster::OnButton, this);
    // Bound once controls and layouts exist, because OnSize uses both choices and the layouts.
    Bind(wxEVT_SIZE, &CSuchfenster::OnSize, this);
    SetSearchPaneValues(this);
    SetSearchResultRowReceiver([this](const CString& date, const CString& name, const CString& folder,
                                      const CString& file, CTreeEntry* pRecord)
                               { m_pList->AddRow(date, name, folder, file, pRecord); });
    return true;
}

CObject* CSuchfenster::SelectNextHit()
{
    // On the last row the selection stays, so the same record is returned again. Without a
    // selection the row is -1 and the answer is null.
    m_pList->SelectNextRow();
    return m_pList->GetRowRecord(m_pList->GetSelectedRow());
}

CString CSuchfenster::GetSearchText()
{
    return CString(m_pEdit->GetValue().wc_str());
}

int CSuchfenster::GetScope()
{
    // The answer is wxNOT_FOUND, which is -1, while nothing is selected, as before the first size
    // event.
    return m_pScope->GetSelection();
}

int CSuchfenster::GetMode()
{
    return m_pMode->GetSelection();
}

void CSuchfenster::ClearResults()
{
    m_pList->DeleteAllItems();
}

void CSuchfenster::FillScopeCombo()
{
    Fill(*m_pScope, ScopeTexts, std::size(ScopeTexts));
}

void CSuchfenster::FillModeCombo()
{
    Fill(*m_pMode, ModeTexts, std::size(ModeTexts));
}

void CSuchfenster::UpdateLanguageTexts()
{
    // Refilling removes the old items and the selection with them, so the first item has to be
    // selected again afterwards.
    FillScopeCombo();
    m_pScope->SetSelection(0);
    FillModeCombo();
    m_pMode->SetSelection(0);
    for (size_t i = 0; i < std::size(Buttons); ++i)
        SetPaneButtonText(*m_pButtons[i], Buttons[i].nTextId);
    m_pList->UpdateColumnTitles();
}

void CSuchfenster::OnStartSearch()
{
    RunSearchNow();
}

void CSuchfenster::OnClearAndSearch()
{
    // The text is emptied before the search starts, so that GetSearchText already answers the
    // empty text.
    m_pEdit->SetValue(CString());
    RunSearchNow();
}

void CSuchfenster::OnCopyToDirectory()
{
    AskAndCopyListedDocuments(*m_pList);
}

void CSuchfenster::OnCopyToClipboard()
{
    m_pList->CopyListToClipboard();
}

void CSuchfenster::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case StartSearchId:
        OnStartSearch();
        break;
    case ClearAndSearchId:
        OnClearAndSearch();
        break;
    case CopyToDirectoryId:
        OnCopyToDirectory();
        break;
    case CopyToClipboardId:
        OnCopyToClipboard();
        break;
    case MarkToDeleteId:
        m_pList->MarkSelectedToDelete();
        break;
    case MarkToCheckId:
        m_pList->MarkSelectedToCheckAgain();
        break;
    case MarkCheckedId:
        m_pList->MarkSelectedChecked();
        break;
    default:
        // Clicks with other ids are passed on to further handlers.
        event.Skip();
    }
}

wxSize CSuchfenster::DoGetBestClientSize() const
{
    // The pane shows what fits in any area it is given.
    return wxSize(80, 80);
}

void CSuchfenster::BuildLayouts()
{
    // The windows are shared by the three arrangements, but each arrangement owns its layout
    // items. That is why the lambdas below create a new item at every call instead of handing out
    // one item several times.
    for (CVerticalLayout* pLayout : {&m_Layout, &m_TwoRowLayout, &m_NarrowLayout})
    {
        pLayout->SetMargins(8, 8, 8, 8);
        pLayout->SetSpacing(4);
    }
    auto rowOf = [](int nSpacing, std::initializer_list<CLayoutItem*> items, int nBottomMargin = 0)
    {
        auto* pRow = new CHorizontalLayout; // owned by the layout item made of it
        pRow->SetMargins(0, 0, 0, nBottomMargin);
        pRow->SetSpacing(nSpacing);
        for (CLayoutItem* pItem : items)
            pRow->AddItem(pItem);
        return new CLayoutLayout(pRow); // owned by the layout it is added to
    };
    // The numbers are minimum and maximum width, then minimum and maximum height. The single row
    // of m_Layout needs at least 30 + 3 * 80 + 4 * 24 = 366 pixels for its controls, 28 for seven
    // gaps and 16 for the margins, 410 in all. Moving scope and mode to another row saves two
    // controls of 80 and two gaps of 4, which brings the first row of m_TwoRowLayout down to 242.
    auto label = [this] { return new CLayoutWnd(m_pLabel, 30, 40, 16, 16); };
    auto scope = [this] { return new CLayoutComboBoxWnd(m_pScope, 80, 120, 22, 22); };
    auto mode = [this] { return new CLayoutComboBoxWnd(m_pMode, 80, 120, 22, 22); };
    auto edit = [this] { return new CLayoutWnd(m_pEdit, 80, 9999, 22, 22); };
    auto imageButton = [this](size_t i) { return new CLayoutWnd(m_pButtons[i], 24, 24, 22, 22); };
    auto textButton = [this](size_t i) { return new CLayoutWnd(m_pButtons[i], 40, 130, 20, 20); };

    // All search controls in one row, the list, the review buttons below it.
    m_Layout.AddItem(rowOf(4,
                           {label(), scope(), mode(), edit(), imageButton(0), imageButton(1), imageButton(2),
                            imageButton(3)},
                           2));
    m_Layout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 140, 9999));
    m_Layout.AddItem(rowOf(12, {textButton(4), textButton(5), textButton(6)}));

    // Narrower panes: the search text with its buttons above the two choices; the list
    // gives up height first.
    m_TwoRowLayout.AddItem(
        rowOf(4, {label(), edit(), imageButton(0), imageButton(1), imageButton(2), imageButton(3)}));
    m_TwoRowLayout.AddItem(rowOf(4, {scope(), mode()}));
    m_TwoRowLayout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 60, 9999));
    m_TwoRowLayout.AddItem(rowOf(12, {textButton(4), textButton(5), textButton(6)}));

    // The narrowest: each choice and the review buttons on rows of their own.
    m_NarrowLayout.AddItem(
        rowOf(4, {label(), edit(), imageButton(0), imageButton(1), imageButton(2), imageButton(3)}));
    m_NarrowLayout.AddItem(scope());
    m_NarrowLayout.AddItem(mode());
    m_NarrowLayout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 60, 9999));
    m_NarrowLayout.AddItem(rowOf(4, {textButton(4), textButton(5)}));
    m_NarrowLayout.AddItem(rowOf(4, {textButton(6)}));
}

void CSuchfenster::RecalcLayout()
{
    LayOutWhatFits(this, LayoutForWidth(this, {&m_Layout, &m_TwoRowLayout, &m_NarrowLayout}));
}

void CSuchfenster::OnSize(wxSizeEvent&)
{
    RecalcLayout();
    // The first size event selects the first item of both choices. Later ones skip this, or every
    // resize would undo the user's selection.
    if (m_bCombosInitialised == 0)
    {
        m_pScope->SetSelection(0);
        m_pMode->SetSelection(0);
        m_bCombosInitialised = 1;
    }
    RefreshPaneAndChildren(this);
}
