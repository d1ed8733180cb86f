#pragma once
// An export condition below an export field: the field of the tested record that the
// export field names is compared with the condition's value under its relation. A
// condition that does not hold clears the result of the condition request; none ever sets
// it, so the result stays set only when every condition of the export holds.
//
// Stored image, layouts 1 to 4: layout 1 the relation and the value; layouts 2 to 4 the
// note as an object, then the same. XML: "Beziehung" as a child element only when it is
// not "=" (a missing one reads "="), "Wert" only when not empty.

#include "forms/DefinitionRecord.h"

class CCheck_Bedingung;

class CBedingung : public CDefinitionRecord
{
    DECLARE_SERIAL(CBedingung)
public:
    CBedingung();
    const DefinitionClassTable& GetClassTable() const override;

    // The relation, a blank, the value.
    CString GetDisplayName() override;
    int OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI) override;
    void ResetForLoad() override;
    int SaveToXML(TiXmlElement* pParent, const CString& elementName) override;
    int LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent) override;

    CString GetBeziehung() const;
    void SetBeziehung(const CString& relation);
    CString GetWert() const;
    void SetWert(const CString& value);

protected:
    // A condition that does not hold clears the result and ends the visit.
    bool AnswerRequest(CSpider* pVisitor) override;

private:
    // Whether the request's record passes: its text of the request's field name against
    // the value, both as UTF-16 code units in lexicographic order (no locale, no case
    // folding, no numbers). A relation that is none of "=", "<", ">", "<>", ">=", "<="
    // exactly always holds.
    bool Evaluate(CCheck_Bedingung& request);

    CString m_Beziehung;
    CString m_Wert;
};
