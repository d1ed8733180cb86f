#pragma once
// A pair of texts with a record version, kept for archives that hold one.

#include "platform/CString.h"
#include "platform/Object.h"

#include <memory>

class CStringToString : public CObject
{
    DECLARE_SERIAL(CStringToString)
public:
    CStringToString() = default;
    CStringToString(const CString& first, const CString& second) : m_strFirst(first), m_strSecond(second) {}

    // Image of version 1: LONG version, the first text, the second text. A version
    // without a layout throws CArchiveException (badSchema) both ways; loading then
    // leaves the texts as they were.
    void Serialize(CArchive& ar) override;

    virtual CString GetFirst() const { return m_strFirst; }
    virtual void SetFirst(const CString& text) { m_strFirst = text; }
    virtual CString GetSecond() const { return m_strSecond; }
    virtual void SetSecond(const CString& text) { m_strSecond = text; }
    // Both texts empty, current version 1.
    virtual void Reset();
    // A new pair read back from this one's image; the caller owns it.
    virtual std::unique_ptr<CStringToString> Clone() const;

    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nStoreVersion) { m_nStoreVersion = nStoreVersion; }

private:
    CString m_strFirst;
    CString m_strSecond;
    int m_nVersion = 1;
    int m_nStoreVersion = 1;
};
