#pragma once
// The form of an element group: its name, which reaches to the form's right edge.

#include "forms/ui/DefinitionForm.h"

class CFormular_Zeichenelementgruppe_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10491;
    static constexpr int BezeichnungEditId = 5501;

    CFormular_Zeichenelementgruppe_Dialog();
};
