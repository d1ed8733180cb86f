#pragma once
// A JSON array: its elements in the order read, each in a holder of its own.

#include "foundation/text/json/JsonValue.h"

#include <vector>

class CJsonArray : public CJson_Class
{
public:
    using CJson_Class::CJson_Class;

    CJsonArray* GetArray() override;
    int GetType() const override;

    int GetSize() const;
    // Null for an index outside the elements.
    CJson* GetAt(int index) const;
    void Add(std::unique_ptr<CJson> element);

private:
    std::vector<std::unique_ptr<CJson>> m_Elements;
};
