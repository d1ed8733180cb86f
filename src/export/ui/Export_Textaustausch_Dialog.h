#pragma once
// The form of a replace rule: the text searched for and the text it is replaced with,
// both reaching to the form's right edge.

#include "forms/ui/DefinitionForm.h"

class CExport_Textaustausch_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10558;
    static constexpr int SuchenNachEditId = 5503;
    static constexpr int ErsetzenMitEditId = 5501;

    CExport_Textaustausch_Dialog();

protected:
    void StretchControls(const wxSize& client) override;
};
