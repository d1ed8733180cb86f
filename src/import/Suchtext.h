#pragma once
// The search-text rule: whether its column holds the search text (exact case, anywhere;
// an empty search text is found everywhere). Found, it answers the search text itself
// or a fixed value, as its pair of flags says (the search text wins when both are on);
// not found, or with both flags off, its alternative text.
//
// Fields after the rule's three: Suchtext_ (its names end in "_"), the pair "gesuchten
// Text übernehmen" and "anderen Text übernehmen", Wert, Alternativtext.

#include "import/ImportValueRule.h"

class CSuchtext : public CImportValueRule
{
    DECLARE_SERIAL(CSuchtext)
public:
    CSuchtext();
    const DefinitionClassTable& GetClassTable() const override;
    // A record read from the data object (RecordFromDataObject, ImportKinds.h).
    static CSuchtext* CreateSuchtextFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);

    CString GetSuchtext() const;
    void SetSuchtext(const CString& text);
    int GetGesuchtenTextUebernehmen() const;
    void SetGesuchtenTextUebernehmen(int take);
    int GetAnderenTextUebernehmen() const;
    void SetAnderenTextUebernehmen(int take);
    CString GetWert() const;
    void SetWert(const CString& value);
    CString GetAlternativtext() const;
    void SetAlternativtext(const CString& text);

protected:
    std::optional<CString> TestColumn(const CString& columnText) override;
    CString FallbackText() const override;

private:
    CString m_Suchtext;
    int m_GesuchtenTextUebernehmen = 1;
    int m_AnderenTextUebernehmen = 0;
    CString m_Wert;
    CString m_Alternativtext;
};
