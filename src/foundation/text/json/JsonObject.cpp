/*
 * Keeps the members in reading order and answers questions by name. Each named getter finds its
 * member through FindValue and passes the question on to the value. A missing name and a value of
 * another kind therefore look alike: GetDouble gives 0.0 for both an absent member and a text.
 */
#include "foundation/text/json/JsonObject.h"

CJS_member::CJS_member(int position, std::unique_ptr<Cstring_expression> name, std::unique_ptr<CJson> value)
    : CSprachelement(position), m_pName(std::move(name)), m_pValue(std::move(value))
{
}

CJsonObject* CJsonObject::GetObject()
{
    return this;
}

int CJsonObject::GetType() const
{
    return JsonTypeObject;
}

CString CJsonObject::GetText(const CString& name) const
{
    const CJson* value = FindValue(name);
    return value ? value->ToString() : CString();
}

double CJsonObject::GetDouble(const CString& name) const
{
    const CJson* value = FindValue(name);
    return value ? value->GetDouble() : 0.0;
}

// The object returned still belongs to this one and must not be deleted by the caller.
CJsonObject* CJsonObject::GetObject(const CString& name) const
{
    CJson* value = FindValue(name);
    return value ? value->GetObject() : nullptr;
}

CJsonArray* CJsonObject::GetArray(const CString& name) const
{
    CJson* value = FindValue(name);
    return value ? value->GetArray() : nullptr;
}

BOOL CJsonObject::IsTrue(const CString& name) const
{
    const CJson* value = FindValue(name);
    return value ? value->IsTrue() : FALSE;
}

void CJsonObject::Add(std::unique_ptr<CJS_member> member)
{
    m_Members.push_back(std::move(member));
}

CJson* CJsonObject::FindValue(const CString& name) const
{
    // Members without a name are passed over, and a later duplicate is not reached. A member found
    // without a value gives null, which the getters treat like a missing one.
    for (const auto& member : m_Members)
        if (member->m_pName && member->m_pName->GetText() == name)
            return member->m_pValue.get();
    return nullptr;
}
