#pragma once
// The form of the layout settings: the seven page distances in centimetres, two decimals
// each. No control is stretched.

#include "forms/ui/DefinitionForm.h"

class CLayouteinstellungen_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10473;

    CLayouteinstellungen_Dialog();

protected:
    bool StretchesNameEdit() const override { return false; }
};
