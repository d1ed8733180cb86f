#pragma once
// A condition of an element group: two texts and a relation, "=" (0) or "<>" (1); any
// other relation always holds. Both texts may hold "[Name]" placeholders, expanded
// upwards from the condition when it is checked (PlaceholderExpansion.h), and are then
// compared unit by unit, case and blanks included.
//
// Fields, in order: "Text1" (also "Key Text1"), "Relation" (an XML attribute, not among
// the field names), "Text2" (also "Key Text2"); each placeholder is replaced in two
// rounds. Stored image, layout 1: the version, the note, Text1, Relation, Text2.

#include "forms/DefinitionRecord.h"

class CCheck_Formularbedingung;

class CFormularbedingung : public CDefinitionRecord
{
    DECLARE_SERIAL(CFormularbedingung)
public:
    enum Relations
    {
        Gleich = 0,
        Ungleich = 1,
    };

    CFormularbedingung();
    const DefinitionClassTable& GetClassTable() const override;
    // Text1, " = ", " <> " or one blank by the relation, Text2, as stored.
    CString GetDisplayName() override;

    virtual CString GetText1() const { return m_Text1; }
    virtual void SetText1(const CString& value) { m_Text1 = value; }
    virtual int GetRelation() const { return m_Relation; }
    virtual void SetRelation(int value) { m_Relation = value; }
    virtual CString GetText2() const { return m_Text2; }
    virtual void SetText2(const CString& value) { m_Text2 = value; }

    // Clears the check's result when the condition does not hold. Text2 is expanded
    // before Text1.
    void Check(CCheck_Formularbedingung& check);

protected:
    bool AnswerRequest(CSpider* pVisitor) override;
    int PlaceholderRounds() const override { return 2; }

private:
    CString m_Text1;
    int m_Relation = Gleich;
    CString m_Text2;
};
