/*
 * Compares two texts for an element group and reports a mismatch to the check that is passed
 * around. AnswerRequest recognises the check among the visitors and hands it to Check, which
 * writes to it on failure and otherwise leaves it untouched, so several conditions combine as a
 * logical "and". Placeholders are expanded for the comparison alone; the display name shows the
 * stored texts.
 */
#include "forms/Formularbedingung.h"

#include "forms/Check_Formularbedingung.h"
#include "forms/DefinitionKindOf.h"
#include "forms/PlaceholderExpansion.h"
#include "model/ObjectFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CFormularbedingung, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CFormularbedingung> registration(L"Formularbedingung");

// The same number under which the group's class table creates a new condition.
constexpr UINT NeueBedingungId = 13003;
} // namespace

CFormularbedingung::CFormularbedingung() : CDefinitionRecord(1) {}

const DefinitionClassTable& CFormularbedingung::GetClassTable() const
{
    static const DefinitionKind ownKind = DefinitionKindOf(RUNTIME_CLASS(CFormularbedingung));
    static const DefinitionClassTable table{
        .pConstants = ownKind.pConstants,
        .fields = {TextField(L"Text1", &CFormularbedingung::m_Text1).WithKeyName(),
                   IntField(L"Relation", &CFormularbedingung::m_Relation, Gleich).Unlisted(),
                   TextField(L"Text2", &CFormularbedingung::m_Text2).WithKeyName()},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN,
                     NeueBedingungId},
        .dataKinds = {ownKind},
        .acceptedChildren = {RUNTIME_CLASS(CFormularbedingung)},
    };
    return table;
}

CString CFormularbedingung::GetDisplayName()
{
    const wchar_t* relation = L" ";
    if (m_Relation == Gleich)
        relation = L" = ";
    else if (m_Relation == Ungleich)
        relation = L" <> ";
    return m_Text1 + relation + m_Text2;
}

void CFormularbedingung::Check(CCheck_Formularbedingung& check)
{
    if (m_Relation != Gleich && m_Relation != Ungleich)
        return;
    const CString text2 = ExpandPlaceholders(m_Text2, this);
    const CString text1 = ExpandPlaceholders(m_Text1, this);
    const bool equal = text1 == text2;
    // With relation 1 and the texts "A" and "A", equal is true and the right side false, so the
    // result is cleared; with relation 0 both sides are true and the result stays.
    if (equal != (m_Relation == Gleich))
        check.SetResult(0);
}

bool CFormularbedingung::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pCheck = EnabledVisitorOfKind<CCheck_Formularbedingung>(pVisitor))
        Check(*pCheck);
    return true;
}
