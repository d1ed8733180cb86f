#pragma once
// The modal dialog "Symbolleisten anpassen": bars added (at most five), named, shown or
// hidden and deleted, each filled with commands, separators and titled groups in an
// order of the user's, one icon size for all bars, the default buttons restored and the
// whole configuration saved to or loaded from a tool bar file. It works on a copy of the
// bars; after OK the caller takes m_configs and m_nIconSize, after Cancel nothing.
// Laid out from a template of 480 x 254 dialog units in the system's message font.

#include "look/ToolbarRows.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/KDialogEx.h"

#include <wx/font.h>

#include <vector>

class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxListBox;
class wxTextCtrl;

class CToolbarConfigDlg : public CKDialogEx
{
public:
    // The template is made in code; it has no resource of its own.
    static constexpr UINT TemplateId = 0;
    static constexpr int BarsLabelId = 7101;
    static constexpr int BarListId = 7102;
    static constexpr int NewBarId = 7103;
    static constexpr int DeleteBarId = 7104;
    static constexpr int NameLabelId = 7105;
    static constexpr int NameEditId = 7106;
    static constexpr int ShowBarId = 7107;
    static constexpr int DefaultButtonsId = 7108;
    static constexpr int IconSizeLabelId = 7109;
    static constexpr int IconSizeId = 7110;
    static constexpr int AvailableLabelId = 7111;
    static constexpr int AvailableListId = 7112;
    static constexpr int AddId = 7113;
    static constexpr int RemoveId = 7114;
    static constexpr int MoveUpId = 7115;
    static constexpr int MoveDownId = 7116;
    static constexpr int AddSeparatorId = 7117;
    static constexpr int EntriesLabelId = 7118;
    static constexpr int EntryListId = 7119;
    static constexpr int HintId = 7120;
    static constexpr int AddGroupId = 7121;
    static constexpr int GroupTitleLabelId = 7122;
    static constexpr int GroupTitleId = 7123;
    static constexpr int SaveFileId = 7124;
    static constexpr int LoadFileId = 7125;
    static constexpr int OkId = IDOK;
    static constexpr int CancelId = IDCANCEL;

    // An empty list opens as the built-in bar.
    CToolbarConfigDlg(const std::vector<ToolbarConfig>& configs, int nIconSize, wxWindow* pParent);

    // Takes the selected icon size, then ends the dialog.
    void OnOK() override;
    // The first showing lays the dialog out again with the sizes of the shown controls.
    bool Show(bool show = true) override;

    // The working copy of the bars.
    std::vector<ToolbarConfig> m_configs;
    // Pixels at 96 dpi; the selected size from OK on.
    int m_nIconSize;

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(int nId) override;

private:
    void PlaceControls();
    void CentreInWorkArea();
    void BindNotifications();

    void FillBarList();
    void ShowCurrentBar();
    // Selects the line, 0 for a negative one and the last for one past the end.
    void FillEntryList(int nLine);
    void SelectRow(ToolbarRowRef row);
    void UpdateGroupTitle();
    void SelectIconSize(int nSize);
    // The size of the selected line of the icon sizes, else m_nIconSize.
    int SelectedIconSize() const;
    // The row of the selected line of the entries; an invalid row without a selection.
    ToolbarRowRef SelectedRow() const;
    std::vector<ToolbarEntry>& CurrentEntries();

    void OnSelChangeBars(wxCommandEvent& event);
    void OnNewBar();
    void OnDeleteBar();
    void OnChangeName(wxCommandEvent& event);
    void OnShowBar(wxCommandEvent& event);
    void OnDefaultButtons();
    void OnAdd();
    void OnAddSeparator();
    void AddCommand(UINT commandId);
    void OnAddGroup();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void MoveSelectedRow(int direction);
    void OnChangeGroupTitle(wxCommandEvent& event);
    void OnSaveFile();
    void OnLoadFile();

    // Index of the bar being edited.
    int m_nCurrentBar = 0;
    // Set while the dialog itself fills the name and group-title edits, whose change
    // handlers then do nothing.
    bool m_bUpdating = false;
    // One row per line of the entry list.
    std::vector<ToolbarRowRef> m_rows;
    wxFont m_font;
    bool m_bPlacedShown = false;

    wxListBox* m_pBarList = nullptr;
    wxTextCtrl* m_pNameEdit = nullptr;
    wxCheckBox* m_pShowBar = nullptr;
    wxChoice* m_pIconSize = nullptr;
    wxListBox* m_pAvailableList = nullptr;
    wxListBox* m_pEntryList = nullptr;
    wxTextCtrl* m_pGroupTitle = nullptr;
};
