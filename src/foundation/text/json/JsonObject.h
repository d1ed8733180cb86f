#pragma once
// A JSON object: its members in the order read. Names may repeat; a lookup by name
// finds the first member of exactly that name (case-sensitive).

#include "foundation/text/json/JsonValue.h"

#include <vector>

class CJS_member : public CSprachelement
{
public:
    CJS_member(int position, std::unique_ptr<Cstring_expression> name, std::unique_ptr<CJson> value);

    std::unique_ptr<Cstring_expression> m_pName;
    std::unique_ptr<CJson> m_pValue;
};

class CJsonObject : public CJson_Class
{
public:
    using CJson_Class::CJson_Class;

    CJsonObject* GetObject() override;
    int GetType() const override;
    using CJson_Class::GetArray;
    using CJson_Class::GetDouble;
    using CJson_Class::IsTrue;

    // The answers of the first member of that name; without one the empty text, 0.0,
    // null, null and FALSE.
    virtual CString GetText(const CString& name) const;
    virtual double GetDouble(const CString& name) const;
    virtual CJsonObject* GetObject(const CString& name) const;
    virtual CJsonArray* GetArray(const CString& name) const;
    virtual BOOL IsTrue(const CString& name) const;

    const std::vector<std::unique_ptr<CJS_member>>& GetMembers() const { return m_Members; }
    void Add(std::unique_ptr<CJS_member> member);

private:
    // The value of the first member of that name, or null.
    CJson* FindValue(const CString& name) const;

    std::vector<std::unique_ptr<CJS_member>> m_Members;
};
