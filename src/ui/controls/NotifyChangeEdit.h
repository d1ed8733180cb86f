#pragma once
// The field of the forms. It tells its owner about every change of its text that the
// user types: the change signal (NewValue<CString> with the old and new text), the
// registered command "KELMOMODIFIED" queued to its parent and the change callback; a
// change by code (SetValue) emits the signal only. It reports Enter, Ctrl+Enter and the
// Down key through three more signals, enforces a maximum length, knows whether it must
// not stay empty, validates its text and shows a hint in its info tip.
//
// A native edit cannot be painted over, so the edit's state shows in its background:
// read-only RGB(240,240,240), mandatory and empty RGB(255,220,220), marked
// RGB(255,240,240), else the background colour. A disabled edit takes the desktop's
// button face and grey text.

#include "foundation/system/jobs/Signal.h"
#include "platform/CString.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/InfoTip.h"

#include <functional>

class CNotifyChangeEdit : public CEditEx
{
public:
    using ChangeCallback = std::function<void(const CString& oldText, const CString& newText)>;
    using TextCallback = std::function<void(const CString& text)>;

    CNotifyChangeEdit();
    ~CNotifyChangeEdit() override = default;

    // Stored for the owner; the edit never reads it.
    virtual CString GetOwnerText() const { return m_OwnerText; }
    virtual void SetOwnerText(const CString& text) { m_OwnerText = text; }
    // Runs after a typed character was processed.
    virtual void OnCharProcessed() {}
    // The text as the owner should store it; unchanged here.
    virtual CString FormatValueText(const CString& text) { return text; }
    virtual BOOL IsNumberEdit() const { return FALSE; }
    // Sets the text when it differs (exactly) from the shown one and then emits the
    // change signal; it queues no command and calls no callback.
    virtual void SetValue(const CString& text);
    // Runs when the focus has left the edit.
    virtual void OnFocusLeft() {}

    // The keypad's plus key queues "KELMOPLUSPRESSED" to the parent when set.
    virtual int GetPostPlus() const { return m_nPostPlus; }
    virtual void SetPostPlus(int nPostPlus) { m_nPostPlus = nPostPlus; }
    // Set to 1 whenever the edit gets the focus within a parent; only the owner clears it.
    virtual int GetFocused() const { return m_nFocused; }
    virtual void SetFocused(int nFocused) { m_nFocused = nFocused; }
    // The result of the last validation.
    virtual int GetValid() const { return m_nValid; }
    virtual void SetValid(int nValid) { m_nValid = nValid; }
    virtual int GetOwnerValue() const { return m_nOwnerValue; }
    virtual void SetOwnerValue(int nValue) { m_nOwnerValue = nValue; }
    virtual COLORREF GetBackColor() const { return m_BackColor; }
    virtual void SetBackColor(COLORREF colour);
    virtual COLORREF GetTextColor() const { return m_TextColor; }
    virtual void SetTextColor(COLORREF colour);
    virtual int GetErrorStart() const { return m_nErrorStart; }
    virtual void SetErrorStart(int nStart) { m_nErrorStart = nStart; }
    // A mandatory field must not stay empty.
    virtual int GetMandatory() const { return m_nMandatory; }
    virtual void SetMandatory(int nMandatory);
    virtual int GetErrorEnd() const { return m_nErrorEnd; }
    virtual void SetErrorEnd(int nEnd) { m_nErrorEnd = nEnd; }
    // A negative length switches the check off.
    virtual int GetMaxLength() const { return m_nMaxLength; }
    virtual void SetMaxLength(int nMaxLength) { m_nMaxLength = nMaxLength; }
    // Where the caret goes when the edit gets the focus; negative leaves it.
    virtual int GetFocusCaretPos() const { return m_nFocusCaretPos; }
    virtual void SetFocusCaretPos(int nPos) { m_nFocusCaretPos = nPos; }

    virtual COLORREF GetStateBackColor() const;
    // The hint for the current text; the empty text for none.
    virtual CString GetInfoTipText() const;
    virtual COLORREF GetStateTextColor() const;
    virtual BOOL IsMarked() const;
    virtual BOOL ValidateText(const CString& text);

    // Shows the text in the info tip, or takes the tip away for the empty text; nothing
    // when the tip holds that text already.
    void UpdateInfoTip(const CString& text);
    // Reports a user's change through signal, command and callback, then renews the tip.
    void NotifyIfChanged(const CString& newText, const CString& oldText);

    void SetChangeCallback(ChangeCallback callback) { m_ChangeCallback = std::move(callback); }
    void SetEnterCallback(TextCallback callback) { m_EnterCallback = std::move(callback); }
    void SetNumericPlusCallback(TextCallback callback) { m_NumericPlusCallback = std::move(callback); }

    CString GetWindowText() const { return CString(GetValue().wc_str()); }
    const CInfoTip& GetInfoTip() const { return m_InfoTip; }

    void SetEditable(bool bEditable) override;

    // Emitted with a null parameter.
    CSignal m_CtrlEnterSignal;
    CSignal m_DownSignal;
    CSignal m_EnterSignal;
    // Emitted with a NewValue<CString>.
    CSignal m_ChangeSignal;

protected:
    void OnCharEvent(wxKeyEvent& event) override;
    // Enter, Ctrl+Enter and Down emit their signals; every key goes on to the toolkit.
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnSetFocus(wxFocusEvent& event);
    virtual void OnKillFocus(wxFocusEvent& event);
    void DoSetValue(const wxString& value, int flags) override;
    void DoEnable(bool bEnable) override;

    // Shows the edit's state in its colours.
    void ApplyStateColours();
    // Whether the character being handled comes from a first press (no repeat) of the key.
    bool IsFirstPressOf(int nKeyCode) const;

private:
    void HandleKeyDown(wxKeyEvent& event);
    void HandleKeyUp(wxKeyEvent& event);

    CString m_OwnerText;
    int m_nPostPlus = 0;
    int m_nFocused = 1;
    int m_nValid = 0;
    int m_nOwnerValue = 0;
    COLORREF m_BackColor = 0xFFFFFF;
    COLORREF m_TextColor = 0;
    int m_nErrorStart = 0;
    int m_nMandatory = 0;
    int m_nErrorEnd = 0;
    int m_nMaxLength = 0xFFFF;
    int m_nFocusCaretPos = -1;
    ChangeCallback m_ChangeCallback;
    TextCallback m_EnterCallback;
    TextCallback m_NumericPlusCallback;
    CInfoTip m_InfoTip;

    // The key pressed last, and whether that press repeats a key still held: the
    // character that follows a key-down comes from it.
    int m_nLastKeyCode = 0;
    bool m_bLastKeyRepeated = false;
    int m_nHeldKeyCode = 0;
};
