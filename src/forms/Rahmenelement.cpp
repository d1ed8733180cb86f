/*
 * Stores, loads and pastes a frame element, behaving differently for a plain one and for a record
 * derived from it. IsDerivedRecord makes that choice at run time: it decides whether
 * SerializeFields adds the frame part and whether PasteFromDataObject also accepts a plain frame
 * element. The load branch has to read in the order in which the store branch writes.
 */
#include "forms/Rahmenelement.h"

#include "forms/DefinitionKindOf.h"
#include "model/DataNote.h"
#include "model/ObjectFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CRahmenelement, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CRahmenelement> registration(L"Rahmenelement");
} // namespace

CRahmenelement::CRahmenelement() : CDefinitionRecord(1) {}

CRahmenelement::CRahmenelement(int newestVersion)
    : CDefinitionRecord(newestVersion, newestVersion, RecordArchiveFrame::NoLayoutWithNote)
{
}

const DefinitionClassTable& CRahmenelement::GetClassTable() const
{
    static const DefinitionClassTable table{.pConstants = FindDefinitionClassConstants(L"Rahmenelement")};
    return table;
}

bool CRahmenelement::IsDerivedRecord() const
{
    // Compares the exact run-time class, so an object of a subclass counts as derived even in
    // calls made through this base.
    return GetRuntimeClass() != RUNTIME_CLASS(CRahmenelement);
}

void CRahmenelement::SerializeFields(CArchive& ar, int version)
{
    if (IsDerivedRecord())
    {
        // The empty callback adds no fields: the frame part consists of its version and the note.
        m_FramePart.Serialize(*this, ar, [](CArchive&, int) {});
        if (ar.IsStoring())
        {
            ar.WriteObject(GetDataNote());
        }
        else
        {
            // The record keeps the note of the frame part. A file that names another note
            // here gives it to the archive to free, unless some record already owns it.
            CObject* pAgain = ar.ReadObject(RUNTIME_CLASS(CDataNote));
            if (pAgain != nullptr && pAgain != GetDataNote() && ar.TakeIfNew(pAgain))
                ar.DeleteWhenDone(pAgain);
        }
    }
    CDefinitionRecord::SerializeFields(ar, version);
}

int CRahmenelement::PasteFromDataObject(COleDataObject* pDataObject, int /*dropEffect*/,
                                        CTreeDocument* /*pDocument*/)
{
    const DefinitionClassTable& table = GetClassTable();
    if (InsertBehindOfKind({GetRuntimeClass(), table.pConstants}, pDataObject, this, false))
        return 1;
    // Tried only after the record's own kind; a plain frame element has already tested this kind
    // above.
    if (IsDerivedRecord() &&
        InsertBehindOfKind(DefinitionKindOf(RUNTIME_CLASS(CRahmenelement)), pDataObject, this, false))
        return 1;
    for (const DefinitionChildKind& child : table.dropChildren)
        if (PasteFirstChild(child, pDataObject))
            return 1;
    return 0;
}
