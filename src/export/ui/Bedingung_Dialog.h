#pragma once
// The form of an export condition: the relation, picked from its list of six or typed,
// and the value it compares the field with. A pick is stored at once, a typed relation
// when the form is stored. Nothing is stretched.

#include "forms/ui/DefinitionForm.h"

class CBedingung_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10116;
    static constexpr int BeziehungComboId = 5501;
    static constexpr int WertEditId = 5500;

    CBedingung_Dialog();

protected:
    bool StretchesNameEdit() const override { return false; }
};
