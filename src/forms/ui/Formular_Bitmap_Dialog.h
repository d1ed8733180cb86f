#pragma once
// The form of a bitmap element: designation, file name, position, height, and the box
// "nicht isometrisch" that lets the width edit be used; that edit is enabled only while
// the box is checked and the record may be edited.

#include "forms/ui/DefinitionForm.h"

class CFormular_Bitmap_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10501;
    static constexpr int NichtIsometrischBoxId = 5502;
    static constexpr int BreiteEditId = 5501;

    CFormular_Bitmap_Dialog();

protected:
    void UpdateDependentControls() override;
};
