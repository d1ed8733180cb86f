#pragma once
// The object of the run-time type self-test: polymorphic, but of no framework class.

#include "platform/CString.h"

class CTestObjectIs
{
public:
    virtual ~CTestObjectIs() = default;

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }

private:
    CString m_strText;
};
