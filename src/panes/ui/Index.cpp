/*
 * Joins a keyword list, a document list and a row of buttons to the keyword index m_Index. A
 * rebuild request finds a root record, lets m_Index collect the keywords below it and turns the
 * result into rows. Selecting a row makes the keyword list call ShowDocumentsOf, which asks the
 * same index for the documents, so the two lists depend on its last rebuild. Create must have
 * succeeded before the other methods are used, because they use the list pointers without a test.
 */
#include "panes/ui/Index.h"

#include "foundation/text/drawing/TextMeasuring.h"
#include "foundation/text/splitting/PaddedTexts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"
#include "panes/KeywordIndexRoots.h"
#include "panes/ui/CopyListedDocuments.h"
#include "panes/ui/IndexListctrl.h"
#include "panes/ui/PaneControls.h"
#include "panes/ui/SuchListctrl.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutWhatFits.h"
#include "ui/layout/LayoutWnd.h"
#include "viewer/ui/PreviewPaneMenu.h"

#include <wx/aui/framemanager.h>

namespace
{
constexpr UINT IDS_AKTUALISIEREN = 11066;
constexpr UINT IDS_COPY_TO_DIRECTORY_TIP = 11070;
constexpr UINT IDS_COPY_TO_CLIPBOARD_TIP = 11071;
constexpr UINT CopyToDirectoryImage = 11017;
constexpr UINT CopyToClipboardImage = 11018;

// So many letters "A" in Arial 10 pt, as the lists' widths are given.
int WidthOfLetters(int count)
{
    return GetTextWidth(RepeatStr(L"A", count), L"Arial", 10).cx;
}
} // namespace

CIndex::~CIndex()
{
    // The keyword list goes first because its selection handler writes into the document list. A
    // deleted wxWidgets window removes itself from its parent, so the panel's own destructor does
    // not delete it again. If Create stopped early the pointers are null, which delete accepts.
    delete m_pKeywords;
    m_pKeywords = nullptr;
    delete m_pDocuments;
    m_pDocuments = nullptr;
}

// Ends with false at the first child that fails. Children made until then stay with the pane and
// go with it; the layout and the event handlers are set up only when all of them exist.
bool CIndex::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!CreatePaneWindow(*this, pParent, nId))
        return false;

    // The document list exists before the keyword list, whose selections fill it.
    m_pDocuments = MakePaneList<CSuchListctrl>(this, DocumentListId);
    if (m_pDocuments == nullptr)
        return false;
    m_pKeywords = MakePaneList<CIndexListctrl>(this, KeywordListId);
    if (m_pKeywords == nullptr)
        return false;

    m_pRefresh = new CMFCMenuButton; // a child of the pane once made
    if (!CreateMenuButton(*m_pRefresh, &m_Menu, LoadResString(IDS_AKTUALISIEREN), this, RefreshButtonId,
                          RefreshMenuId))
    {
        // A button that was not made is no child of the pane, so nothing else would delete it. The
        // pointer is cleared so that GetRefreshButton doesn't return a dead object.
        delete m_pRefresh;
        m_pRefresh = nullptr;
        return false;
    }
    SetWindowUiFont(this, m_pRefresh, false);
    m_pCopyToDirectory = MakePaneButton(this, CopyToDirectoryId, 0, CopyToDirectoryImage,
                                        LoadResString(IDS_COPY_TO_DIRECTORY_TIP));
    if (m_pCopyToDirectory == nullptr)
        return false;
    m_pCopyToClipboard = MakePaneButton(this, CopyToClipboardId, 0, CopyToClipboardImage,
                                        LoadResString(IDS_COPY_TO_CLIPBOARD_TIP));
    if (m_pCopyToClipboard == nullptr)
        return false;

    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->AddItem(new CLayoutWnd(m_pRefresh, 100, 100, 22, 22));
    pButtons->AddItem(new CLayoutSpace(12));
    pButtons->AddItem(new CLayoutWnd(m_pCopyToDirectory, 24, 24, 22, 22));
    pButtons->AddItem(new CLayoutWnd(m_pCopyToClipboard, 24, 24, 22, 22));
    auto* pLeft = new CVerticalLayout; // owned by the layout item
    pLeft->AddItem(new CLayoutLayout(pButtons));
    // Both lists give up width and height first, down to ten letters and a few rows.
    pLeft->AddItem(new CLayoutWnd(m_pKeywords, WidthOfLetters(10), WidthOfLetters(40), 60, 99999));
    auto* pColumns = new CHorizontalLayout; // owned by the layout item
    pColumns->SetMargins(8, 8, 8, 8);
    pColumns->SetSpacing(16);
    pColumns->AddItem(new CLayoutLayout(pLeft));
    // The keyword list ends at the width of forty letters, but this one may grow up to 99999, so a
    // wide pane gives the rest to the documents.
    pColumns->AddItem(new CLayoutWnd(m_pDocuments, WidthOfLetters(10), 99999, 60, 99999));
    m_Layout.SetMargins(0, 0, 0, 0);
    m_Layout.AddItem(new CLayoutLayout(pColumns));

    // Button events travel up from the child windows, so one handler on the pane serves the three
    // buttons and tells them apart by id.
    Bind(wxEVT_BUTTON, &CIndex::OnButton, this);
    Bind(wxEVT_MENU,
         [this](wxCommandEvent& event)
         {
             if (event.GetId() == RebuildWholeId)
                 OnRebuildWhole();
             else if (event.GetId() == RebuildBelowMarkedId)
                 OnRebuildBelowMarked();
             else
                 event.Skip();
         });
    Bind(wxEVT_SIZE, &CIndex::OnSize, this);
    // Right clicks that no list takes reach the docking menu along the pane's top edge.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) { ShowPaneMenu(this, event); });
    return true;
}

void CIndex::DeleteAllItems()
{
    // Only the rows of the keyword list go; m_Index and the document list keep their contents.
    m_pKeywords->DeleteAllItems();
}

void CIndex::RebuildKeywordIndex(CObject* pRoot)
{
    // A null pointer or an object that is no CTreeEntry becomes a null root, which is passed on to
    // the index as it is.
    Rebuild(dynamic_cast<CTreeEntry*>(pRoot), CIndexListctrl::CountColumn);
}

void CIndex::SortByKeyword()
{
    m_pKeywords->SortByColumn(CIndexListctrl::KeywordColumn);
}

// The old rows go before the index is rebuilt, then each keyword is appended in the order the
// index gives them, and the sort at the end settles the final order. The document list is not
// touched, so it shows its earlier documents until a keyword is selected.
void CIndex::Rebuild(CTreeEntry* pRoot, int sortColumn)
{
    m_pKeywords->DeleteAllItems();
    m_Index.Rebuild(pRoot);
    m_Index.ForEachKeyword(
        [this](const CString& keyword, int count)
        {
            CString countText;
            countText.Format(L"%d", count);
            AddKeywordRow(keyword, countText);
        });
    m_pKeywords->SortByColumn(sortColumn);
}

void CIndex::AddKeywordRow(const CString& keyword, const CString& countText)
{
    // The count is the item's own text and the keyword goes into a second column: three documents
    // with the keyword "Plan" give "3" and then "Plan". The returned row is used for the second
    // text, and a negative one means that nothing was inserted.
    const long row = m_pKeywords->InsertItem(m_pKeywords->GetItemCount(), wxString(countText.GetString()));
    if (row >= 0)
        m_pKeywords->SetItem(row, CIndexListctrl::KeywordColumn, wxString(keyword.GetString()));
}

void CIndex::ShowDocumentsOf(const CString& keyword)
{
    m_pDocuments->DeleteAllItems();
    bool first = true;
    for (CTreeEntry* pDocument : m_Index.DocumentsOf(keyword))
    {
        // A new visitor for each document, so that its path holds only the records met on the way
        // from this document to the top.
        CttPfadstring path;
        pDocument->AcceptToTop(&path);
        m_pDocuments->AddRow(CString(), pDocument->GetDisplayName(), path.GetPath(), CString(), pDocument);
        // Only the first document is announced: three hits give three rows but one notification,
        // which brings that document into view.
        if (first)
            pDocument->NotifyContentChanged();
        first = false;
    }
}

void CIndex::ShowPane()
{
    wxAuiManager* pManager = wxAuiManager::GetManager(this);
    if (pManager != nullptr)
    {
        // For a window it doesn't manage, wxAuiManager returns a placeholder that is not OK and
        // must not be changed.
        wxAuiPaneInfo& info = pManager->GetPane(this);
        if (info.IsOk())
        {
            info.Show(true);
            // A change to the pane info becomes visible only when the manager is updated.
            pManager->Update();
        }
    }
    else
        Show();
    SetFocus();
    // Paints the pane at once, before the caller starts a rebuild that keeps the window from
    // repainting.
    Update();
}

// The root is looked up only after the pane is shown. Rebuild sorts by count first, and the sort
// by keyword afterwards decides the order the user sees. With no root, m_Index is not rebuilt and
// only the list is emptied.
void CIndex::ShowAndRebuild(CTreeEntry* (*findRoot)())
{
    ShowPane();
    m_pKeywords->DeleteAllItems();
    if (CTreeEntry* pRoot = findRoot())
        Rebuild(pRoot, CIndexListctrl::CountColumn);
    SortByKeyword();
}

void CIndex::OnRebuildWhole()
{
    ShowAndRebuild(KeywordIndexRootOfActiveProject);
}

void CIndex::OnRebuildBelowMarked()
{
    ShowAndRebuild(KeywordIndexRootBelowMarked);
}

void CIndex::OnRefreshButton()
{
    // The button reports which menu entry was chosen; a value that is neither command falls
    // through to the default.
    switch (m_pRefresh->GetMenuResult())
    {
    case RebuildWholeId:
        OnRebuildWhole();
        break;
    case RebuildBelowMarkedId:
        OnRebuildBelowMarked();
        break;
    default:
        break;
    }
}

void CIndex::OnCopyToDirectory()
{
    AskAndCopyListedDocuments(*m_pDocuments);
}

void CIndex::OnCopyToClipboard()
{
    m_pDocuments->CopyListToClipboard();
}

void CIndex::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case RefreshButtonId:
        OnRefreshButton();
        break;
    case CopyToDirectoryId:
        OnCopyToDirectory();
        break;
    case CopyToClipboardId:
        OnCopyToClipboard();
        break;
    default:
        // Lets buttons with other ids reach the handlers further up.
        event.Skip();
    }
}

wxSize CIndex::DoGetBestClientSize() const
{
    // The pane shows what fits in any area it is given.
    return wxSize(80, 80);
}

void CIndex::RecalcLayout()
{
    LayOutWhatFits(this, m_Layout);
}

void CIndex::OnSize(wxSizeEvent&)
{
    RecalcLayout();
    RefreshPaneAndChildren(this);
}
