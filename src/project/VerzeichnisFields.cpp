// The archive's fields by name and its placeholders.

#include "project/Verzeichnis.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/numbers/ValueTexts.h"

namespace
{
// Any value but 0 becomes "1", so a flag holding 5 also reads as "1".
CString FlagText(int flag)
{
    return flag ? CString(L"1") : CString(L"0");
}
} // namespace

// The frame is asked first, so a name it knows hides one of the same spelling below. Names are
// compared exactly, including case. An unknown name gives an empty text, which the caller cannot
// tell from a field that is empty.
CString CVerzeichnis::GetFieldText(const CString& fieldName)
{
    // The optional separates "not a field of the frame" from a frame field whose text is empty;
    // the latter ends the search here.
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    if (fieldName == L"CheckChildren_geschickt")
        return FlagText(m_CheckChildren_geschickt);
    if (fieldName == L"Bezeichnung")
        return m_Bezeichnung;
    if (fieldName == L"_Verzeichnis")
        return m_Verzeichnis;
    if (fieldName == L"Memo")
        return m_Memo;
    if (fieldName == L"Dateibezeichnung")
        return m_Dateibezeichnung;
    if (fieldName == L"Anzahl_Stellen")
        return IntToStr(m_Anzahl_Stellen);
    if (fieldName == L"nachste_ID")
        return IntToStr(m_nachste_ID);
    if (fieldName == L"Schnelltaste_Strg_")
        return IntToStr(m_Schnelltaste_Strg_);
    if (fieldName == L"sofort_auf_Dokumente_untersuchen")
        return FlagText(m_sofort_auf_Dokumente_untersuchen);
    if (fieldName == L"Ordner_alphabetisch_sortieren")
        return FlagText(m_Ordner_alphabetisch_sortieren);
    if (fieldName == L"Dateiname_manuell_vergeben")
        return FlagText(m_Dateiname_manuell_vergeben);
    return CString();
}

// Returns 1 when one of the archive's own fields was set and 0 for an unknown name; for a field of
// the frame, the frame's own answer is passed on. Only the member changes: a new _Verzeichnis does
// not start a reconciliation here.
int CVerzeichnis::SetFieldText(const CString& fieldName, const CString& value)
{
    // The note's id is only reported.
    if (fieldName == L"DataNoteId")
        return 0;
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    struct TextField
    {
        const wchar_t* name;
        CString* value;
    };
    // The table holds addresses of this object's members, so it is built anew on each call and
    // must not become static. A new field also needs its branch in GetFieldText and its name in
    // ReplacePlaceholders.
    const TextField textFields[] = {{L"Bezeichnung", &m_Bezeichnung},
                                    {L"_Verzeichnis", &m_Verzeichnis},
                                    {L"Memo", &m_Memo},
                                    {L"Dateibezeichnung", &m_Dateibezeichnung}};
    for (const TextField& field : textFields)
        if (fieldName == field.name)
        {
            *field.value = value;
            return 1;
        }
    struct IntField
    {
        const wchar_t* name;
        int* value;
        bool flag;
    };
    // The last column chooses the conversion: true for a yes/no field, false for a number.
    const IntField intFields[] = {{L"CheckChildren_geschickt", &m_CheckChildren_geschickt, true},
                                  {L"Anzahl_Stellen", &m_Anzahl_Stellen, false},
                                  {L"nachste_ID", &m_nachste_ID, false},
                                  {L"Schnelltaste_Strg_", &m_Schnelltaste_Strg_, false},
                                  {L"sofort_auf_Dokumente_untersuchen", &m_sofort_auf_Dokumente_untersuchen, true},
                                  {L"Ordner_alphabetisch_sortieren", &m_Ordner_alphabetisch_sortieren, true},
                                  {L"Dateiname_manuell_vergeben", &m_Dateiname_manuell_vergeben, true}};
    // A flag is stored as 1 or 0, depending on IsYes, so no other number gets into it this way.
    // The remaining fields take what StrToInt returns.
    for (const IntField& field : intFields)
        if (fieldName == field.name)
        {
            *field.value = field.flag ? (IsYes(value) ? 1 : 0) : StrToInt(value);
            return 1;
        }
    return 0;
}

// Each name in brackets gives way to its field's text. With Bezeichnung "Akten" and nachste_ID 12,
// "[Bezeichnung]-[nachste_ID]" becomes "Akten-12". A bracketed name that is not in the list stays
// in the text.
void CVerzeichnis::ReplacePlaceholders(CString& text)
{
    // One after the other on the same text: a value that holds a later placeholder is
    // replaced too.
    const wchar_t* const names[] = {L"CheckChildren_geschickt",
                                    L"Bezeichnung",
                                    L"_Verzeichnis",
                                    L"Memo",
                                    L"Dateibezeichnung",
                                    L"Anzahl_Stellen",
                                    L"nachste_ID",
                                    L"Schnelltaste_Strg_",
                                    L"sofort_auf_Dokumente_untersuchen",
                                    L"Ordner_alphabetisch_sortieren",
                                    L"Dateiname_manuell_vergeben",
                                    L"CurrentVersion_Verzeichnis",
                                    L"StoreVersion_Verzeichnis"};
    // The order of the list matters: a Bezeichnung holding "[Memo]" is resolved further, while a
    // Memo holding "[Bezeichnung]" leaves that text standing, because its turn is over. The two
    // version names have no branch of their own in GetFieldText, so their text comes from the
    // frame or is empty.
    for (const wchar_t* name : names)
        text.Replace(CString(L"[") + name + L"]", GetFieldText(name));
}
