#pragma once
// The about box: the program's title, its version and build date in read-only edits,
// a few lines about the program and the OK button.

#include "ui/dialogs/PlainDialog.h"

class CAboutbox;
class CNotifyChangeEdit;

class CAboutbox_Dialog : public CPlainDialog
{
public:
    static constexpr int OkId = 1;
    static constexpr int CancelId = 2;
    static constexpr UINT TemplateId = 1388;
    static constexpr int TitleId = 5514;
    static constexpr int VersionEditId = 5508;
    static constexpr int BuildDateEditId = 5507;
    static constexpr int FirstLineId = 5509;
    static constexpr int LastLineId = 5513;

    CAboutbox_Dialog(CAboutbox* pObject, wxWindow* pParent);

    void LoadParameters() override;

    CString m_VersionText;
    CString m_BuildDateText;

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CAboutbox* m_pObject;
};
