/*
 * A CJson holder forwards each question to the value object it owns, or gives a neutral answer
 * while it is empty. CJson_Class supplies the same neutral answers for the value kinds, and each
 * kind overrides those it can answer better. A caller can therefore put a question to a value
 * without checking its kind first.
 */
#include "foundation/text/json/JsonValue.h"

#include "foundation/text/json/JsonArray.h"
#include "foundation/text/json/JsonObject.h"
#include "foundation/text/numbers/NumberTexts.h"

CJson::CJson(int position) : CSprachelement(position) {}

CJson::CJson(int position, std::unique_ptr<CJson_Class> value)
    : CSprachelement(position), m_pValue(std::move(value))
{
}

// Defined here because CJson_Class is only declared at the point where the header declares CJson,
// and unique_ptr needs the complete type to delete it.
CJson::~CJson() = default;

CString CJson::ToString() const
{
    return m_pValue ? m_pValue->ToString() : CString();
}

double CJson::GetDouble() const
{
    return m_pValue ? m_pValue->GetDouble() : 0.0;
}

CJsonObject* CJson::GetObject()
{
    return m_pValue ? m_pValue->GetObject() : nullptr;
}

CJsonArray* CJson::GetArray()
{
    return m_pValue ? m_pValue->GetArray() : nullptr;
}

BOOL CJson::IsTrue() const
{
    return m_pValue ? m_pValue->IsTrue() : FALSE;
}

// CJsonNull keeps this answer, so a JSON null reads as the empty text and not as "null".
CString CJson_Class::ToString() const
{
    return CString();
}

double CJson_Class::GetDouble() const
{
    return 0.0;
}

CJsonObject* CJson_Class::GetObject()
{
    return nullptr;
}

CJsonArray* CJson_Class::GetArray()
{
    return nullptr;
}

BOOL CJson_Class::IsTrue() const
{
    return FALSE;
}

CJsonString::CJsonString(int position, std::unique_ptr<Cstring_expression> string)
    : CJson_Class(position), m_pString(std::move(string))
{
}

CString CJsonString::ToString() const
{
    return m_pString ? m_pString->GetText() : CString();
}

int CJsonString::GetType() const
{
    return JsonTypeString;
}

CJsonNumber::CJsonNumber(int position, std::unique_ptr<Cnum_double> number)
    : CJson_Class(position), m_pNumber(std::move(number))
{
}

CString CJsonNumber::ToString() const
{
    CString text = DoubleStr(GetDouble(), 6, L".");
    // Only a text with a point has decimals to drop; "inf" and "nan" stay as they are.
    if (text.Find(L'.') >= 0)
    {
        // Zeros go before the point: "3.000000" becomes "3." and then "3". The point also stops
        // the first trim, so "100.000000" keeps the zeros of its whole part and gives "100". A
        // value such as 0.0000001 ends as "0"; GetDouble keeps it in full.
        text.TrimRight(L'0');
        text.TrimRight(L'.');
    }
    return text;
}

double CJsonNumber::GetDouble() const
{
    return m_pNumber ? m_pNumber->GetValue() : 0.0;
}

int CJsonNumber::GetType() const
{
    return JsonTypeNumber;
}

CString CJsonTrue::ToString() const
{
    return L"true";
}

double CJsonTrue::GetDouble() const
{
    return 1.0;
}

// The one kind that answers TRUE; the number 1 and the text "true" keep the FALSE of the base.
BOOL CJsonTrue::IsTrue() const
{
    return TRUE;
}

int CJsonTrue::GetType() const
{
    return JsonTypeBoolean;
}

CString CJsonFalse::ToString() const
{
    return L"false";
}

// Shares its code with CJsonTrue, so IsTrue has to tell the two apart.
int CJsonFalse::GetType() const
{
    return JsonTypeBoolean;
}

int CJsonNull::GetType() const
{
    return JsonTypeNull;
}
