#pragma once
// The kind of a record class of the form layouts: its run-time class and the constants
// of its type name, which is the class name without the leading "C"; and the kinds of
// the elements of a layout.

#include "forms/DefinitionRecord.h"

DefinitionKind DefinitionKindOf(CRuntimeClass* pClass);

// The kinds that form layouts and element groups hold as elements.
struct FormLayoutElementKinds
{
    DefinitionKind text;
    DefinitionKind line;
    DefinitionKind bitmap;
    DefinitionKind group;
    DefinitionKind settings;
};

FormLayoutElementKinds GetFormLayoutElementKinds();
