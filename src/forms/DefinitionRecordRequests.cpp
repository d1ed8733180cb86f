// The kit's answers to the requests that walk the tree.

#include "forms/DefinitionRecord.h"

#include "model/RecordRequests.h"
#include "platform/Exceptions.h"

int CDefinitionRecord::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 1;
    // The export walks the child lists itself, between the begin and the end of the element, so it
    // returns here; going on would visit the children twice.
    if (auto* pExport = EnabledVisitorOfKind<CXMLExport>(pVisitor))
    {
        AnswerXmlExport(*pExport);
        return 1;
    }
    // A subclass that returns false from AnswerRequest keeps the request from the children and
    // from the base class.
    if (!AnswerRequest(pVisitor))
        return 1;
    AcceptEachChildOfLists(pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

bool CDefinitionRecord::AnswerRequest(CSpider* /*pVisitor*/)
{
    return true;
}

int CDefinitionRecord::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChildOfLists(pVisitor);
    return CTreeEntry::AcceptChildren(pVisitor);
}

void CDefinitionRecord::AcceptEachChildOfLists(CSpider* pVisitor)
{
    // The try encloses the loop over all lists: a failure in the first of three skips the other
    // two as well.
    try
    {
        for (const CObArray* pList : m_ChildLists)
            AcceptEachChild(pList, pVisitor);
    }
    catch (CException* e)
    {
        // A child that fails ends the walk there; its sender goes on with what it has.
        e->Delete();
    }
}

void CDefinitionRecord::AnswerXmlExport(CXMLExport& request)
{
    IXmlExportWriter* pWriter = request.GetWriter();
    if (pWriter == nullptr)
        return;
    const CString typeName = GetTypeName();
    pWriter->BeginElement(typeName);
    CStringArray names;
    GetFieldNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        pWriter->WriteField(names[i], GetFieldText(names[i]));
    // Framework exceptions of the children stay inside this call, so EndElement still closes the
    // element.
    AcceptEachChildOfLists(&request);
    pWriter->EndElement(typeName);
}
