/*
 * Compares one field of a record with a stored value, as text, and answers a condition request
 * with the outcome. AnswerRequest picks that request out of the visitors, and Evaluate reads the
 * record through it. The constructor, ResetForLoad and both XML methods share DefaultRelation, so
 * a change of that constant also changes what a saved element without a relation means.
 */
#include "export/Bedingung.h"

#include "export/ExportKinds.h"
#include "forms/RecordProcessingRequests.h"
#include "model/ObjectFactory.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"

#include <string>
#include <tinyxml.h>

IMPLEMENT_SERIAL(CBedingung, CDefinitionRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CBedingung> registration(L"Bedingung");

const wchar_t DefaultRelation[] = L"=";
const wchar_t BeziehungName[] = L"Beziehung";
const wchar_t WertName[] = L"Wert";

// Layout 1 has no note.
constexpr int NewestLayout = 4;
constexpr int FirstLayoutWithNote = 2;

// The order of UTF-16 code units: a character beyond U+FFFF counts by its surrogates.
int CompareUtf16(const CString& a, const CString& b)
{
    // U+1F600 becomes D83D DE00 and so sorts before U+FF21, though its code point is higher.
    return ToUTF16(a).compare(ToUTF16(b));
}
} // namespace

CBedingung::CBedingung()
    : CDefinitionRecord(NewestLayout, NewestLayout, FirstLayoutWithNote), m_Beziehung(DefaultRelation)
{
}

const DefinitionClassTable& CBedingung::GetClassTable() const
{
    static const DefinitionClassTable table{
        .pConstants = BedingungKind().pConstants,
        .fields = {TextField(BeziehungName, &CBedingung::m_Beziehung).WithKeyName(),
                   TextField(WertName, &CBedingung::m_Wert).WithKeyName()},
        .commands = {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, 13002},
        .dataKinds = {BedingungKind()},
        .acceptedChildren = {RUNTIME_CLASS(CBedingung)},
    };
    return table;
}

CString CBedingung::GetDisplayName()
{
    return m_Beziehung + L" " + m_Wert;
}

int CBedingung::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (CDefinitionRecord::OnUpdateCommand(commandId, pCmdUI))
        return 1;
    // These ids are not among the class table's commands, so they are tried here once the base has
    // declined.
    return EnableListedCommand(commandId, pCmdUI, {13102, 13202, 13302});
}

void CBedingung::ResetForLoad()
{
    CDefinitionRecord::ResetForLoad();
    // Set after the base call, so the relation is "=" whatever that call left in it.
    m_Beziehung = DefaultRelation;
}

int CBedingung::SaveToXML(TiXmlElement* pParent, const CString& elementName)
{
    if (pParent == nullptr)
        return 0;
    // Made only after the null check, since without a parent nothing would own and delete it.
    auto* pElement = new TiXmlElement(ToXmlText(elementName)); // owned by pParent below
    pParent->LinkEndChild(pElement);
    pElement->SetAttribute("TypeOf", ToXmlText(GetTypeName()));
    XmlWriteText(pElement, BeziehungName, m_Beziehung, DefaultRelation);
    XmlWriteText(pElement, WertName, m_Wert, CString());
    return 1;
}

int CBedingung::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (!CDefinitionRecord::LoadFromXML(pElement, pParent))
        return 0;
    // Saving leaves "=" out, so a missing element has to mean it. The element is tested, not the
    // text: a relation that is present but empty is not turned into "=" here.
    if (pElement->FirstChildElement(ToXmlText(BeziehungName).c_str()) == nullptr)
        m_Beziehung = DefaultRelation;
    return 1;
}

CString CBedingung::GetBeziehung() const
{
    return m_Beziehung;
}

void CBedingung::SetBeziehung(const CString& relation)
{
    m_Beziehung = relation;
}

CString CBedingung::GetWert() const
{
    return m_Wert;
}

void CBedingung::SetWert(const CString& value)
{
    m_Wert = value;
}

bool CBedingung::Evaluate(CCheck_Bedingung& request)
{
    CTreeEntry* pEntry = request.GetEntry();
    // Without an entry the field counts as empty text, so "=" with an empty value still holds.
    const CString fieldText = pEntry != nullptr ? pEntry->GetFieldText(request.GetFieldName()) : CString();
    // Digits compare as text too: field "10" against value "9" gives a negative order, as "1"
    // comes before "9", so "<" holds.
    const int order = CompareUtf16(fieldText, m_Wert);
    bool holds = true;
    if (m_Beziehung == L"=")
        holds = order == 0;
    else if (m_Beziehung == L"<")
        holds = order < 0;
    else if (m_Beziehung == L">")
        holds = order > 0;
    else if (m_Beziehung == L"<>")
        holds = order != 0;
    else if (m_Beziehung == L">=")
        holds = order >= 0;
    else if (m_Beziehung == L"<=")
        holds = order <= 0;
    if (!holds)
        request.SetResult(0);
    return holds;
}

bool CBedingung::AnswerRequest(CSpider* pVisitor)
{
    if (auto* pCheck = EnabledVisitorOfKind<CCheck_Bedingung>(pVisitor))
        return Evaluate(*pCheck);
    return true;
}
