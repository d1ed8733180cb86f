/*
 * Owns its elements and lends them out as raw pointers, which are valid only while the array
 * lives.
 */
#include "foundation/text/json/JsonArray.h"

// Answers with itself where other kinds answer null, so the call doubles as a kind test.
CJsonArray* CJsonArray::GetArray()
{
    return this;
}

int CJsonArray::GetType() const
{
    return JsonTypeArray;
}

int CJsonArray::GetSize() const
{
    return static_cast<int>(m_Elements.size());
}

CJson* CJsonArray::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_Elements[static_cast<size_t>(index)].get() : nullptr;
}

void CJsonArray::Add(std::unique_ptr<CJson> element)
{
    m_Elements.push_back(std::move(element));
}
