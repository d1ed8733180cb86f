#pragma once
// The three record kinds of the text import as the record kit takes them: their run-time
// classes and their class constants (type name, clipboard format, help page, image, menu
// and form).

#include "forms/DefinitionRecord.h"

DefinitionKind Import_aus_TextdateiKind();
DefinitionKind Import_FeldKind();
DefinitionKind ZusatzspalteKind();
