#pragma once
// The number-range rule: reads its column word by word (CScanner::NextWord) and answers
// the first number within its range, or a fixed value, else its alternative text. In
// front of a word everything up to the first character of a number (a digit, "+", "."
// or ",") is dropped; a word that is then a number is read with wcstol, beyond the
// 32-bit range as 2147483647, and a lone "+", "." or "," as 0. A minus sign is a word of
// its own, so a negative number counts by its amount; "." and "," split a number.
//
// Fields after the rule's three: min-Nummer, max-Nummer (the range, both bounds
// included), the pair "Nummer übernehmen" and "Text übernehmen" (the number wins when
// both are on), Wert, Alternativtext.

#include "import/ImportValueRule.h"

class CNummernkreis : public CImportValueRule
{
    DECLARE_SERIAL(CNummernkreis)
public:
    CNummernkreis();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CNummernkreis* CreateNummernkreisFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);

    int GetMinNummer() const;
    void SetMinNummer(int lowest);
    int GetMaxNummer() const;
    void SetMaxNummer(int highest);
    int GetNummerUebernehmen() const;
    void SetNummerUebernehmen(int take);
    int GetTextUebernehmen() const;
    void SetTextUebernehmen(int take);
    CString GetWert() const;
    void SetWert(const CString& value);
    CString GetAlternativtext() const;
    void SetAlternativtext(const CString& text);

protected:
    std::optional<CString> TestColumn(const CString& columnText) override;
    CString FallbackText() const override;

private:
    int m_MinNummer = 0;
    int m_MaxNummer = 0;
    int m_NummerUebernehmen = 1;
    int m_TextUebernehmen = 0;
    CString m_Wert;
    CString m_Alternativtext;
};
