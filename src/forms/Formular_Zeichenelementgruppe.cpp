/*
 * Decides which visitors get into an element group and in what order they meet its children.
 * Accept sorts requests three ways: drawing and layout settings go in if ConditionsHold says so,
 * the condition check goes to the conditions alone, and the rest take the base class's way.
 * ConditionsHold sends a fresh check through Accept, so a gated request enters Accept a second
 * time from within. The class table ties the two child lists to commands, pasting and dropping.
 */
#include "forms/Formular_Zeichenelementgruppe.h"

#include "forms/Check_Formularbedingung.h"
#include "forms/DefinitionKindOf.h"
#include "forms/Formularbedingung.h"
#include "forms/RecordProcessingRequests.h"
#include "model/ObjectFactory.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"

IMPLEMENT_SERIAL(CFormular_Zeichenelementgruppe, CRahmenelement, 1)

namespace
{
const TreeObjectTypeRegistration<CFormular_Zeichenelementgruppe>
    registration(L"Formular_Zeichenelementgruppe");

// Hands the visitor to every record of the list; a framework exception ends the pass.
void AcceptEachOf(const CObArray* pList, CSpider* pVisitor)
{
    // The catch stands outside the loop: a framework exception at the second of five records
    // leaves the third to fifth unvisited, yet the caller carries on with its next list.
    try
    {
        // A null list gives no rounds. The size is read anew each round, so a list that shrinks
        // during a visit is not read past its end.
        for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
            if (auto* pChild = DYNAMIC_DOWNCAST(CTreeEntry, pList->GetAt(i)))
                pChild->Accept(pVisitor);
    }
    catch (CException* e)
    {
        e->Delete();
    }
}
} // namespace

CFormular_Zeichenelementgruppe::CFormular_Zeichenelementgruppe() : CRahmenelement(1) {}

const DefinitionClassTable& CFormular_Zeichenelementgruppe::GetClassTable() const
{
    // Built once, on the first call, and shared by all groups. The order of childLists has to
    // match ConditionList (0) and ElementList (1), because the tables below name their target list
    // by that index.
    static const DefinitionClassTable table = []
    {
        using G = CFormular_Zeichenelementgruppe;
        const DefinitionKind condition = DefinitionKindOf(RUNTIME_CLASS(CFormularbedingung));
        // These names bind by position, so their order must follow that of
        // GetFormLayoutElementKinds.
        const auto [text, line, bitmap, group, settings] = GetFormLayoutElementKinds();
        return DefinitionClassTable{
            .pConstants = group.pConstants,
            .fields = {TextField(L"Bezeichnung", &G::m_Bezeichnung).WithKeyName()},
            .childLists = {DefinitionChildList(L"Formularbedingung"), DefinitionChildList(L"Berichtelement")},
            .commands = {ID_DEFINITION_KOPIEREN, ID_DEFINITION_LOESCHEN, ID_DEFINITION_EINFUEGEN, 13003,
                         13005, 13006, 13007, 13008, 13009},
            .newChildCommands = {{13003, condition, ConditionList},
                                 {13005, text, ElementList},
                                 {13006, line, ElementList},
                                 {13007, bitmap, ElementList},
                                 {13008, group, ElementList},
                                 {13009, settings, ElementList}},
            .pasteChildren = {{condition, ConditionList},
                              {text, ElementList},
                              {line, ElementList},
                              {bitmap, ElementList},
                              {settings, ElementList}},
            .dropChildren = {{condition, ConditionList},
                             {bitmap, ElementList},
                             {line, ElementList},
                             {text, ElementList},
                             {settings, ElementList}},
            .dataKinds = {condition, group, text, line, bitmap, group, settings},
            .childCopies = {{bitmap, ElementList},
                            {line, ElementList},
                            {text, ElementList},
                            {group, ElementList},
                            {settings, ElementList},
                            {condition, ConditionList}},
            .acceptedChildren = {condition.pClass, group.pClass, text.pClass, line.pClass, bitmap.pClass,
                                 settings.pClass},
        };
    }();
    return table;
}

bool CFormular_Zeichenelementgruppe::ConditionsHold()
{
    // A CFormularbedingung can do no more than set the result to 0, so one failure decides for the
    // group; with no conditions the check's starting value stands.
    CCheck_Formularbedingung check;
    Accept(&check);
    return check.GetResult() != 0;
}

int CFormular_Zeichenelementgruppe::Accept(CSpider* pVisitor)
{
    const bool gated = EnabledVisitorOfKind<CDrawFormularelement>(pVisitor) != nullptr ||
                       EnabledVisitorOfKind<CGetLayouteinstellungen>(pVisitor) != nullptr;
    const bool check = EnabledVisitorOfKind<CCheck_Formularbedingung>(pVisitor) != nullptr;
    // Every other request, the XML export included, reaches all children in the kit's way.
    if (!gated && !check)
        return CRahmenelement::Accept(pVisitor);
    if (!DispatchVisitor(pVisitor))
        return 1;
    // Asked before any child sees the request, so a group whose conditions fail contributes
    // nothing.
    if (gated && !ConditionsHold())
        return 0;
    AcceptEachOf(GetConditions(), pVisitor);
    // The check stops before the elements, so a nested group's conditions are asked
    // only when the request itself reaches that group.
    if (check)
        return 0;
    AcceptEachOf(GetElements(), pVisitor);
    // The children have had their visit by now; CRahmenelement::Accept would send the visitor to
    // them again.
    return CTreeEntry::Accept(pVisitor);
}
