#pragma once
// The elements of the sorting and array-access self-tests: objects with one text.

#include "platform/CString.h"
#include "platform/Object.h"

class CTestObject : public CObject
{
    DECLARE_DYNAMIC(CTestObject)
public:
    explicit CTestObject(const CString& text) : m_strText(text) {}

    const CString& GetText() const { return m_strText; }

private:
    CString m_strText;
};

class CArrayItem : public CObject
{
    DECLARE_DYNAMIC(CArrayItem)
public:
    explicit CArrayItem(const CString& text) : m_strText(text) {}

    const CString& GetText() const { return m_strText; }

private:
    CString m_strText;
};
