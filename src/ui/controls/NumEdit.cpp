/*
 * Judges the field's text at two moments. A typed character is tested before it enters the text,
 * and the standing text is judged again for the mark, the text colour and the tip, because
 * SetValue can bring in a number no keystroke test has seen. NumberText writes the numbers for the
 * tips, the owner and the reformatting on focus loss, so they share one format.
 */
#include "ui/controls/NumEdit.h"

#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/MessageBox.h"
#include "ui/controls/ControlBeep.h"
#include "ui/controls/ControlColours.h"
#include "ui/controls/NumberKeystroke.h"
#include "ui/controls/TypedCharacter.h"

namespace
{
constexpr UINT RangeHintId = 19020;
constexpr UINT MinimumHintId = 19021;
constexpr UINT OutOfRangeTipId = 19023;
// Above this maximum the range has no upper end worth showing.
constexpr double OpenRangeMaximum = 999999999999.0;
constexpr wchar_t Backspace = 8;
constexpr COLORREF OutOfRangeTextColour = RGB(255, 0, 0);
} // namespace

void CNumEdit::PreCreateWindow(long& style)
{
    style |= wxTE_RIGHT;
}

double CNumEdit::GetNumber() const
{
    const CString text = GetWindowText();
    return text.IsEmpty() ? 0.0 : StrToDouble(text);
}

CString CNumEdit::NumberText(double value) const
{
    return DoubleStr(value, m_nDecimals, CString());
}

CString CNumEdit::FormatValueText(const CString& text)
{
    return NumberText(StrToDouble(text));
}

void CNumEdit::OnFocusLeft()
{
    // An empty field stays empty here; GetNumber would otherwise turn it into a formatted zero.
    const CString text = GetWindowText();
    if (text.IsEmpty())
        return;
    const CString formatted = NumberText(GetNumber());
    if (formatted != text)
        SetValue(formatted);
}

CString CNumEdit::GetInfoTipText() const
{
    if (!IsMarked())
        return CString();
    // The default maximum 9e99 lies above the limit, so an untouched range names its minimum only.
    if (m_dMaximum > OpenRangeMaximum)
        return FormatStr(LoadResString(MinimumHintId), NumberText(m_dMinimum));
    return FormatStr(LoadResString(RangeHintId), NumberText(m_dMinimum), NumberText(m_dMaximum));
}

COLORREF CNumEdit::GetStateTextColor() const
{
    return IsOutOfRange(GetNumber()) ? OutOfRangeTextColour : GetSysColor(COLOR_WINDOWTEXT);
}

BOOL CNumEdit::IsMarked() const
{
    const CString text = GetWindowText();
    if (text.IsEmpty())
        return FALSE;
    if (IsOutOfRange(GetNumber()))
        return TRUE;
    // A minus sign marks the field even where the value passes: -0 is not below a minimum of 0.
    return text.Find(L'-') >= 0 && m_dMinimum >= 0;
}

void CNumEdit::OnCharEvent(wxKeyEvent& event)
{
    const wchar_t ch = GetTypedCharacter(event);
    // Backspace skips the check, which would treat it as a character to insert. Otherwise only
    // accepted characters reach the base class: with a maximum of 100, a 5 typed after 10 gives
    // 105 and stops here.
    if (ch != Backspace)
    {
        long from = 0;
        long to = 0;
        GetSelection(&from, &to);
        switch (CheckNumberKeystroke(GetWindowText(), from, to, ch, m_dMinimum, m_dMaximum))
        {
        case NumberKeystroke::Malformed:
            MessageBeep(MB_ICONWARNING);
            return;
        case NumberKeystroke::OutOfRange:
            UpdateInfoTip(
                FormatStr(LoadResString(OutOfRangeTipId), NumberText(m_dMinimum), NumberText(m_dMaximum)));
            return;
        case NumberKeystroke::Accepted:
            break;
        }
    }
    CBaseNumEdit::OnCharEvent(event);
}
