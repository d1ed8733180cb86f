#pragma once
// An element group of a form layout: elements under a name and under conditions. The
// draw request and the layout settings request reach its conditions and elements only
// while every one of its conditions holds (CCheck_Formularbedingung); every other
// request reaches them all. Conditions come before elements wherever the group goes
// over its children, and to the tree the two lists are one sequence.
//
// Fields: "Bezeichnung" (also "Key Bezeichnung", replaced in two rounds). Lists:
// "Formularbedingung" (conditions), "Berichtelement" (text, line, bitmap, group, layout
// settings). Stored image, layout 1: the record version, the frame part
// (Rahmenelement.h), the note again, Bezeichnung, then, except in a clone archive, both
// lists as arrays.

#include "forms/Rahmenelement.h"

class CFormular_Zeichenelementgruppe : public CRahmenelement
{
    DECLARE_SERIAL(CFormular_Zeichenelementgruppe)
public:
    static constexpr int ConditionList = 0;
    static constexpr int ElementList = 1;

    CFormular_Zeichenelementgruppe();
    const DefinitionClassTable& GetClassTable() const override;
    CString GetDisplayName() override { return m_Bezeichnung; }

    virtual CString GetBezeichnung() const { return m_Bezeichnung; }
    virtual void SetBezeichnung(const CString& value) { m_Bezeichnung = value; }
    // Null while the list is not made.
    virtual CObArray* GetConditions() const { return GetChildList(ConditionList); }
    virtual CObArray* GetElements() const { return GetChildList(ElementList); }

    int Accept(CSpider* pVisitor) override;

    // Whether every condition holds; the check visits all of them.
    bool ConditionsHold();

private:
    CString m_Bezeichnung;
};
