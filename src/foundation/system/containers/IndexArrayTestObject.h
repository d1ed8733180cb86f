#pragma once
// The entry of the key-index self-test: a person with first name and surname.

#include "platform/CString.h"
#include "platform/Object.h"

class CIndexArrayTestObject : public CObject
{
public:
    CIndexArrayTestObject() = default;
    CIndexArrayTestObject(const CString& firstName, const CString& surname)
        : m_strFirstName(firstName), m_strSurname(surname)
    {
    }

    virtual CString GetFirstName() const { return m_strFirstName; }
    virtual void SetFirstName(const CString& firstName) { m_strFirstName = firstName; }
    virtual CString GetSurname() const { return m_strSurname; }
    virtual void SetSurname(const CString& surname) { m_strSurname = surname; }

    // The surname, then the first name, each folded to an upper-case identifier of 30
    // characters, so that the index orders by surname without regard to case or umlauts.
    CString GetKey() const;

private:
    CString m_strFirstName;
    CString m_strSurname;
};
