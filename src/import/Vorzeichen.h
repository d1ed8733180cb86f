#pragma once
// The sign rule: reads its column as a number (IsNumber, StrToDouble) and answers, for a
// value of 0 or more and for a negative value each by its own pair of flags, a fixed
// text or the amount with four decimals and the user locale's separator (the fixed text
// wins when both are on); no number, or both flags off, gives the empty text.
//
// Fields after the rule's three: "fester Wert " (with its trailing blank), Groesserwert,
// "Betrag " (with its trailing blank) for a positive value; "fester Wert", Kleinerwert,
// "Betrag" for a negative one.

#include "import/ImportValueRule.h"

class CVorzeichen : public CImportValueRule
{
    DECLARE_SERIAL(CVorzeichen)
public:
    CVorzeichen();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CVorzeichen* CreateVorzeichenFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);

    int GetFesterWertPositiv() const;
    void SetFesterWertPositiv(int fixed);
    CString GetGroesserwert() const;
    void SetGroesserwert(const CString& text);
    int GetBetragPositiv() const;
    void SetBetragPositiv(int amount);
    int GetFesterWertNegativ() const;
    void SetFesterWertNegativ(int fixed);
    CString GetKleinerwert() const;
    void SetKleinerwert(const CString& text);
    int GetBetragNegativ() const;
    void SetBetragNegativ(int amount);

protected:
    std::optional<CString> TestColumn(const CString& columnText) override;
    CString FallbackText() const override;

private:
    int m_FesterWertPositiv = 0;
    CString m_Groesserwert;
    int m_BetragPositiv = 1;
    int m_FesterWertNegativ = 0;
    CString m_Kleinerwert;
    int m_BetragNegativ = 1;
};
