#pragma once
// What the text, line and bitmap elements of a form layout share on the record kit: two
// archive layouts (store and current version both start at 2, every layout with the
// note), the commands of their menus (copy, delete, paste, and 13003 to 13007, which do
// nothing for them), a record of the own kind behind them on paste and drop, the kinds
// of the check while dragging and of AcceptsChild, and the draw request, which each
// answers with its own drawing before the base actions run.

#include "forms/DefinitionRecord.h"

class CDrawFormularelement;

class CFormElement : public CDefinitionRecord
{
    DECLARE_DYNAMIC(CFormElement)
public:
    // The drawing on the request's device context.
    virtual void Draw(CDrawFormularelement& request) = 0;

protected:
    CFormElement();
    bool AnswerRequest(CSpider* pVisitor) override;
};

// The class table of a form element with its constants, fields and the shared answers.
DefinitionClassTable FormElementClassTable(const wchar_t* typeName, std::vector<DefinitionField> fields);

// The kinds that the check while dragging over a form element or the layout settings
// looks for, in order: text, line, bitmap, element group, layout settings. A kind whose
// class the program has not linked is left out.
std::vector<DefinitionKind> FormElementDataKinds();

// The archived classes of the text, line and bitmap elements and their menus 10515, 10525
// and 10502, each one popup "&Popupmenü" with copy, delete and paste.
void RegisterFormElementClasses();
