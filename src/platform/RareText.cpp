/*
 * Keeps one rule in both assignments: the pointer is null exactly when the text is empty, which is
 * what IsEmpty tests. The archive operators go through a plain CString, so reading ends in the
 * same assignments.
 */
#include "platform/RareText.h"

#include "platform/Archive.h"

RareText& RareText::operator=(const CString& text)
{
    if (text.IsEmpty())
        m_pText.reset();
    else if (m_pText != nullptr)
        *m_pText = text;
    else
        m_pText = std::make_unique<CString>(text);
    return *this;
}

RareText& RareText::operator=(CString&& text)
{
    if (text.IsEmpty())
        m_pText.reset();
    else if (m_pText != nullptr)
        *m_pText = std::move(text);
    else
        m_pText = std::make_unique<CString>(std::move(text));
    return *this;
}

const CString& RareText::Get() const
{
    // One shared empty text, so a null pointer can still answer with a reference that stays valid.
    static const CString empty;
    return m_pText != nullptr ? *m_pText : empty;
}

CArchive& operator<<(CArchive& ar, const RareText& text)
{
    return ar << text.Get();
}

CArchive& operator>>(CArchive& ar, RareText& text)
{
    // The empty text, as nearly every one of them is, is read without making one.
    CString read;
    ar >> read;
    if (read.IsEmpty())
        text.Empty();
    else
        text = std::move(read);
    return ar;
}
