#pragma once
// What the records of the reports, form layouts, export and import definitions share:
// taking a record out of the tree for good, and the XML export request of the component
// outside the program that walks the records, with the writer it hands out.

#include "model/VisitorTypes.h"
#include "platform/CString.h"

class CTreeEntry;

// Finds the record by identity in its parent's array and deletes it: the document's
// pre-delete hook with the record's index, the record's OnDeleted, hint 4 through that
// document, the modified flag of that document and of the root document, out of the
// array, the record's OnRemoved, deleted. The document is the record's own, else the
// nearest above it. False, changing nothing, without a match or a document; after true
// the pointer is gone.
bool RemoveEntryFromParent(CTreeEntry* pEntry);

// Receives the records' elements of an XML export; the elements nest as the records do.
class IXmlExportWriter
{
public:
    virtual ~IXmlExportWriter() = default;
    virtual void BeginElement(const CString& name) = 0;
    virtual void WriteField(const CString& name, const CString& value) = 0;
    virtual void EndElement(const CString& name) = 0;
};

// A record answers with BeginElement of its type name, one WriteField per field name,
// its children's answers, EndElement.
class CXMLExport : public CSpider
{
    DECLARE_VISITOR_TYPE()
    // Not owned; null when the sender gave none.
    virtual IXmlExportWriter* GetWriter();
    virtual void SetWriter(IXmlExportWriter* pWriter);

private:
    IXmlExportWriter* m_pWriter = nullptr;
};
