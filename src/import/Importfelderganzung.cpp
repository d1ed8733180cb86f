/*
 * Gives the rule classes a common base whose own record does nothing: its rule answers the empty
 * text, and it stays out of the tree. The rule classes replace ApplyRule and pass their own
 * layouts through the protected constructor. Accept settles which visitors reach the general walk.
 */
#include "import/Importfelderganzung.h"

#include "import/ImportKinds.h"
#include "model/ObjectFactory.h"
#include "model/RecordRequests.h"
#include "model/TreeWalkVisitors.h"

IMPLEMENT_SERIAL(CImportfelderganzung, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CImportfelderganzung> registration(L"Importfelderganzung");

constexpr int NewestLayout = 1;
} // namespace

CImportfelderganzung::CImportfelderganzung() : CDefinitionRecord(NewestLayout) {}

CImportfelderganzung::CImportfelderganzung(int newestVersion, int currentVersion, int firstLayoutWithNote)
    : CDefinitionRecord(newestVersion, currentVersion, firstLayoutWithNote)
{
}

CImportfelderganzung*
CImportfelderganzung::CreateImportfelderganzungFromDataObject(COleDataObject* pDataObject,
                                                              CTreeEntry* pParent)
{
    return RecordFromDataObject<CImportfelderganzung>(ImportfelderganzungKind(), pDataObject, pParent);
}

const DefinitionClassTable& CImportfelderganzung::GetClassTable() const
{
    static const DefinitionClassTable table{.pConstants = ImportfelderganzungKind().pConstants};
    return table;
}

CString CImportfelderganzung::ApplyRule(const CStringArray& /*columns*/)
{
    return CString();
}

CString CImportfelderganzung::GetDisplayName()
{
    return CString();
}

void CImportfelderganzung::InsertIntoTree(ITreeControl* /*pTree*/, HTREEITEM /*hParentItem*/, int /*expand*/)
{
}

int CImportfelderganzung::IsVisible()
{
    return 0;
}

void CImportfelderganzung::Copy() {}

void CImportfelderganzung::Paste() {}

int CImportfelderganzung::Accept(CSpider* pVisitor)
{
    // Without a visitor there is nothing to do, and 1 is the answer.
    if (pVisitor == nullptr)
        return 1;
    // A COSpider whose Call gives false ends the visit here, before export and walk.
    if (auto* pFunction = VisitorOfKind<COSpider>(pVisitor); pFunction != nullptr && !pFunction->Call(this))
        return 1;
    if (auto* pExport = EnabledVisitorOfKind<CXMLExport>(pVisitor))
    {
        // The export is answered completely here and does not reach the walk below.
        AnswerXmlExport(*pExport);
        return 1;
    }
    // Goes straight to CTreeEntry, past the direct base.
    return CTreeEntry::Accept(pVisitor);
}
