#pragma once
// The record of one error message shown in the error window: its time, its text and
// whether the window closes itself after a countdown.

#include "platform/CString.h"
#include "platform/Object.h"
#include "platform/OleDateTime.h"

class CFehlerFenster : public CObject
{
    DECLARE_DYNAMIC(CFehlerFenster)
public:
    CFehlerFenster() = default;

    virtual int GetAutoClose() const { return m_bAutoClose; }
    virtual void SetAutoClose(int bAutoClose) { m_bAutoClose = bAutoClose; }
    virtual int GetCountdown() const { return m_nCountdown; }
    virtual void SetCountdown(int nSeconds) { m_nCountdown = nSeconds; }
    virtual CString GetCaptionText() const { return m_CaptionText; }
    virtual void SetCaptionText(const CString& text) { m_CaptionText = text; }
    virtual CString GetTimeText() const { return m_TimeText; }
    virtual void SetTimeText(const CString& text) { m_TimeText = text; }
    virtual CString GetMessageText() const { return m_MessageText; }
    virtual void SetMessageText(const CString& text) { m_MessageText = text; }

    COleDateTime m_Time;

private:
    int m_bAutoClose = 0;
    int m_nCountdown = 0;
    CString m_CaptionText;
    CString m_TimeText;
    CString m_MessageText;
};
