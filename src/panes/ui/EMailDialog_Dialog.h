#pragma once
// The dialog "E-Mail": recipient, subject and a text of several lines for a mail that
// the caller sends. Enter in the recipient or subject is OK; in the text it starts a
// new line. OK is the default button.

#include "panes/EMailDialog.h"
#include "panes/ui/ParameterDialog.h"

class CEMailDialog_Dialog : public CParameterDialog
{
public:
    // The template's frame, which the placement centres before the size rule sizes it.
    static constexpr int TemplateWidth = 500;
    static constexpr int TemplateHeight = 300;
    static constexpr UINT TemplateId = 11500;
    static constexpr int AnId = 1000;
    static constexpr int AnLabelId = 1001;
    static constexpr int BetreffId = 1002;
    static constexpr int BetreffLabelId = 1003;
    static constexpr int TextId = 1004;
    static constexpr int TextLabelId = 1005;
    static constexpr int OkId = 1006;
    static constexpr int CancelId = 1007;

    CEMailDialog_Dialog();

    void LoadParameters() override { LoadFromParameter(); }
    // The parameter's three texts into the text copies; nothing without a parameter.
    virtual void LoadFromParameter();
    virtual CString GetAn() const { return m_An; }
    virtual void SetAn(const CString& an) { m_An = an; }
    virtual CString GetBetreff() const { return m_Betreff; }
    virtual void SetBetreff(const CString& betreff) { m_Betreff = betreff; }
    virtual CString GetText() const { return m_Text; }
    virtual void SetText(const CString& text) { m_Text = text; }
    virtual CEMailDialog* GetParameter() const { return m_pParameter; }
    virtual void SetParameter(CEMailDialog* pParameter) { m_pParameter = pParameter; }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_An;
    CString m_Betreff;
    CString m_Text;
    CEMailDialog* m_pParameter = nullptr; // not owned
};

// 1 after OK, with to, subject and text set in the parameter in this order (when there
// is one); 0 otherwise, the parameter untouched.
int RunDialog(CEMailDialog* pParameter);
