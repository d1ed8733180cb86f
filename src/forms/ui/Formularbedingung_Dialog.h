#pragma once
// The form of a form condition: the two texts, both reaching to the form's right edge,
// and the relation "=" or "<>" between them as a list. A stored relation that is neither
// shows no entry and stays as it is when the form is stored.

#include "forms/ui/DefinitionForm.h"

class CFormularbedingung_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10479;
    static constexpr int Text1EditId = 5505;
    static constexpr int RelationListId = 5501;
    static constexpr int Text2EditId = 5503;

    CFormularbedingung_Dialog();

protected:
    void StretchControls(const wxSize& client) override;
};
