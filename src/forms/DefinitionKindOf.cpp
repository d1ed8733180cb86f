/*
 * Pairs a run-time class with the constants found under its type name, and gathers the five pairs
 * that form layouts use for their elements.
 */
#include "forms/DefinitionKindOf.h"

#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Layouteinstellungen.h"

DefinitionKind DefinitionKindOf(CRuntimeClass* pClass)
{
    // Drops the first character whatever it is: "CFormular_Text" is looked up as "Formular_Text".
    const CString typeName = CString(pClass->m_lpszClassName).Mid(1);
    return {pClass, FindDefinitionClassConstants(typeName)};
}

FormLayoutElementKinds GetFormLayoutElementKinds()
{
    // The values fill FormLayoutElementKinds by position, and all have the same type, so a swapped
    // pair would still compile.
    return {DefinitionKindOf(RUNTIME_CLASS(CFormular_Text)), DefinitionKindOf(RUNTIME_CLASS(CFormular_Linie)),
            DefinitionKindOf(RUNTIME_CLASS(CFormular_Bitmap)),
            DefinitionKindOf(RUNTIME_CLASS(CFormular_Zeichenelementgruppe)),
            DefinitionKindOf(RUNTIME_CLASS(CLayouteinstellungen))};
}
