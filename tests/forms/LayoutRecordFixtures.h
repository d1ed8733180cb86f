#pragma once
// What the tests of the form layout, its groups, conditions and layout settings share:
// the element tests' fixture (the stand-in's project, German locale, the option
// "Dezimaltrennzeichen" ",") and the filled records of the golden files that
// tests/data/forms/make_layout_golden.py writes, each with note 1 of the fixture's clock.

#include "FormElementGoldens.h"

#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "forms/Rahmenelement.h"

#include <memory>

// "Rechnung", sizes 11, 15, 10, no elements.
inline std::unique_ptr<CFormularlayout> GoldenLayout()
{
    auto pLayout = std::make_unique<CFormularlayout>();
    pLayout->SetBezeichnung(L"Rechnung");
    pLayout->SetSchriftgroesse(11.0);
    pLayout->SetSchriftgroesseUeberschrift(15.0);
    pLayout->SetSchriftgroesseTabelle(10.0);
    AddGoldenNote(*pLayout);
    return pLayout;
}

// Start Y 4.5, the other values at their defaults.
inline std::unique_ptr<CLayouteinstellungen> GoldenSettings()
{
    auto pSettings = std::make_unique<CLayouteinstellungen>();
    pSettings->SetStartY(4.5);
    AddGoldenNote(*pSettings);
    return pSettings;
}

// A new condition, the caller's.
inline CFormularbedingung* NewCondition(const CString& text1, int relation, const CString& text2)
{
    auto* pCondition = new CFormularbedingung; // the caller's
    pCondition->SetText1(text1);
    pCondition->SetRelation(relation);
    pCondition->SetText2(text2);
    return pCondition;
}

// Links the record as the last entry of the parent's list of that caption, which owns it.
template <class T> T* AddChild(CTreeEntry& parent, const wchar_t* caption, T* pRecord)
{
    CObArray* pList = parent.GetChildArrayByTypeName(caption);
    CTreeEntry::AttachAsChild(pRecord, pList, &parent, 0);
    return pRecord;
}

template <class T> T* AddElement(CTreeEntry& parent, T* pRecord)
{
    return AddChild(parent, L"Berichtelement", pRecord);
}

inline CFormularbedingung* AddCondition(CFormular_Zeichenelementgruppe& group, const CString& text1,
                                        int relation, const CString& text2)
{
    return AddChild(group, L"Formularbedingung", NewCondition(text1, relation, text2));
}
