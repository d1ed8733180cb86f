#pragma once
// The index-tab options dialog: letters, a numbered range with a text before and after
// each number, or the month names; checking one kind unchecks the other two, and the
// range's fields can be edited only while "Zahlen" is checked.

#include "ui/dialogs/KDialogEx.h"
#include "ui/layout/VerticalLayout.h"

class CCheckBox;
class CRegister_Optionen;

class CRegister_Optionen_Dialog : public CKDialogEx
{
public:
    static constexpr UINT TemplateId = 12066;
    static constexpr int AlphabetischId = 1000;
    static constexpr int ZahlenId = 1001;
    static constexpr int TextVorId = 1002;
    static constexpr int VonId = 1004;
    static constexpr int BisId = 1006;
    static constexpr int TextNachId = 1008;
    static constexpr int MonatsnamenId = 1010;
    static constexpr int OkId = 1011;
    static constexpr int CancelId = 1012;

    explicit CRegister_Optionen_Dialog(CRegister_Optionen* pObject);

    void LoadParameters() override;
    // While the layout is on, the object's numbers value follows the check box at once;
    // the range's fields are enabled when that value is set.
    void UpdateEnabling();

    int m_nAlphabetisch = 0;
    int m_nZahlen = 0;
    CString m_TextVor;
    int m_nVon = 0;
    int m_nBis = 10;
    CString m_TextNach;
    int m_nMonatsnamen = 0;

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int nId) override;

private:
    void OnCheckBox(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    // The other two kinds unchecked when this one was checked.
    void UncheckOthers(int nCheckedId);

    CRegister_Optionen* m_pObject;
    CCheckBox* m_pAlphabetisch = nullptr;
    CCheckBox* m_pZahlen = nullptr;
    CCheckBox* m_pMonatsnamen = nullptr;
    CVerticalLayout m_Layout;
    bool m_bLayoutActive = false;
};
