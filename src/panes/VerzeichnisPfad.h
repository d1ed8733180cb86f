#pragma once
// A directory-path value of two texts, a number and an untyped reference. Archive
// image: the version 1, then the number, the second text and the first text; the
// reference is never written, so a copy or a loaded value has reference 0.

#include "panes/ParameterVersion.h"
#include "platform/CString.h"
#include "platform/Object.h"

#include <cstdint>

class CVerzeichnisPfad : public CObject
{
    DECLARE_SERIAL(CVerzeichnisPfad)
public:
    CVerzeichnisPfad() = default;

    // Only version 1 is written and read; another version throws and reads nothing.
    void Serialize(CArchive& ar) override;
    virtual CString GetFirstText() const { return m_FirstText; }
    virtual void SetFirstText(const CString& text) { m_FirstText = text; }
    virtual int GetNumber() const { return m_nNumber; }
    virtual void SetNumber(int nNumber) { m_nNumber = nNumber; }
    virtual std::uint64_t GetReference() const { return m_Reference; }
    virtual void SetReference(std::uint64_t reference) { m_Reference = reference; }
    virtual CString GetSecondText() const { return m_SecondText; }
    virtual void SetSecondText(const CString& text) { m_SecondText = text; }
    // Both texts empty and the number 0; the reference stays; the current version 1.
    virtual void Reset();
    // The caller owns the copy.
    virtual CVerzeichnisPfad* Clone() const;

    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nVersion) { m_nStoreVersion = nVersion; }

private:
    CString m_FirstText;
    int m_nNumber = 0;
    std::uint64_t m_Reference = 0;
    CString m_SecondText;
    int m_nVersion = ParameterArchiveVersion;
    int m_nStoreVersion = ParameterArchiveVersion;
};
