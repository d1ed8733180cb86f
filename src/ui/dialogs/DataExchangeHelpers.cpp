/*
 * Moves dates, times, decimals and plain texts between dialog controls and variables, in the
 * direction that m_bSaveAndValidate gives: set, the control is read into the variable; clear, the
 * variable is shown in the control. Each exchange first asks PrepareEditCtrl for the control and
 * leaves both sides alone when there is none. Times go through one reader and one formatter in
 * both directions, so a saved time and a shown one have the same form.
 */
#include "ui/dialogs/DataExchangeHelpers.h"

#include "foundation/system/dates/DateEntry.h"
#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "platform/wx/ControlText.h"

namespace
{
constexpr int DateRangeControlId = 1006;
constexpr const wchar_t* TimeFormat = L"%H:%M";

// A time of day in the user locale. The date reader takes a time only behind a date,
// so the time is read behind the first day of the date scale.
COleDateTime ReadTimeOfDay(CString text)
{
    text.Trim();
    return ParseDateTime(FormatDate(COleDateTime()) + L" " + text);
}

// Reads and formats again, so "9:30" comes back as "09:30", and a stored time shown in a control
// takes the same form.
CString TimeText(const CString& text)
{
    return ReadTimeOfDay(text).Format(TimeFormat);
}
} // namespace

void DDX_DateText(CDataExchange* pDX, int nIDC, COleDateTime& value)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(pControl, value.GetStatus() == COleDateTime::valid ? FormatDate(value) : CString());
        return;
    }
    const CString text = GetControlText(pControl);
    if (text.IsEmpty())
        value.SetStatus(COleDateTime::invalid);
    else
        value = ParseDateEntry(text);
}

CString NormalizeTimeText(const CString& text)
{
    // The length alone decides where the colon goes: "9" becomes "9:00", "930" becomes "9:30" and
    // "1430" becomes "14:30". Other lengths pass unchanged, and TimeText then adds the leading
    // zero or finds that the text is no time.
    CString withColon = text;
    switch (text.GetLength())
    {
    case 1:
    case 2:
        withColon = text + L":00";
        break;
    case 3:
        withColon = text.Left(1) + L":" + text.Right(2);
        break;
    case 4:
        withColon = text.Left(2) + L":" + text.Right(2);
        break;
    default:
        break;
    }
    return TimeText(withColon);
}

void DDX_TimeText(CDataExchange* pDX, int nIDC, CString& value)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(pControl, value.IsEmpty() ? CString() : TimeText(value));
        return;
    }
    const CString text = GetControlText(pControl);
    if (text.IsEmpty())
        value.Empty();
    else if (text.Find(L':') >= 1)
        value = TimeText(text);
    else
        value = NormalizeTimeText(text);
}

void DDX_Decimal(CDataExchange* pDX, int nIDC, double& value)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(pControl, DoubleStr(value, 2, CString()));
        return;
    }
    CString text = GetControlText(pControl);
    if (text.IsEmpty())
    {
        value = 0.0;
        return;
    }
    const int point = text.Find(L'.');
    const int comma = text.Find(L',');
    // The separator that comes first is dropped as the thousands separator: "1.234,5" and
    // "1,234.5" both end as "1234.5". A separator of one kind alone is taken as the decimal point,
    // so "1,234" is read as 1.234.
    if (point >= 0 && comma >= 0)
        text.Remove(point < comma ? L'.' : L',');
    text.Replace(L',', L'.');
    value = StrToDouble(text);
}

void DDX_DateRangeText(CDataExchange* pDX, int, COleDateTime& value)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(DateRangeControlId);
    if (pControl == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(pControl,
                       value.GetStatus() == COleDateTime::valid ? FormatDateTime(value) : CString());
        return;
    }
    const CString text = GetControlText(pControl);
    if (text.IsEmpty())
        value.SetStatus(COleDateTime::invalid);
    else
        value = ParseDateTime(text);
}

void DDX_TextIfEmpty(CDataExchange* pDX, int nIDC, CString& value)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = GetControlText(pControl);
    else if (GetControlText(pControl).IsEmpty())
        SetControlText(pControl, value);
}

void DDX_TextUnlessTyped(CDataExchange* pDX, int nIDC, CString& value, CString& lastExchanged)
{
    wxWindow* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pControl == nullptr)
        return;
    const CString shown = GetControlText(pControl);
    if (pDX->m_bSaveAndValidate)
    {
        value = shown;
        lastExchanged = shown;
        return;
    }
    // With "a.txt" exchanged last and still shown, a new value "b.txt" replaces it; a typed
    // "c.txt" stays. The remembered text is not updated on this return, so later loads also see
    // the typed text as the user's until a save takes it over. An empty control takes the value in
    // either case.
    if (!shown.IsEmpty() && shown != lastExchanged)
        return;
    SetControlText(pControl, value);
    lastExchanged = value;
}
