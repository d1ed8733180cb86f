/*
 * Runs short JSON texts through the scanner's JSON reader and checks the kind and the value of
 * what comes back. A null result from the reader becomes a failed check before anything is
 * dereferenced, so a reading error ends in FALSE. The tests share no state, since ReadJsonText
 * builds a new scanner for each text.
 */
#include "foundation/system/scanner/JsonSelfTests.h"

#include "foundation/system/scanner/Scanner.h"
#include "foundation/text/json/JsonArray.h"
#include "foundation/text/json/JsonObject.h"

namespace
{
std::unique_ptr<CJson> ReadJsonText(const wchar_t* text)
{
    // The scanner ends with this call, while the tree it built passes to the caller. Text left
    // behind the first value goes unnoticed here.
    CScanner scanner(text);
    return scanner.ReadJson();
}

bool HasType(const std::unique_ptr<CJson>& json, int type)
{
    // The order matters: json is null when the reader failed, and only then may its value be
    // asked.
    return json && json->m_pValue && json->m_pValue->GetType() == type;
}

// The array's elements are numbers with these values, then strings with these texts.
bool ArrayHolds(const std::unique_ptr<CJson>& json, std::initializer_list<double> numbers,
                std::initializer_list<const wchar_t*> strings)
{
    CJsonArray* array = HasType(json, JsonTypeArray) ? json->GetArray() : nullptr;
    // Checking the size first keeps the GetAt calls below in range and makes surplus elements a
    // failure.
    if (array == nullptr || array->GetSize() != static_cast<int>(numbers.size() + strings.size()))
        return false;
    // The index runs on through both loops: with two numbers, the first string is expected at
    // index 2.
    int index = 0;
    for (double number : numbers)
    {
        const CJson* element = array->GetAt(index++);
        if (element->m_pValue->GetType() != JsonTypeNumber || element->GetDouble() != number)
            return false;
    }
    for (const wchar_t* string : strings)
    {
        const CJson* element = array->GetAt(index++);
        if (element->m_pValue->GetType() != JsonTypeString || element->ToString() != string)
            return false;
    }
    return true;
}
} // namespace

BOOL CTest_NurText::Test()
{
    const auto json = ReadJsonText(L"\"Hello World\"");
    return HasType(json, JsonTypeString) && json->ToString() == L"Hello World";
}

BOOL CTest_NurZahl::Test()
{
    const auto json = ReadJsonText(L"1.234");
    // The comparison is exact, so the reader must arrive at the same double as the compiler does
    // for 1.234.
    return HasType(json, JsonTypeNumber) && json->GetDouble() == 1.234;
}

BOOL CTest_true::Test()
{
    const auto json = ReadJsonText(L"true");
    return HasType(json, JsonTypeBoolean) && json->IsTrue();
}

BOOL CTest_false::Test()
{
    const auto json = ReadJsonText(L"false");
    return HasType(json, JsonTypeBoolean) && !json->IsTrue();
}

BOOL CTest_Null::Test()
{
    return HasType(ReadJsonText(L"null"), JsonTypeNull);
}

BOOL CTest_Objekt::Test()
{
    const auto json = ReadJsonText(L"{\n  \"Message\" : \"Hello World\"\n}");
    const CJsonObject* object = json ? json->GetObject() : nullptr;
    return object != nullptr && object->GetText(L"Message") == L"Hello World";
}

BOOL CTest_Array::Test()
{
    return ArrayHolds(ReadJsonText(L"[1,2,3]"), {1, 2, 3}, {});
}

BOOL CTest_ArrayGemischt::Test()
{
    return ArrayHolds(ReadJsonText(L"[1, 2, \"Hallo\"]"), {1, 2}, {L"Hallo"});
}
