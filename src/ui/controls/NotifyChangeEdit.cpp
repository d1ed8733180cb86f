/*
 * Watches an edit's text and tells others when it changes, while colours and a hint show the
 * field's state. A key press passes HandleKeyDown, which notes whether it repeats, then OnKeyDown,
 * which emits the key signals; a character from it comes to OnCharEvent, which relies on that
 * note. OnCharEvent compares the text before and after and reports through NotifyIfChanged.
 * ApplyStateColours runs again when the text, the focus or the enabled state changes.
 */
#include "ui/controls/NotifyChangeEdit.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "ui/controls/ControlBeep.h"
#include "ui/controls/ControlColours.h"
#include "ui/controls/LastFocusedDateEdit.h"
#include "ui/controls/NewValue.h"
#include "ui/controls/RegisteredCommands.h"
#include "ui/controls/TypedCharacter.h"

namespace
{
constexpr UINT MaxLengthMessageId = 19017;
constexpr UINT MandatoryHintId = 19019;

constexpr COLORREF ReadOnlyBackColour = RGB(240, 240, 240);
constexpr COLORREF MissingEntryBackColour = RGB(255, 220, 220);
constexpr COLORREF MarkedBackColour = RGB(255, 240, 240);
constexpr COLORREF ReadOnlyTextColour = RGB(0, 0, 0);
} // namespace

CNotifyChangeEdit::CNotifyChangeEdit()
{
    Bind(wxEVT_KEY_DOWN, &CNotifyChangeEdit::HandleKeyDown, this);
    Bind(wxEVT_KEY_UP, &CNotifyChangeEdit::HandleKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &CNotifyChangeEdit::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CNotifyChangeEdit::OnKillFocus, this);
}

// The same text again does nothing, and ChangeValue sends no text event. Neither the change
// callback nor the posted command runs here, so a value set this way is reported through the
// signal alone.
void CNotifyChangeEdit::SetValue(const CString& text)
{
    const CString current = GetWindowText();
    if (current == text)
        return;
    ChangeValue(wxString(text.GetString()));
    NewValue<CString> parameter(current, text);
    m_ChangeSignal.Emit(&parameter);
}

void CNotifyChangeEdit::SetBackColor(COLORREF colour)
{
    m_BackColor = colour;
    ApplyStateColours();
}

void CNotifyChangeEdit::SetTextColor(COLORREF colour)
{
    m_TextColor = colour;
    ApplyStateColours();
}

void CNotifyChangeEdit::SetMandatory(int nMandatory)
{
    m_nMandatory = nMandatory;
    ApplyStateColours();
}

void CNotifyChangeEdit::SetEditable(bool bEditable)
{
    // The base comes first, since the colours depend on what IsEditable then answers.
    CEditEx::SetEditable(bEditable);
    ApplyStateColours();
}

COLORREF CNotifyChangeEdit::GetStateBackColor() const
{
    if (!IsEnabled() || !IsEditable())
        return GetSysColor(COLOR_BTNFACE);
    if (IsMarked())
        return MarkedBackColour;
    return GetSysColor(COLOR_WINDOW);
}

CString CNotifyChangeEdit::GetInfoTipText() const
{
    if (m_nMandatory && GetWindowText().IsEmpty())
        return LoadResString(MandatoryHintId);
    return CString();
}

COLORREF CNotifyChangeEdit::GetStateTextColor() const
{
    return GetSysColor(COLOR_WINDOWTEXT);
}

BOOL CNotifyChangeEdit::IsMarked() const
{
    return m_nMandatory && GetWindowText().IsEmpty();
}

BOOL CNotifyChangeEdit::ValidateText(const CString&)
{
    return TRUE;
}

// The tip's last text decides whether there is work. An empty text is stored too, so the same hint
// counts as new when it is next needed.
void CNotifyChangeEdit::UpdateInfoTip(const CString& text)
{
    if (text == m_InfoTip.GetText())
        return;
    if (!text.IsEmpty())
    {
        m_InfoTip.Show(this, text);
        return;
    }
    m_InfoTip.SetText(CString());
    m_InfoTip.DestroyWindow();
}

// The new text comes first here, but the signal's parameter and the callback take the old one
// first.
void CNotifyChangeEdit::NotifyIfChanged(const CString& newText, const CString& oldText)
{
    if (newText == oldText)
        return;
    NewValue<CString> parameter(oldText, newText);
    m_ChangeSignal.Emit(&parameter);
    PostRegisteredCommand(GetParent(), GetRegisteredCommandId(KelmoModified), nullptr);
    if (m_ChangeCallback)
        m_ChangeCallback(oldText, newText);
    UpdateInfoTip(GetInfoTipText());
}

void CNotifyChangeEdit::DoEnable(bool bEnable)
{
    CEditEx::DoEnable(bEnable);
    ApplyStateColours();
}

void CNotifyChangeEdit::ApplyStateColours()
{
    // Before the window exists the colours are only kept in the members.
    if (GetHandle() == nullptr)
        return;
    COLORREF back = m_BackColor;
    COLORREF text = m_TextColor;
    // The field's own colours apply to every state of the native edit, so a disabled one
    // gets the desktop's colours of disabled things, or it would look enabled.
    if (!IsEnabled())
    {
        back = GetSysColor(COLOR_BTNFACE);
        text = GetSysColor(COLOR_GRAYTEXT);
    }
    else if (!IsEditable())
    {
        back = ReadOnlyBackColour;
        text = ReadOnlyTextColour;
    }
    else if (m_nMandatory && GetWindowText().IsEmpty())
    {
        // An empty mandatory field is marked too, but this test comes first and gives it the
        // stronger colour.
        back = MissingEntryBackColour;
    }
    else if (IsMarked())
    {
        back = MarkedBackColour;
    }
    const bool bBackChanged = SetBackgroundColour(ToWxColour(back));
    const bool bTextChanged = SetForegroundColour(ToWxColour(text));
    // Unchanged colours end it here, which spares restyling and repainting the text on a plain
    // keystroke.
    if (!bBackChanged && !bTextChanged)
        return;
    // A multi-line edit keeps the colours its text was written in; the text takes the new ones.
    SetStyle(0, GetLastPosition(), wxTextAttr(ToWxColour(text), ToWxColour(back)));
    Refresh();
}

// The colours follow the text: filling an empty mandatory field must take its missing-entry colour
// away.
void CNotifyChangeEdit::DoSetValue(const wxString& value, int flags)
{
    CEditEx::DoSetValue(value, flags);
    ApplyStateColours();
}

bool CNotifyChangeEdit::IsFirstPressOf(int nKeyCode) const
{
    return m_nLastKeyCode == nKeyCode && !m_bLastKeyRepeated;
}

void CNotifyChangeEdit::HandleKeyDown(wxKeyEvent& event)
{
    // The toolkit does not say reliably whether a press repeats, so a press of the key
    // that is still held counts as a repeat.
    const int nKeyCode = event.GetKeyCode();
    // When a key is held, the first press finds no held code and is no repeat, the next finds its
    // own code and is one; the release sets the code back to 0.
    m_bLastKeyRepeated = nKeyCode == m_nHeldKeyCode;
    m_nLastKeyCode = nKeyCode;
    m_nHeldKeyCode = nKeyCode;
    OnKeyDown(event);
}

void CNotifyChangeEdit::HandleKeyUp(wxKeyEvent& event)
{
    if (event.GetKeyCode() == m_nHeldKeyCode)
        m_nHeldKeyCode = 0;
    event.Skip();
}

void CNotifyChangeEdit::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (event.ControlDown())
            m_CtrlEnterSignal.Emit(nullptr);
        else
            m_EnterSignal.Emit(nullptr);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        m_DownSignal.Emit(nullptr);
        break;
    default:
        break;
    }
    // The key goes on even after a signal, since otherwise no character event would follow and the
    // edit would not react.
    event.Skip();
}

void CNotifyChangeEdit::OnCharEvent(wxKeyEvent& event)
{
    const CString oldText = GetWindowText();
    const wchar_t ch = GetTypedCharacter(event);
    // Only the first press of the number pad's plus counts. With the callback set the character is
    // not typed; with the posted command alone it goes on like any other.
    if (ch == L'+' && IsFirstPressOf(WXK_NUMPAD_ADD))
    {
        if (m_nPostPlus)
            PostRegisteredCommand(GetParent(), GetRegisteredCommandId(KelmoPlusPressed), nullptr);
        if (m_NumericPlusCallback)
        {
            m_NumericPlusCallback(oldText);
            return;
        }
    }
    else if (ch == L'\r' && IsFirstPressOf(WXK_RETURN) && m_EnterCallback)
    {
        m_EnterCallback(oldText);
        return;
    }

    // True hands the event to the toolkit and leaves out the steps below; otherwise the event ends
    // here and the text is compared.
    if (ApplyTypedCharacter(*this, event))
    {
        event.Skip();
        return;
    }
    OnCharProcessed();

    const CString newText = GetWindowText();
    NotifyIfChanged(newText, oldText);
    m_nValid = ValidateText(newText);
    ApplyStateColours();

    // A negative maximum means no limit. With 5, typing f after abcde has already reported abcdef;
    // SetValue then cuts it to abcde and emits a second change signal.
    if (m_nMaxLength >= 0 && newText.GetLength() > m_nMaxLength)
    {
        const CString cut = newText.Left(m_nMaxLength);
        MessageBeep(0);
        CString message;
        message.Format(LoadResString(MaxLengthMessageId).GetString(), m_nMaxLength);
        ShowErrorWindow(message, CString());
        SetValue(cut);
    }
}

void CNotifyChangeEdit::OnSetFocus(wxFocusEvent& event)
{
    SetLastFocusedDateEdit(nullptr);
    m_nValid = ValidateText(GetWindowText());
    ApplyStateColours();
    event.Skip();
    if (m_nFocusCaretPos >= 0)
    {
        SetSelection(m_nFocusCaretPos, m_nFocusCaretPos);
        ShowPosition(m_nFocusCaretPos);
    }
    if (GetParent())
        m_nFocused = 1;
    // Show is called directly, as UpdateInfoTip would do nothing for a hint with unchanged text,
    // although OnKillFocus destroyed its window.
    const CString tip = GetInfoTipText();
    if (!tip.IsEmpty())
        m_InfoTip.Show(this, tip);
}

void CNotifyChangeEdit::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    m_InfoTip.DestroyWindow();
    // This runs before the colours are applied, so they fit the state it leaves.
    OnFocusLeft();
    ApplyStateColours();
}
