// The binder's fields by name and its placeholders.

#include "folders/Mappe.h"

CString CMappe::GetFieldText(const CString& fieldName)
{
    // The frame answers first; only when it returns an empty optional are the binder's own two
    // names compared.
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    if (fieldName == L"Bezeichnung")
        return m_Bezeichnung;
    if (fieldName == L"Kommentar")
        return m_Kommentar;
    // An unknown name reads as empty text, just like an empty field, so a caller cannot tell the
    // two apart.
    return CString();
}

int CMappe::SetFieldText(const CString& fieldName, const CString& value)
{
    // The note's id is only reported.
    if (fieldName == L"DataNoteId")
        return 0;
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    if (fieldName == L"Bezeichnung")
    {
        m_Bezeichnung = value;
        return 1;
    }
    if (fieldName == L"Kommentar")
    {
        m_Kommentar = value;
        return 1;
    }
    return 0;
}

void CMappe::ReplacePlaceholders(CString& text)
{
    // The replacements run in turn: a "[Kommentar]" inside the inserted name is itself replaced by
    // the next line, while a "[Bezeichnung]" inside the comment stays.
    text.Replace(L"[Bezeichnung]", m_Bezeichnung);
    text.Replace(L"[Kommentar]", m_Kommentar);
    text.Replace(L"[CurrentVersion_Mappe]", GetFieldText(L"CurrentVersion_Mappe"));
    text.Replace(L"[StoreVersion_Mappe]", GetFieldText(L"StoreVersion_Mappe"));
}
