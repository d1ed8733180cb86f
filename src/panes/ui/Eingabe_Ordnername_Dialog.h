#pragma once
// The dialog "Ordnername": the designation of a new sub-folder and, in a disabled edit
// that follows every change of the designation, its directory name made of plain
// characters. A preset path shows only until the designation changes, which already
// happens while the dialog opens when a designation is preset.

#include "panes/Eingabe_Ordnername.h"
#include "panes/ui/ParameterDialog.h"

class wxCommandEvent;

class CEingabe_Ordnername_Dialog : public CParameterDialog
{
public:
    // The template's frame, which the placement centres before the size rule sizes it.
    static constexpr int TemplateWidth = 500;
    static constexpr int TemplateHeight = 110;
    static constexpr UINT TemplateId = 12069;
    static constexpr int BezeichnerId = 1000;
    static constexpr int BezeichnerLabelId = 1001;
    static constexpr int PfadId = 1002;
    static constexpr int PfadLabelId = 1003;
    static constexpr int OkId = 1004;
    static constexpr int CancelId = 1005;

    CEingabe_Ordnername_Dialog();

    void LoadParameters() override { LoadFromParameter(); }
    // The parameter's two texts into the text copies; nothing without a parameter.
    virtual void LoadFromParameter();
    virtual CString GetBezeichner() const { return m_Bezeichner; }
    virtual void SetBezeichner(const CString& bezeichner) { m_Bezeichner = bezeichner; }
    virtual CString GetPfad() const { return m_Pfad; }
    virtual void SetPfad(const CString& pfad) { m_Pfad = pfad; }
    virtual CEingabe_Ordnername* GetParameter() const { return m_pParameter; }
    virtual void SetParameter(CEingabe_Ordnername* pParameter) { m_pParameter = pParameter; }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnBezeichnerChanged(wxCommandEvent& event);
    // The path edit shows the plain-character form of the designation edit's text.
    void DerivePath();

    CString m_Bezeichner;
    CString m_Pfad;
    CEingabe_Ordnername* m_pParameter = nullptr; // not owned
};

// 1 after OK, with designation and then path set in the parameter (when there is
// one); 0 otherwise, the parameter untouched.
int RunDialog(CEingabe_Ordnername* pParameter);
