// The project's fields by name and its placeholders.

#include "project/Projekt.h"

#include "foundation/text/numbers/NumberTexts.h"

CString CProjekt::GetFieldText(const CString& fieldName)
{
    // The frame is asked first; an empty optional means the field is not one of its own. A name
    // unknown here too gives an empty text.
    if (std::optional<CString> text = m_Frame.GetFieldText(*this, fieldName))
        return *text;
    if (fieldName == L"Bezeichnung")
        return m_Bezeichnung;
    return CString();
}

int CProjekt::SetFieldText(const CString& fieldName, const CString& value)
{
    // The note's id is only reported.
    if (fieldName == L"DataNoteId")
        return 0;
    // A frame answer of 0 is final as well and does not fall through to the project's own fields.
    if (std::optional<int> answer = m_Frame.SetFieldText(*this, fieldName, value))
        return *answer;
    if (fieldName == L"Bezeichnung")
    {
        m_Bezeichnung = value;
        return 1;
    }
    return 0;
}

void CProjekt::ReplacePlaceholders(CString& text)
{
    // The name goes in first, so a name such as "A [StoreVersion_Projekt]" has its own placeholder
    // filled by the later replacement.
    text.Replace(L"[Bezeichnung]", m_Bezeichnung);
    text.Replace(L"[CurrentVersion_Projekt]", GetFieldText(L"CurrentVersion_Projekt"));
    text.Replace(L"[StoreVersion_Projekt]", GetFieldText(L"StoreVersion_Projekt"));
}
