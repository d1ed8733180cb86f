#pragma once
// The dialog "Neuer Name": the name of a new document made from a template or a copy.
// Its two buttons carry a red prohibition sign (cancel) and a green tick (OK) on white.

#include "panes/NeuerName.h"
#include "panes/ui/ParameterDialog.h"

class CNeuerName_Dialog : public CParameterDialog
{
public:
    // The template's frame, which the placement centres before the size rule sizes it.
    static constexpr int TemplateWidth = 500;
    static constexpr int TemplateHeight = 90;
    static constexpr UINT TemplateId = 11078;
    static constexpr int NameId = 1000;
    static constexpr int NameLabelId = 1001;
    static constexpr int CancelId = 1002;
    static constexpr int OkId = 1003;
    static constexpr UINT TickImageId = 565;
    static constexpr UINT ProhibitionImageId = 566;

    CNeuerName_Dialog();

    void LoadParameters() override { LoadFromParameter(); }
    // The parameter's name into the text copy; nothing without a parameter.
    virtual void LoadFromParameter();
    // Not GetName: the window's own name is wx's.
    virtual CString GetNeuerName() const { return m_Name; }
    virtual void SetNeuerName(const CString& name) { m_Name = name; }
    virtual CNeuerName* GetParameter() const { return m_pParameter; }
    virtual void SetParameter(CNeuerName* pParameter) { m_pParameter = pParameter; }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_Name;
    CNeuerName* m_pParameter = nullptr; // not owned
};

// 1 after OK, with the typed name set in the parameter (when there is one); 0 otherwise,
// the parameter untouched.
int RunDialog(CNeuerName* pParameter);
