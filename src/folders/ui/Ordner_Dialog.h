#pragma once
// The folder's form: its designation, then the directory of a folder directly under the
// project (with the picker) or the directory name of any other folder (with its
// rename), whether another folder of the same parent has that name already, and three
// tabs: the flags and the memo, the naming of new files, the display options. The
// directory of a top folder, the check boxes and the rename act on the folder at once.

#include "project/ui/RecordForm.h"

#include <memory>

class CCheckBox;
class CMemoEdit;
class CMFCButton;
class CNotifyChangeEdit;
class CNumEdit;
class COrdner;
class CStaticBitmap;
class CTransparentStatic;
class wxChoice;
class wxNotebook;

class COrdner_Dialog : public CRecordForm
{
public:
    static constexpr UINT TemplateId = 12039;
    static constexpr int NameEditId = 1000;
    static constexpr int NameLabelId = 1001;
    static constexpr int DirectoryLabelId = 1002;
    static constexpr int DirectoryEditId = 1003;
    static constexpr int BrowseButtonId = 1004;
    static constexpr int ScanAtOnceBoxId = 1005;
    static constexpr int PfadLabelId = 1006;
    static constexpr int PfadEditId = 1007;
    static constexpr int RenameButtonId = 1008;
    static constexpr int PfadExistsLabelId = 1009;
    static constexpr int ExplorerButtonId = 1010;
    static constexpr int PfadMissingLabelId = 1011;
    static constexpr int CreateButtonId = 1012;
    static constexpr int WarningBitmapId = 1013;
    static constexpr int WarningLabelId = 1014;
    static constexpr int TabsId = 1015;
    static constexpr int CurrentBoxId = 1016;
    static constexpr int MarkedBoxId = 1017;
    static constexpr int MemoEditId = 1018;
    static constexpr int MemoLabelId = 1019;
    static constexpr int FileNameEditId = 1020;
    static constexpr int FileNameLabelId = 1021;
    static constexpr int DigitsEditId = 1022;
    static constexpr int DigitsLabelId = 1023;
    static constexpr int NextIdEditId = 1024;
    static constexpr int NextIdLabelId = 1025;
    static constexpr int CaptureWithBoxId = 1026;
    static constexpr int ScanDateBoxId = 1027;
    static constexpr int InsertAtTopBoxId = 1028;
    static constexpr int ManualNamesBoxId = 1029;
    static constexpr int SortFoldersBoxId = 1030;
    static constexpr int NotSearchedBoxId = 1031;
    static constexpr int ColourListId = 1032;
    static constexpr int ColourLabelId = 1033;
    // The name of the pending directory step of a top folder.
    static constexpr const wchar_t* DirectoryStepJobName = L"OrdnerFormDirectory";
    // How long typing in the directory must pause before the directory is read.
    static constexpr int DirectoryStepDelayMs = 500;

    COrdner_Dialog();
    ~COrdner_Dialog() override;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;
    void RecalcLayout() override;

    // "Blau", "Grün", "Gelb", "Rot", in the order of the folder's colour numbers.
    void FillColourList();
    // The directory controls of a top folder, else the name controls of a sub-folder.
    void ShowDirectoryControls();
    // The warning when another folder of the parent has the typed name, else the
    // "exists" line with the Explorer button.
    void ShowPathStatus();
    bool IsPfadUsedBySibling() const;
    // Enabled when the designation's plain name differs from the typed name.
    void UpdateRenameButton();
    // "Erfassen mit..." into the folder, and the two boxes that depend on it.
    void UpdateErfassenDependents();
    void OnChangeBezeichner();
    void OnChangePfad();
    // The typed directory binds the folder at once; reading and reconciling it waits
    // until typing pauses, the focus leaves the edit or the picker chose it.
    void OnChangeVerzeichnis();
    // Reads and reconciles the directory in the edit unless it was the last one handled.
    void RunDirectoryStep();
    void OnBrowseVerzeichnis();
    void OnRename();
    void OnShowInExplorer();
    void OnErfassenMit();

    wxNotebook* GetTabs() const { return m_pTabs; }
    CFormTabs* GetFormTabs() const { return m_pFormTabs.get(); }

    CString m_Bezeichner;
    CString m_Verzeichnis;
    int m_nSofortUntersuchen = 0;
    CString m_Pfad;
    int m_nAktuell = 0;
    int m_nMarkiert = 0;
    CString m_Memo;
    CString m_Dateibezeichnung;
    int m_nAnzahlStellen = 0;
    int m_nNachsteId = 0;
    int m_nErfassenMit = 0;
    int m_nScanDatum = 0;
    int m_nObenEinfugen = 0;
    int m_nDateinameManuell = 0;
    int m_nOrdnerSortieren = 0;
    int m_nNichtSuchen = 0;
    int m_nFarbe = 0;

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void AfterInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    struct Controls;
    bool CreateControls();
    void BindHandlers();
    // The box's state goes into the form's value and the folder at once; the views and
    // the document hear of it.
    void OnCheckBox(int nBoxId);
    // The folder's item in the tree is closed, to be filled anew when it opens.
    void RefreshFolderItem();

    COrdner* m_pFolder = nullptr;
    // Whether the folder had no directory name when the form was set up: then the name
    // follows the typed designation.
    bool m_bPfadWasEmpty = false;
    bool m_bEditable = true;
    // The directory last read and reconciled, so that the same one is not read again.
    CString m_HandledDirectory;
    std::unique_ptr<Controls> m_pControls;
    wxNotebook* m_pTabs = nullptr;
    std::unique_ptr<CFormTabs> m_pFormTabs;
};
