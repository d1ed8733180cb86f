/*
 * Resolves the fields of an RTF template with one up-walk per field, starting at this record. The
 * preset remains the value unless a record on the way supplies a text.
 */
#include "model/RtfFieldTemplate.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"

void CTreeEntry::GetRtfFieldTemplate(CString& text, int markUnknown)
{
    FillRtfFieldTemplate(text, markUnknown, [this](const CString& fieldName, const CString& preset) {
        CToTopPropertyValue visitor;
        visitor.SetPropertyName(fieldName);
        visitor.SetValue(preset);
        AcceptToTop(&visitor);
        return visitor.GetValue();
    });
}
