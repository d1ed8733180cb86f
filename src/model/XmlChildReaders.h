#pragma once
// Reading a container's child list from its XML element: every child element with the
// list's name becomes a new record of the type its "TypeOf" attribute (else the list's
// name) names, read, bound to the document and linked into the list under the parent.
// Elements that name no record class are skipped.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CObject;
class CTreeEntry;
class TiXmlElement;

// The records the list holds are deleted first. Nothing for a null element or list.
void ReadXmlChildEntries(TiXmlElement* pElement, const CString& listName, CObArray* pList, CObject* pDocument,
                         CTreeEntry* pParent);
// The same for a list that is created when its first record is read, so that a list
// without elements stays null. Nothing for a null element.
void ReadXmlChildEntryList(TiXmlElement* pElement, const CString& listName, CObArray*& pList,
                           CObject* pDocument, CTreeEntry* pParent);
