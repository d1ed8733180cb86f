#pragma once
// The project's form: its name, and a button that adds an archive: the first one while
// the project has none, a further one once it has some.

#include "project/ui/RecordForm.h"

class CAktionButton;
class CProjekt;
class CTransparentStatic;

class CProjekt_Dialog : public CRecordForm
{
public:
    static constexpr UINT TemplateId = 13507;
    static constexpr int NameEditId = 1000;
    static constexpr int NameLabelId = 1001;
    static constexpr int FirstArchiveButtonId = 1002;
    static constexpr int FurtherArchiveButtonId = 1003;

    CProjekt_Dialog();

    bool Create(wxWindow* pParent, wxWindowID id = wxID_ANY);

    void SetEntry(CTreeEntry* pEntry) override;
    void LoadFromRecord() override;
    void StoreToRecord() override;
    void SetEditable(int bEditable) override;
    // Shows the button that fits the project's number of archives.
    void Recalculate() override;
    // Adds an archive at the end of the project and selects it; the form may be gone after.
    void AddArchive();

    CProjekt* GetProjekt() const { return m_pProjekt; }

    CString m_Bezeichnung;

protected:
    void BuildLayout(CVerticalLayout& layout) override;
    void AfterInitialUpdate() override { Recalculate(); }
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CProjekt* m_pProjekt = nullptr;
    CFormNameField m_Name;
    CAktionButton* m_pFirstArchiveButton = nullptr;
    CAktionButton* m_pFurtherArchiveButton = nullptr;
};
