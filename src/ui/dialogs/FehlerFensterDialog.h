#pragma once
// The error window: a small resizable modal dialog with the time and the text of a
// message, laid out in code. With auto-close set it counts down in its caption and
// closes itself.

#include "platform/CString.h"
#include "ui/dialogs/KDialogEx.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/timer.h>

class CEditEx;
class CFehlerFenster;
class CMFCButton;
class CMemoEdit;
class CTransparentStatic;

class CFehlerFenster_Dialog : public CKDialogEx
{
public:
    static constexpr UINT TemplateId = 19156;
    static constexpr int TimeEditId = 1000;
    static constexpr int TimeLabelId = 1001;
    static constexpr int MessageEditId = 1002;
    static constexpr int MessageLabelId = 1003;
    static constexpr int CancelButtonId = 1004;
    static constexpr int OkButtonId = 1005;
    static constexpr int CountdownTimerId = 1;

    // The record is not owned and must outlive the dialog.
    explicit CFehlerFenster_Dialog(CFehlerFenster* pRecord = nullptr, wxWindow* pParent = nullptr);

    void LoadParameters() override;

    virtual CString GetTimeText() const { return m_TimeText; }
    virtual void SetTimeText(const CString& text) { m_TimeText = text; }
    virtual CString GetMessageText() const { return m_MessageText; }
    virtual void SetMessageText(const CString& text) { m_MessageText = text; }
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int nValue) { m_nValue = nValue; }
    virtual CFehlerFenster* GetRecord() const { return m_pRecord; }
    virtual void SetRecord(CFehlerFenster* pRecord) { m_pRecord = pRecord; }

    // One tick of the countdown timer; the timer calls it every second.
    void OnTimer(UINT_PTR nIDEvent);
    bool IsTimerRunning() const { return m_Timer.IsRunning(); }

protected:
    BOOL CreateTemplateControls() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(int nId) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnSize(wxSizeEvent& event);
    void OnTimerEvent(wxTimerEvent& event);
    void CentreOnMainWindow();

    CString m_TimeText;
    CString m_MessageText;
    int m_nValue = 0;
    CFehlerFenster* m_pRecord;
    CTransparentStatic* m_pTimeLabel = nullptr;
    CEditEx* m_pTimeEdit = nullptr;
    CTransparentStatic* m_pMessageLabel = nullptr;
    CMemoEdit* m_pMessageEdit = nullptr;
    CMFCButton* m_pCancelButton = nullptr;
    CMFCButton* m_pOkButton = nullptr;
    CVerticalLayout m_Layout;
    wxTimer m_Timer;
    bool m_bInitialised = false;
    bool m_bLaidOut = false;
};
