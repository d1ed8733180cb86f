#pragma once
// The kind of a record class of the form layouts: its run-time class and the constants
// of its type name, which is the class name without the leading "C".

#include "forms/DefinitionRecord.h"

DefinitionKind DefinitionKindOf(CRuntimeClass* pClass);
