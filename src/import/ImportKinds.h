#pragma once
// The record kinds of the text import as the record kit takes them: their run-time
// classes and their class constants (type name, clipboard format, help page, image, menu
// and form).

#include "forms/DefinitionRecord.h"

// A record of the kind read from the data object's own format, else its Unicode or
// 8-bit text, under the parent; null when the data holds none. The caller owns it.
template <class T>
T* RecordFromDataObject(const DefinitionKind& kind, COleDataObject* pDataObject, CTreeEntry* pParent)
{
    // The kind makes records of T itself.
    return static_cast<T*>(CDefinitionRecord::PasteFromClipboardText(kind, pDataObject, pParent));
}

DefinitionKind Import_aus_TextdateiKind();
DefinitionKind Import_FeldKind();
DefinitionKind ZusatzspalteKind();
// The bare value-rule record and the three value rules.
DefinitionKind ImportfelderganzungKind();
DefinitionKind NummernkreisKind();
DefinitionKind SuchtextKind();
DefinitionKind VorzeichenKind();
