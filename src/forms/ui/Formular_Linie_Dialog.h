#pragma once
// The form of a line element: designation, start and end point, pen width and the box
// that draws the rectangle instead of the line.

#include "forms/ui/DefinitionForm.h"

class CFormular_Linie_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10524;
    static constexpr int RechteckBoxId = 5500;

    CFormular_Linie_Dialog();
};
