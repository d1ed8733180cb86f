#pragma once
// The steps a record's SaveToXML shares with every other record's: its own element,
// and its child lists written record by record. ReadXmlChildEntries (XmlChildReaders.h)
// reads such a list back.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CTreeEntry;
class TiXmlElement;

// A new element of that name, not yet linked: the caller links it into the parent's
// element when it is filled. "TypeOf" names the record's type when the element's name
// is another, so that the reader creates the right class.
TiXmlElement* NewRecordXmlElement(const CString& elementName, const CString& recordTypeName);
// Every record of the list saves itself under the element with the list's name;
// elements of the list that are no records are left out.
void SaveXmlChildEntries(const CObArray* pList, TiXmlElement* pElement, const CString& listName);
// An "iID" attribute that is there and not empty gives the record a new note with that
// id, in place of the one it had. No record writes the attribute; texts from outside do.
void ReadXmlRecordId(const TiXmlElement* pElement, CTreeEntry& record);
