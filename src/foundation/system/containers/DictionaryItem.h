#pragma once
// One entry of a dictionary: the key and the text that replaces it.

#include "platform/CString.h"
#include "platform/Object.h"

class CDictionaryItem : public CObject
{
public:
    CDictionaryItem(const CString& key, const CString& text) : m_strText(text), m_strKey(key) {}

    const CString& GetText() const { return m_strText; }
    const CString& GetKey() const { return m_strKey; }

private:
    CString m_strText;
    CString m_strKey;
};
