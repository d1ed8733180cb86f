// The base answers of records to visitors: the acceptance that every record class runs
// last, and the walks along children, paths, parents and document chains.

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/ReferenceComboboxEntries.h"
#include "model/SubtreeWalk.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeStructureVisitors.h"
#include "model/UpWalkVisitors.h"

#include <unordered_set>

namespace
{
const wchar_t PathSeparator = L'\\';
const wchar_t EmptyValueText[] = L"leerwert";

// 0 stands for having no note, which Accept relies on when it decides whether there is an old id
// to report.
int IdOf(const CDataNote* pNote)
{
    return pNote != nullptr ? pNote->GetId() : 0;
}
} // namespace

int CTreeEntry::Accept(CSpider* pVisitor)
{
    if (pVisitor == nullptr)
        return 1;
    pVisitor->OnEntry();
    // Asked once: every record of a walk comes here.
    const int typeNumber = pVisitor->GetTypeNumber();
    if (VisitorOfKind<CPrepareMove>(pVisitor, typeNumber) != nullptr)
        OnPrepareMove();
    if (auto* counter = VisitorOfKind<CspCountElements>(pVisitor, typeNumber))
        counter->SetCount(counter->GetCount() + 1);
    if (auto* collector = VisitorOfKind<CspCollectReference>(pVisitor, typeNumber))
    {
        // The old id must be read before the note is dropped, and the new note is made only after
        // the document is set. A note with id 17 that comes back as 42 is recorded as the pair
        // (42, 17); no old note or an unchanged id records nothing.
        const int oldId = IdOf(m_DataNote);
        DropDataNote();
        // Only this record: the walk reaches the children by itself.
        CTreeEntry::SetDocument(collector->GetTargetDocument());
        CheckDataNote();
        const int newId = IdOf(m_DataNote);
        if (oldId != 0 && oldId != newId && collector->GetIdPairs() != nullptr)
        {
            // Owned by the sender's array.
            collector->GetIdPairs()->Add(new CCollectTreeReference(newId, oldId));
        }
    }
    if (auto* search = VisitorOfKind<CEnthaelt>(pVisitor, typeNumber))
    {
        // The flag is only ever raised here, so a record visited later does not undo a hit.
        if (search->GetSought() == this)
            search->SetFound(1);
    }
    if (VisitorOfKind<CspCopyCreated>(pVisitor, typeNumber) != nullptr)
        OnCopyCreated();
    return 1;
}

// The base has no child arrays to walk, so the visitor only gets its entry call.
int CTreeEntry::AcceptChildren(CSpider* pVisitor)
{
    if (pVisitor != nullptr)
        pVisitor->OnEntry();
    return 1;
}

void CTreeEntry::AcceptEachChild(const CObArray* pArray, CSpider* pVisitor)
{
    if (pArray == nullptr)
        return;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        CObject* element = pArray->GetAt(i);
        // Checked before the cast, because the cast reads the object itself and would touch freed
        // memory if the element were gone.
        if (!IsValidPtr(element))
            continue;
        if (CTreeEntry* child = DYNAMIC_DOWNCAST(CTreeEntry, element))
            child->Accept(pVisitor);
    }
}

// The function may refuse: a zero from its Call becomes this method's 0. Other kinds of visitor
// pass with 1.
int CTreeEntry::DispatchVisitor(CSpider* pVisitor)
{
    if (pVisitor == nullptr)
        return 1;
    pVisitor->OnEntry();
    if (auto* function = VisitorOfKind<COSpider>(pVisitor))
    {
        if (!function->Call(this))
            return 0;
    }
    return 1;
}

// Climbs by recursion, one parent per call. The climb ends early when a function visitor returns
// zero or a property is found; otherwise it runs on to the record without a parent.
int CTreeEntry::AcceptToTop(CToTop* pVisitor)
{
    if (pVisitor == nullptr)
        return 1;
    pVisitor->OnEntry();
    if (auto* function = VisitorOfKind<COToTop>(pVisitor))
    {
        if (!function->Call(this))
            return 0;
    }
    if (auto* property = VisitorOfKind<CToTopPropertyValue>(pVisitor))
    {
        const CString value = GetFieldText(property->GetPropertyName());
        if (!value.IsEmpty())
        {
            // The marker text ends the climb like any other value but is handed over as an empty
            // string. A record can thus blank out a value its ancestors would supply, while a
            // really empty text means that the parent is asked.
            property->SetValue(value == EmptyValueText ? CString() : value);
            return 1;
        }
    }
    if (m_Parent != nullptr)
        return m_Parent->AcceptToTop(pVisitor);
    // Reached only by the record without a parent, so the values are collected once, from the top
    // of the chain, and not at each step.
    if (auto* chooser = VisitorOfKind<CTopReferenzCombobox>(pVisitor))
        CollectReferenceComboboxEntries(chooser->GetKey(), this, chooser->GetValues());
    return 1;
}

// Starts at the parent, so this record's own fields and function call are left out. Having no
// valid parent counts as done and gives 1; a null visitor gives 0.
int CTreeEntry::SendToAncestors(CToTop* pVisitor)
{
    if (pVisitor == nullptr)
        return 0;
    if (!IsValidPtr(m_Parent))
        return 1;
    pVisitor->OnEntry();
    return m_Parent->AcceptToTop(pVisitor);
}

// Each step takes one type name off the front. For "A\B" the separator is at 1: typeName is "A",
// rest is "B", and each child in array A looks up its own array B and lets those records accept
// the visitor. An empty path means this record itself, so "A\" reaches the same records as "A".
int CTreeEntry::AcceptPath(const CString& path, CSpider* pVisitor)
{
    if (pVisitor == nullptr)
        return 0;
    pVisitor->OnEntry();
    if (path.IsEmpty())
        return Accept(pVisitor);
    const int separator = path.Find(PathSeparator);
    const CString typeName = separator >= 0 ? path.Left(separator) : path;
    CObArray* array = GetChildArrayByTypeName(typeName);
    if (array == nullptr)
        return 0;
    const CString rest = separator >= 0 ? path.Mid(separator + 1) : CString();
    for (INT_PTR i = 0; i < array->GetSize(); ++i)
    {
        CTreeEntry* child = DYNAMIC_DOWNCAST(CTreeEntry, array->GetAt(i));
        if (child == nullptr)
            continue;
        if (separator >= 0)
            child->AcceptPath(rest, pVisitor);
        else
            child->Accept(pVisitor);
    }
    // Says only that the first type name was known here; the results of the children are not
    // passed on.
    return 1;
}

int CTreeEntry::AcceptFromTop(CSpider* pVisitor)
{
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
        return 0;
    CTreeDocument* top = GetTopDocument(document);
    if (pVisitor == nullptr)
        return 0;
    pVisitor->OnEntry();
    top->AcceptVisitor(pVisitor);
    return 1;
}

int CTreeEntry::AcceptPathFromTop(const CString& path, CSpider* pVisitor)
{
    CTreeDocument* document = GetDocument();
    if (document == nullptr)
        return 0;
    std::unordered_set<CTreeDocument*> passed;
    for (;;)
    {
        passed.insert(document);
        CTreeDocument* parent = document->GetParentDocument();
        // A document that names itself as parent counts as the top, just like one without a
        // parent; only longer loops reach the check below.
        if (parent == nullptr || parent == document)
            break;
        // A document met a second time: the chain loops and has no top.
        if (passed.count(parent) != 0)
            return 0;
        document = parent;
    }
    if (pVisitor == nullptr)
        return 0;
    pVisitor->OnEntry();
    document->AcceptPathVisitor(path, pVisitor);
    return 1;
}

int CTreeEntry::HasChildItems(int visibleOnly)
{
    OnCountSubtree();
    int count = 0;
    ForEachInSubtree(this,
                     [this, visibleOnly, &count](CTreeEntry* pEntry)
                     {
                         // Only entries whose parent is this record count; hidden ones are counted
                         // when visibleOnly is 0.
                         if (pEntry->GetParent() == this && (visibleOnly == 0 || pEntry->IsVisible()))
                             ++count;
                         // Never below the direct children.
                         return false;
                     });
    return count > 0 ? 1 : 0;
}
