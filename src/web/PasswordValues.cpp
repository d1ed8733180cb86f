#include "web/PasswordValues.h"

#include "platform/Archive.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CPasswordValue, CObject)
IMPLEMENT_SERIAL(CPassworteingabe, CPasswordValue, 1)
IMPLEMENT_SERIAL(CNeues_Passwort, CPasswordValue, 1)

namespace
{
// Set at start-up on the user-interface thread, before any value is edited.
struct PasswordEditors
{
    PassworteingabeEditor entry;
    NeuesPasswortEditor newPassword;
};

PasswordEditors& InstalledEditors()
{
    static PasswordEditors editors;
    return editors;
}

// Overwrites the text's characters before it is let go, so a password does not linger
// in freed memory.
void Wipe(CString& text)
{
    if (text.IsEmpty())
        return;
    wchar_t* pChars = text.GetBuffer(text.GetLength());
    std::fill(pChars, pChars + text.GetLength(), L'\0');
    text.ReleaseBuffer(0);
}
} // namespace

CPasswordValue::~CPasswordValue()
{
    Clear();
}

void CPasswordValue::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nUnused;
        return;
    }
    int nWord = 0;
    ar >> nWord;
    if (ar.m_strFileName != L".")
        Clear();
}

void CPasswordValue::Clear()
{
    Wipe(m_First);
    Wipe(m_Second);
}

BOOL CPassworteingabe::Edit(wxWindow* pParent)
{
    const PassworteingabeEditor& editor = InstalledEditors().entry;
    return editor ? editor(*this, pParent) : FALSE;
}

BOOL CNeues_Passwort::Edit(wxWindow* pParent)
{
    const NeuesPasswortEditor& editor = InstalledEditors().newPassword;
    return editor ? editor(*this, pParent) : FALSE;
}

void SetPasswordEditors(PassworteingabeEditor entry, NeuesPasswortEditor newPassword)
{
    InstalledEditors() = {std::move(entry), std::move(newPassword)};
}
