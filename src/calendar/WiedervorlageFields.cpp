// The follow-up's fields by name and its placeholders.

#include "calendar/Wiedervorlage.h"

#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/DateTexts.h"

#include <optional>

namespace
{
// "Invalid DateTime" for an invalid date, the empty text for a null one.
CString TerminDateText(const COleDateTime& date)
{
    if (date.GetStatus() == COleDateTime::invalid)
        return L"Invalid DateTime";
    return FormatDate(date);
}

// The text is taken by value, so upper-casing leaves the caller's string alone. "ja" becomes "JA"
// and counts as yes; a text outside the list, such as "nein", " 1" or the empty text, counts as
// no.
bool IsYes(CString text)
{
    text.MakeUpper();
    return text == L"J" || text == L"JA" || text == L"Y" || text == L"YES" || text == L"1";
}
} // namespace

// The frame is asked first, so a name it answers never reaches the comparisons below. An unknown
// name gives the empty text, which a caller cannot tell from an empty field.
CString CWiedervorlage::GetFieldText(const CString& fieldName)
{
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    // Composed on each call from the date and the time. The space is put in even without a date,
    // so a null date with the time "12:00" gives " 12:00".
    if (fieldName == L"Termin")
        return TerminDateText(m_Datum) + L" " + m_Zeit;
    if (fieldName == L"Bezeichnung")
        return m_Bezeichnung;
    if (fieldName == L"Datum")
        return FormatDate(m_Datum);
    if (fieldName == L"Zeit")
        return m_Zeit;
    if (fieldName == L"Bemerkung")
        return m_Bemerkung;
    if (fieldName == L"erledigt")
        return m_erledigt ? L"1" : L"0";
    if (fieldName == L"Datum_erledigt")
        return FormatDate(m_Datum_erledigt);
    if (fieldName == L"Zeit_erledigt")
        return m_Zeit_erledigt;
    return CString();
}

// Returns 1 once the value is stored and 0 for a name that is refused or unknown, unless the frame
// gives its own answer.
int CWiedervorlage::SetFieldText(const CString& fieldName, const CString& value)
{
    // Refused before the frame sees them. "Termin" has no member of its own: it is built from
    // "Datum" and "Zeit", which are set separately.
    if (fieldName == L"DataNoteId" || fieldName == L"Termin")
        return 0;
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    if (CString* pText = fieldName == L"Bezeichnung"     ? &m_Bezeichnung
                         : fieldName == L"Zeit"          ? &m_Zeit
                         : fieldName == L"Bemerkung"     ? &m_Bemerkung
                         : fieldName == L"Zeit_erledigt" ? &m_Zeit_erledigt
                                                         : nullptr)
    {
        *pText = value;
        return 1;
    }
    // These fields need a conversion first. "erledigt" ends up as exactly 1 or 0: "ja" stores 1,
    // "nein" stores 0, and both return 1.
    if (fieldName == L"Datum")
        m_Datum = ParseDate(value);
    else if (fieldName == L"Datum_erledigt")
        m_Datum_erledigt = ParseDate(value);
    else if (fieldName == L"erledigt")
        m_erledigt = IsYes(value) ? 1 : 0;
    else
        return 0;
    return 1;
}

// Works in place, one name after another, so text put in by an earlier step is searched by the
// later ones. Changing the order can change the result.
void CWiedervorlage::ReplacePlaceholders(CString& text)
{
    // The date and time are composed only when the placeholder occurs. The other fields below are
    // read straight from the members, without asking the frame.
    if (text.Find(L"[Termin]") >= 0)
        text.Replace(L"[Termin]", GetFieldText(L"Termin"));
    text.Replace(L"[Bezeichnung]", m_Bezeichnung);
    text.Replace(L"[Datum]", FormatDate(m_Datum));
    text.Replace(L"[Zeit]", m_Zeit);
    text.Replace(L"[Bemerkung]", m_Bemerkung);
    text.Replace(L"[erledigt]", m_erledigt ? L"1" : L"0");
    text.Replace(L"[Datum_erledigt]", FormatDate(m_Datum_erledigt));
    text.Replace(L"[Zeit_erledigt]", m_Zeit_erledigt);
    // GetFieldText has no comparison for the two version names, so their text comes from the
    // frame, or is empty when the frame does not answer.
    text.Replace(L"[CurrentVersion_Wiedervorlage]", GetFieldText(L"CurrentVersion_Wiedervorlage"));
    text.Replace(L"[StoreVersion_Wiedervorlage]", GetFieldText(L"StoreVersion_Wiedervorlage"));
}
