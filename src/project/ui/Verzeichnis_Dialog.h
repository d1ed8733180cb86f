#pragma once
// The archive's form: its name and directory above two tabs, the memo on "Daten" and
// the numbering of new files, the keyboard letter and three options on "Setup". The
// directory is chosen with the folder picker (at once for a new archive), and the
// three options act on the archive as soon as they are clicked.

#include "project/ui/RecordForm.h"

#include <memory>

class CCheckBox;
class CMemoEdit;
class CMFCButton;
class CNotifyChangeEdit;
class CNumEdit;
class CTransparentStatic;
class CVerzeichnis;
class wxChoice;

class CVerzeichnis_Dialog : public CRecordForm
{
public:
    static constexpr UINT TemplateId = 13011;
    static constexpr int NameEditId = 1000;
    static constexpr int DirectoryEditId = 1003;
    static constexpr int BrowseButtonId = 1004;
    static constexpr int TabsId = 1005;
    static constexpr int MemoEditId = 1006;
    static constexpr int FileNameEditId = 1007;
    static constexpr int DigitsEditId = 1009;
    static constexpr int NextIdEditId = 1011;
    static constexpr int ShortcutListId = 1013;
    static constexpr int ScanAtOnceBoxId = 1015;
    static constexpr int SortFoldersBoxId = 1016;
    static constexpr int ManualNamesBoxId = 1017;

    CVerzeichnis_Dialog();
    ~CVerzeichnis_Dialog() override;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;

    // The folder picker; a chosen folder becomes the archive's directory at once, the
    // archive's items are refilled and the document is marked modified.
    void BrowseDirectory();
    // The empty line, then "A" to "Z".
    void FillShortcutList();

    wxNotebook* GetTabs() const { return m_pTabs; }

    CString m_Bezeichnung;
    CString m_Verzeichnis;
    CString m_Memo;
    CString m_Dateibezeichnung;
    int m_nAnzahlStellen = 0;
    int m_nNachsteId = 0;
    int m_nSchnelltaste = 0;
    int m_nSofortUntersuchen = 0;
    int m_nOrdnerSortieren = 0;
    int m_nDateinameManuell = 0;

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void AfterInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The box's state goes into the archive at once; the views and the document hear of it.
    void OnCheckBox(CCheckBox* pBox, int& value, void (CVerzeichnis::*setter)(int));
    void MarkDocumentModified();

    CVerzeichnis* m_pArchive = nullptr;
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CNotifyChangeEdit* m_pDirectoryEdit = nullptr;
    CMFCButton* m_pBrowseButton = nullptr;
    wxNotebook* m_pTabs = nullptr;
    CMemoEdit* m_pMemoEdit = nullptr;
    CNotifyChangeEdit* m_pFileNameEdit = nullptr;
    CNumEdit* m_pDigitsEdit = nullptr;
    CNumEdit* m_pNextIdEdit = nullptr;
    wxChoice* m_pShortcutList = nullptr;
    CCheckBox* m_pScanAtOnceBox = nullptr;
    CCheckBox* m_pSortFoldersBox = nullptr;
    CCheckBox* m_pManualNamesBox = nullptr;
    std::unique_ptr<CFormTabs> m_pFormTabs;
};
