#pragma once
// The form of a text element: designation, the text on a row of its own, position, font
// name and size, the alignment as a list and the bold and italic boxes. Designation and
// text reach to the form's right edge.

#include "forms/ui/DefinitionForm.h"

class CFormular_Text_Dialog : public CDefinitionForm
{
public:
    static constexpr UINT TemplateId = 10514;
    static constexpr int BezeichnungEditId = 5515;
    static constexpr int TextEditId = 5513;
    static constexpr int AusrichtungListId = 5501;
    static constexpr int FettBoxId = 5503;
    static constexpr int KursivBoxId = 5502;

    CFormular_Text_Dialog();

protected:
    void StretchControls(const wxSize& client) override;
};
