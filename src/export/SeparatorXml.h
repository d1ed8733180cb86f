#pragma once
// The XML of a definition that stores its separator word, as the export and import
// definitions do: the element "Trennzeichen" is written only when the word differs from
// the current text of string 10092 ("Semikolon"), which a missing element reads back as;
// an empty word is written as an empty element behind "Dateiname", so that it does not
// come back as the default.

#include "platform/CString.h"

class CDefinitionRecord;
class CTreeEntry;
class TiXmlElement;

// The record kit's SaveToXML of the record, whose separator member is given.
int SaveXmlWithSeparator(CDefinitionRecord& record, CString& separator, TiXmlElement* pParent,
                         const CString& elementName);
// The record kit's LoadFromXML, then the current 10092 text for a missing element.
int LoadXmlWithSeparator(CDefinitionRecord& record, CString& separator, TiXmlElement* pElement,
                         CTreeEntry* pParent);
