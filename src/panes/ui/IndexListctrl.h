#pragma once
// The keyword list of the keyword index pane: one row per keyword with its document
// count, rows without records. Selecting a row lets the pane list the keyword's
// documents; its context menu appends the keyword to the keyword text of the document
// whose form is open, when the marked record is that document.

#include "platform/CString.h"
#include "ui/controls/TreeEntryListctrl.h"

class CMenu;

class CIndexListctrl : public CTreeEntryListctrl
{
public:
    static constexpr int CountColumn = 0;
    static constexpr int KeywordColumn = 1;
    static constexpr UINT ContextMenuId = 11072;
    static constexpr int AssignKeywordId = 11073;

    CIndexListctrl() = default;
    // Empties the list while its own handlers of row changes still exist.
    ~CIndexListctrl() override;

    // Single selection shown also without the focus, then the columns.
    bool Create(wxWindow* pParent, wxWindowID id);
    // Empties rows and columns, inserts "Anzahl" and "Bezeichung" with their sort types.
    void SetupColumns();
    // The column titles anew from the string table, when the list has columns.
    void UpdateColumnTitles();

    // Light and darker blue by turns, whatever a row holds.
    COLORREF GetRowColor(int row, DWORD_PTR itemData) override;
    // Runs on Enter before the list's Enter signal; nothing here.
    virtual void OnEnter() {}
    BOOL PreTranslateMessage(wxKeyEvent* pKeyDown) override;

    // The keyword of the first selected row; empty without one.
    CString GetSelectedKeyword() const;
    // A row with a keyword is selected and the marked record is the document an open
    // form shows.
    bool CanAssignKeyword() const;
    // The keyword behind the form's keyword text, through the edit's own setter.
    void OnAssignKeyword();
    // The context menu as the next right click shows it: menu 11072 with 11073 enabled
    // exactly when the keyword can be assigned; FALSE without the menu resource.
    BOOL LoadContextMenu(CMenu& menu) const;

private:
    // The list takes the width its pane gives it; its columns scroll.
    wxSize DoGetBestClientSize() const override;
    void OnSelectionChanged(wxListEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);
};
