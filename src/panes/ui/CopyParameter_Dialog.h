#pragma once
// The dialog "Kopierparameter": the directory the result list is copied into, with a
// folder picker beside it, and whether related documents are copied completely.

#include "panes/CopyParameter.h"
#include "panes/ui/ParameterDialog.h"

class CCopyParameter_Dialog : public CParameterDialog
{
public:
    // The template's frame, which the placement centres before the size rule sizes it.
    static constexpr int TemplateWidth = 500;
    static constexpr int TemplateHeight = 120;
    static constexpr UINT TemplateId = 11025;
    static constexpr int VerzeichnisLabelId = 1000;
    static constexpr int VerzeichnisId = 1001;
    static constexpr int BrowseId = 1002;
    static constexpr int CompletelyId = 1003;
    static constexpr int CancelId = 1004;
    static constexpr int OkId = 1005;

    CCopyParameter_Dialog();

    void LoadParameters() override { LoadFromParameter(); }
    // The parameter's directory and flag into the copies; nothing without a parameter.
    virtual void LoadFromParameter();
    virtual CString GetVerzeichnis() const { return m_Verzeichnis; }
    virtual void SetVerzeichnis(const CString& directory) { m_Verzeichnis = directory; }
    virtual int GetCopyCompletely() const { return m_nCopyCompletely; }
    virtual void SetCopyCompletely(int nFlag) { m_nCopyCompletely = nFlag; }
    virtual CCopyParameter* GetParameter() const { return m_pParameter; }
    virtual void SetParameter(CCopyParameter* pParameter) { m_pParameter = pParameter; }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(int nId) override;

private:
    // The folder picker starts at the edit's text and writes a picked folder into it.
    void BrowseForDirectory();

    CString m_Verzeichnis;
    int m_nCopyCompletely = 0;
    CCopyParameter* m_pParameter = nullptr; // not owned
};

// 1 after OK, with the directory and then the flag set in the parameter (when there is
// one); 0 otherwise, the parameter untouched.
int RunDialog(CCopyParameter* pParameter);
