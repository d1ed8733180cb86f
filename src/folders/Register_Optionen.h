#pragma once
// How a row of index tabs is made: one per letter, one per number of a range with a
// text before and after it, or one per month; the three kinds exclude each other. The
// parameter object of the index-tab options dialog. Its archive image: the version,
// then alphabetic, numbers, text before, from, to, text after, month names.

#include "folders/IndexTabs.h"
#include "platform/CString.h"
#include "platform/Object.h"

class CArchive;

class CRegister_Optionen : public CObject
{
    DECLARE_DYNCREATE(CRegister_Optionen)
public:
    static constexpr int NewestVersion = 1;

    CRegister_Optionen() = default;

    // An unknown stored version throws and leaves the values as they were.
    void Serialize(CArchive& ar) override;
    // Runs the dialog on copies of the values; OK takes all seven and answers true. The
    // window side defines it beside its dialog, so it is not virtual: the core links without it.
    bool ShowDialog();
    // The seven values back to their defaults; the store version stays.
    virtual void Reset();
    // A copy made through an archive image; the caller owns it.
    virtual CRegister_Optionen* Clone() const;

    virtual int GetAlphabetisch() const { return m_nAlphabetisch; }
    virtual void SetAlphabetisch(int nValue) { m_nAlphabetisch = nValue; }
    virtual CString GetTextVor() const { return m_TextVor; }
    virtual void SetTextVor(const CString& text) { m_TextVor = text; }
    virtual int GetVon() const { return m_nVon; }
    virtual void SetVon(int nValue) { m_nVon = nValue; }
    virtual int GetBis() const { return m_nBis; }
    virtual void SetBis(int nValue) { m_nBis = nValue; }
    virtual CString GetTextNach() const { return m_TextNach; }
    virtual void SetTextNach(const CString& text) { m_TextNach = text; }
    virtual int GetZahlen() const { return m_nZahlen; }
    virtual void SetZahlen(int nValue) { m_nZahlen = nValue; }
    virtual int GetMonatsnamen() const { return m_nMonatsnamen; }
    virtual void SetMonatsnamen(int nValue) { m_nMonatsnamen = nValue; }

    int GetStoreVersion() const { return m_nStoreVersion; }
    void SetStoreVersion(int nVersion) { m_nStoreVersion = nVersion; }

    // The values as the index-tab command takes them, and back.
    CIndexTabOptions ToIndexTabOptions() const;
    void SetFrom(const CIndexTabOptions& options);

private:
    int m_nAlphabetisch = 0;
    CString m_TextVor;
    int m_nVon = 0;
    int m_nBis = 10;
    CString m_TextNach;
    int m_nZahlen = 0;
    int m_nMonatsnamen = 0;
    int m_nStoreVersion = NewestVersion;
};
