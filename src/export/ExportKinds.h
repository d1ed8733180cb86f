#pragma once
// The three record kinds below an export definition as the record kit takes them: their
// run-time classes and their rows of the definition constants.

#include "forms/DefinitionRecord.h"

DefinitionKind Export_FeldKind();
DefinitionKind BedingungKind();
DefinitionKind Export_TextaustauschKind();

// 1 with the command enabled when the id is one of the ids; 0 otherwise.
int EnableListedCommand(UINT commandId, CCmdUI* pCmdUI, std::initializer_list<UINT> ids);
