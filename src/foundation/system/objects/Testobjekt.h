#pragma once
// The serializable object of the comparison and copy self-tests: a text and a number
// behind a record version, archived as the records are.

#include "platform/CString.h"
#include "platform/Object.h"

#include <memory>

class CTestobjekt : public CObject
{
    DECLARE_SERIAL(CTestobjekt)
public:
    CTestobjekt() = default;

    // Image of version 1: LONG version, the text, LONG number. A version without a
    // layout throws CArchiveException (badSchema) both ways; loading then leaves the
    // object as it was.
    void Serialize(CArchive& ar) override;
    // Text empty, number 0, current version 1.
    virtual void Reset();
    // A new object read back from this one's image; the caller owns it.
    virtual std::unique_ptr<CTestobjekt> Clone() const;

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nStoreVersion) { m_nStoreVersion = nStoreVersion; }

private:
    CString m_strText;
    int m_nNumber = 0;
    int m_nVersion = 1;
    int m_nStoreVersion = 1;
};
