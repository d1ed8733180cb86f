/*
 * Builds JSON trees by hand, without parsing any text, and checks what they answer. A CJson holder
 * wraps one value and answers for it; arrays take holders as elements, and objects take members
 * that pair a name with a holder. A question that does not fit the value, or an entry that does
 * not exist, gives an empty text, 0, FALSE or null instead of a failure.
 */
#include "foundation/text/json/JsonArray.h"
#include "foundation/text/json/JsonObject.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Takes over the value and wraps it, since array elements and member values are holders and not
// bare values. The 0 is the position, which matters only in the test of the empty holder.
std::unique_ptr<CJson> Holder(std::unique_ptr<CJson_Class> value)
{
    return std::make_unique<CJson>(0, std::move(value));
}

std::unique_ptr<CJson> Number(double value)
{
    // A number is three levels deep: the double sits in a numeric leaf, that in the number value,
    // and that in the holder.
    return Holder(std::make_unique<CJsonNumber>(0, std::make_unique<Cnum_double>(0, value)));
}

std::unique_ptr<CJson> String(const wchar_t* text)
{
    return Holder(std::make_unique<CJsonString>(0, std::make_unique<Cstring_expression>(0, text)));
}

std::unique_ptr<CJS_member> Member(const wchar_t* name, std::unique_ptr<CJson> value)
{
    return std::make_unique<CJS_member>(0, std::make_unique<Cstring_expression>(0, name), std::move(value));
}
} // namespace

// Six decimals with a point, then trailing zeros and the trailing point dropped.
TEST(JsonValue, NumberTexts)
{
    // Rounding comes first, so 0.1234567 ends in 457 and 0.0000004 becomes 0; its negative twin
    // must lose the sign as well. Only zeros behind the point are dropped, which is why 100 and
    // 1e20 keep theirs.
    const struct
    {
        double value;
        const wchar_t* text;
    } cases[] = {
        {1.5, L"1.5"},
        {3.0, L"3"},
        {0.0, L"0"},
        {-2.25, L"-2.25"},
        {100.0, L"100"},
        {1.234, L"1.234"},
        {0.0000004, L"0"},
        {-0.0000004, L"0"},
        {0.1234567, L"0.123457"},
        {1e20, L"100000000000000000000"},
        {10.5, L"10.5"},
    };
    // One locale writes a decimal comma, the other a point; JSON needs the point under both.
    for (const wchar_t* locale : {L"de-DE", L"en-US"})
    {
        ScopedLocaleOverride facts(locale);
        for (const auto& c : cases)
            EXPECT_EQ(Number(c.value)->ToString(), CString(c.text)) << c.value;
    }
}

TEST(JsonValue, KindsAnswerAsTheirType)
{
    // The booleans also answer as numbers, 1 and 0, whereas a string gives 0 even though it has a
    // text. Null, arrays and objects have an empty text.
    const struct
    {
        std::unique_ptr<CJson> json;
        int type;
        const wchar_t* text;
        double number;
        BOOL isTrue;
        bool object;
        bool array;
    } cases[] = {
        {String(L"s"), JsonTypeString, L"s", 0.0, FALSE, false, false},
        {Number(2.5), JsonTypeNumber, L"2.5", 2.5, FALSE, false, false},
        {Holder(std::make_unique<CJsonTrue>(0)), JsonTypeBoolean, L"true", 1.0, TRUE, false, false},
        {Holder(std::make_unique<CJsonFalse>(0)), JsonTypeBoolean, L"false", 0.0, FALSE, false, false},
        {Holder(std::make_unique<CJsonNull>(0)), JsonTypeNull, L"", 0.0, FALSE, false, false},
        {Holder(std::make_unique<CJsonArray>(0)), JsonTypeArray, L"", 0.0, FALSE, false, true},
        {Holder(std::make_unique<CJsonObject>(0)), JsonTypeObject, L"", 0.0, FALSE, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.json->m_pValue->GetType(), c.type);
        EXPECT_EQ(c.json->ToString(), CString(c.text));
        EXPECT_EQ(c.json->GetDouble(), c.number);
        EXPECT_EQ(c.json->IsTrue(), c.isTrue);
        EXPECT_EQ(c.json->GetObject() != nullptr, c.object);
        EXPECT_EQ(c.json->GetArray() != nullptr, c.array);
        // Only the holder points to a value; the value itself has nothing below it in this field,
        // not even an array or object.
        EXPECT_EQ(c.json->m_pValue->m_pValue, nullptr);
    }
}

TEST(JsonValue, AnEmptyHolderAnswersNothing)
{
    // The position belongs to the holder, so it is kept although there is no value to ask.
    CJson json(3);
    EXPECT_EQ(json.GetPosition(), 3);
    EXPECT_EQ(json.ToString(), CString());
    EXPECT_EQ(json.GetDouble(), 0.0);
    EXPECT_EQ(json.GetObject(), nullptr);
    EXPECT_EQ(json.GetArray(), nullptr);
    EXPECT_FALSE(json.IsTrue());
}

TEST(JsonValue, ArrayElementsByIndex)
{
    CJsonArray array(0);
    array.Add(Number(1));
    array.Add(String(L"two"));
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetAt(0)->GetDouble(), 1.0);
    EXPECT_EQ(array.GetAt(1)->ToString(), CString(L"two"));
    // With two elements, 2 is the first index past the end. It gives null, as does -1, so callers
    // have to test the pointer before using it.
    EXPECT_EQ(array.GetAt(2), nullptr);
    EXPECT_EQ(array.GetAt(-1), nullptr);
}

TEST(JsonValue, ObjectLookupsTakeTheFirstMemberOfExactlyThatName)
{
    CJsonObject object(0);
    // Filled before it is moved into the outer object, because the pointer is null afterwards.
    auto inner = std::make_unique<CJsonObject>(0);
    inner->Add(Member(L"deep", Number(9)));
    object.Add(Member(L"Name", String(L"first")));
    object.Add(Member(L"Name", String(L"second")));
    object.Add(Member(L"flag", Holder(std::make_unique<CJsonTrue>(0))));
    object.Add(Member(L"inner", Holder(std::move(inner))));
    object.Add(Member(L"list", Holder(std::make_unique<CJsonArray>(0))));

    EXPECT_EQ(object.GetText(L"Name"), CString(L"first"));
    // Names are compared with their case, so this finds neither of the two members.
    EXPECT_EQ(object.GetText(L"name"), CString());
    EXPECT_TRUE(object.IsTrue(L"flag"));
    EXPECT_FALSE(object.IsTrue(L"Name"));
    // Stops the test on null, because the next line dereferences the result.
    ASSERT_NE(object.GetObject(L"inner"), nullptr);
    EXPECT_EQ(object.GetObject(L"inner")->GetDouble(L"deep"), 9.0);
    EXPECT_NE(object.GetArray(L"list"), nullptr);
    EXPECT_EQ(object.GetArray(L"inner"), nullptr);
    EXPECT_EQ(object.GetObject(L"missing"), nullptr);
    EXPECT_EQ(object.GetDouble(L"missing"), 0.0);
    // The second member of the same name is hidden from lookups but still stored: two of them plus
    // flag, inner and list make 5.
    EXPECT_EQ(object.GetMembers().size(), 5u);
}
