#pragma once
// The record kinds of the text import as the record kit takes them: their run-time
// classes and their class constants (type name, clipboard format, help page, image, menu
// and form).

#include "forms/DefinitionRecord.h"

DefinitionKind Import_aus_TextdateiKind();
DefinitionKind Import_FeldKind();
DefinitionKind ZusatzspalteKind();
// The bare value-rule record and the three value rules.
DefinitionKind ImportfelderganzungKind();
DefinitionKind NummernkreisKind();
DefinitionKind SuchtextKind();
DefinitionKind VorzeichenKind();
