#pragma once
// Recipient, subject and text of a mail that the caller sends, asked for by the dialog
// "E-Mail". Archive image: the version 1, then to, subject and text.

#include "panes/ParameterVersion.h"
#include "platform/CString.h"
#include "platform/Object.h"

class CEMailDialog : public CObject
{
    DECLARE_SERIAL(CEMailDialog)
public:
    CEMailDialog() = default;

    // Only version 1 is written and read; another version throws and reads nothing.
    void Serialize(CArchive& ar) override;
    virtual CString GetAn() const { return m_An; }
    virtual void SetAn(const CString& an) { m_An = an; }
    virtual CString GetBetreff() const { return m_Betreff; }
    virtual void SetBetreff(const CString& betreff) { m_Betreff = betreff; }
    virtual CString GetText() const { return m_Text; }
    virtual void SetText(const CString& text) { m_Text = text; }
    // The three texts empty; the current version 1.
    virtual void Reset();
    // The caller owns the copy.
    virtual CEMailDialog* Clone() const;

    int GetVersion() const { return m_nVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nVersion) { m_nStoreVersion = nVersion; }

private:
    CString m_An;
    CString m_Betreff;
    CString m_Text;
    int m_nVersion = ParameterArchiveVersion;
    int m_nStoreVersion = ParameterArchiveVersion;
};
