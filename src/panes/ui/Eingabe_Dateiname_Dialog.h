#pragma once
// The dialog "Eingabe Dateiname": one edit for a document's file name. The caller
// presets the parameter and reads it back after OK; nothing typed is checked.

#include "panes/Eingabe_Dateiname.h"
#include "panes/ui/ParameterDialog.h"

class CEingabe_Dateiname_Dialog : public CParameterDialog
{
public:
    // The template's frame, which the placement centres before the size rule sizes it.
    static constexpr int TemplateWidth = 500;
    static constexpr int TemplateHeight = 110;
    static constexpr UINT TemplateId = 12063;
    static constexpr int DateinameId = 1000;
    static constexpr int DateinameLabelId = 1001;
    static constexpr int OkId = 1002;
    static constexpr int CancelId = 1003;

    CEingabe_Dateiname_Dialog();

    void LoadParameters() override { LoadFromParameter(); }
    // The parameter's name into the text copy; nothing without a parameter.
    virtual void LoadFromParameter();
    virtual CString GetDateiname() const { return m_Dateiname; }
    virtual void SetDateiname(const CString& name) { m_Dateiname = name; }
    virtual CEingabe_Dateiname* GetParameter() const { return m_pParameter; }
    virtual void SetParameter(CEingabe_Dateiname* pParameter) { m_pParameter = pParameter; }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_Dateiname;
    CEingabe_Dateiname* m_pParameter = nullptr; // not owned
};

// 1 after OK, with the typed name set in the parameter (when there is one); 0 otherwise,
// the parameter untouched.
int RunDialog(CEingabe_Dateiname* pParameter);
