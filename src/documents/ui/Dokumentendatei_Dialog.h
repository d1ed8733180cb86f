#pragma once
// The document's form: its designation and file name with the button that renames the
// file after the designation, above four tabs: keywords, the three dates with their
// flags, the mark and the comment on "Kommentar"; the scan date on "Eigenschaften"; the
// old versions of the file on "alte Versionen"; the review marks on "Prüfung". The
// edited values reach the record when the project tree commits the form or another tab
// is chosen; the check boxes write into the record at once.

#include "documents/DocumentFormValues.h"
#include "project/ui/RecordForm.h"

#include <atomic>
#include <map>
#include <memory>

class CCheckBox;
class CDateEdit;
class CDokumentendatei;
class CMemoEdit;
class CMFCButton;
class CNotifyChangeEdit;
class CVersionCtrl;
class CView;
struct DocumentFormBox;

// The keyword edit of the document form set up last, for the command that puts the
// caret at its end; null when that form is gone.
extern CNotifyChangeEdit* DocumentFormKeywordEdit;
// Keeps the size handling of document forms from running inside itself, also across forms.
extern std::atomic<bool> DocumentFormSizeGuard;

class CDokumentendatei_Dialog : public CRecordForm
{
public:
    static constexpr UINT TemplateId = 12524;
    static constexpr int BezeichnungEditId = 1000;
    static constexpr int DateinameEditId = 1002;
    static constexpr int RenameButtonId = 1005;
    static constexpr int TabsId = 1006;
    static constexpr int KeywortEditId = 1007;
    static constexpr int DatumsangabeBoxId = 1009;
    static constexpr int DatumEditId = 1010;
    static constexpr int ZeitEditId = 1012;
    static constexpr int EingangsdatumsangabeBoxId = 1014;
    static constexpr int EingangsdatumEditId = 1015;
    static constexpr int VerfallsdatumsangabeBoxId = 1017;
    static constexpr int VerfallsdatumEditId = 1018;
    static constexpr int MarkBoxId = 1020;
    static constexpr int KommentarEditId = 1021;
    static constexpr int ScandatumEditId = 1023;
    static constexpr int NoAutoIndexBoxId = 1025;
    static constexpr int OpenVersionButtonId = 1026;
    // The template's edit of this id is never placed; the version list takes the id.
    static constexpr int VersionListId = 1027;
    static constexpr int RecheckBoxId = 1028;
    static constexpr int UberpruftBoxId = 1029;
    static constexpr int UberpruftVonEditId = 1030;
    static constexpr int LoschenBoxId = 1032;
    static constexpr int AutoIndexedBoxId = 1033;
    static constexpr int RecognizedBoxId = 1034;
    static constexpr int TexterkennungsdateiEditId = 1035;

    CDokumentendatei_Dialog();
    // Deletes the auxiliary object and lets go of the keyword edit.
    ~CDokumentendatei_Dialog() override;

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    // The shown document is the entry when it is one, else none.
    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    // Not editable: the edits are read-only and the check boxes disabled.
    void SetEditable(int bEditable) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    const CDocumentFormValues& GetValues() const { return m_Values; }
    void SetValues(const CDocumentFormValues& values) { m_Values = values; }
    CDokumentendatei* GetDokumentendatei() const { return m_pDocument; }
    void SetDokumentendatei(CDokumentendatei* pDocument) { m_pDocument = pDocument; }

    // Each stores its box's state in the record's flag once the form is set up, then
    // enables the box's group exactly when the record's flag is set.
    void UpdateDatumControls();
    void UpdateEingangsdatumControls();
    void UpdateVerfallsdatumControls();
    void UpdateUberpruftControls();
    void UpdateTexterkennungControls();

    // The file takes the name of the designation as the edit shows it; the file-name
    // edit shows the file's name afterwards (the old one when the rename was refused).
    void Rename();
    // The values of an AI answer go into the controls; a date that is not valid leaves
    // the date and its flag alone. They reach the record at the next write-back.
    void ApplyAiValues(const CString& designation, const COleDateTime& date, const CString& comment);
    // The keyword edit's text, typed but not yet written back included.
    CString GetKeywordText() const;
    // The version copies of the shown document's file, refilled.
    void FillVersionList();
    // The selected version opens as a temporary copy.
    void OpenSelectedVersion();

    wxNotebook* GetTabs() const { return m_pTabs; }
    CFormTabs* GetFormTabs() const { return m_pFormTabs.get(); }
    CVersionCtrl* GetVersionList() const { return m_pVersionList; }

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The form's own size handling takes the size events.
    bool TryBefore(wxEvent& event) override;

private:
    void OnBoxClicked(int nBoxId);
    void UpdateGovernedControls(const DocumentFormBox& box);
    // The layout for the client size within the layout's limits, the enable updates
    // before it and the scroll ranges after it.
    void HandleSize();
    void AddLabelRow(CGridLayout& grid, int nLabelId, wxWindow* pField, int nMinWidth, int nMaxWidth);
    void ExchangeText(CDataExchange* pDX, int nId, CString& value);

    CDocumentFormValues m_Values;
    CDokumentendatei* m_pDocument = nullptr;
    CNotifyChangeEdit* m_pBezeichnungEdit = nullptr;
    CNotifyChangeEdit* m_pDateinameEdit = nullptr;
    CMFCButton* m_pRenameButton = nullptr;
    wxNotebook* m_pTabs = nullptr;
    CNotifyChangeEdit* m_pKeywortEdit = nullptr;
    CDateEdit* m_pDatumEdit = nullptr;
    CNotifyChangeEdit* m_pZeitEdit = nullptr;
    CDateEdit* m_pEingangsdatumEdit = nullptr;
    CDateEdit* m_pVerfallsdatumEdit = nullptr;
    CMemoEdit* m_pKommentarEdit = nullptr;
    CDateEdit* m_pScandatumEdit = nullptr;
    CMFCButton* m_pOpenVersionButton = nullptr;
    CVersionCtrl* m_pVersionList = nullptr;
    CNotifyChangeEdit* m_pUberpruftVonEdit = nullptr;
    CNotifyChangeEdit* m_pTexterkennungsdateiEdit = nullptr;
    std::map<int, CCheckBox*> m_Boxes;
    // The text each bound edit showed after its last exchange with the values.
    std::map<int, CString> m_ExchangedTexts;
    std::unique_ptr<CFormTabs> m_pFormTabs;
    int m_bExchanging = 0;
};

// The form in the active project window when it shows this document; else null.
CDokumentendatei_Dialog* FindOpenDokumentendateiForm(CDokumentendatei* pDocument);
