/*
 * Feeds short JSON texts to CScanner and checks the values it builds, the position it stops at and
 * the error it records. ReadJson returns an empty pointer on failure and puts the scanner back
 * where it began, while the furthest error stays available through the GetError methods. The
 * narrower readers for arrays, objects, members, strings and numbers are also called directly. The
 * later tests cover long strings, unclosed strings and the nesting limit of 512 levels.
 */
#include "ScannerTestSupport.h"
#include "foundation/text/json/JsonArray.h"
#include "foundation/text/json/JsonObject.h"
#include "foundation/text/numbers/LocaleFacts.h"

namespace
{
int TypeOf(const CJson& json)
{
    // Answers -1 for a CJson without a value, so a missing value shows as a wrong type and not as
    // a null access.
    return json.m_pValue ? json.m_pValue->GetType() : -1;
}

CString Nested(int depth)
{
    // Nested(2) gives "[[]]": the innermost array is empty, and the text is well formed at any
    // depth.
    return CString(L'[', depth) + CString(L']', depth);
}
} // namespace

TEST(JsonReader, ScalarsGiveTheirTypeAndValue)
{
    // Literals are read in any case but given back in lower case, and null gives an empty text and
    // 0. A backslash does not escape the quote behind it: the text "a\" ends at its second quote
    // and has the value a\.
    const struct
    {
        const wchar_t* text;
        int type;
        const wchar_t* string;
        double number;
        BOOL isTrue;
    } cases[] = {
        {L"\"Hello World\"", JsonTypeString, L"Hello World", 0.0, FALSE},
        {L"1.234", JsonTypeNumber, L"1.234", 1.234, FALSE},
        {L"true", JsonTypeBoolean, L"true", 1.0, TRUE},
        {L"TRUE", JsonTypeBoolean, L"true", 1.0, TRUE},
        {L"tRuE", JsonTypeBoolean, L"true", 1.0, TRUE},
        {L"false", JsonTypeBoolean, L"false", 0.0, FALSE},
        {L"FALSE", JsonTypeBoolean, L"false", 0.0, FALSE},
        {L"null", JsonTypeNull, L"", 0.0, FALSE},
        {L"Null", JsonTypeNull, L"", 0.0, FALSE},
        {L"  /* c */ 42", JsonTypeNumber, L"42", 42.0, FALSE},
        {L"\"\"", JsonTypeString, L"", 0.0, FALSE},
        {L"\"a\\\"", JsonTypeString, L"a\\", 0.0, FALSE},
        {L"\"// not a comment\"", JsonTypeString, L"// not a comment", 0.0, FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text));
        CScanner scanner(c.text);
        const auto json = scanner.ReadJson();
        ASSERT_TRUE(json);
        EXPECT_EQ(TypeOf(*json), c.type);
        EXPECT_EQ(json->ToString(), CString(c.string));
        EXPECT_EQ(json->GetDouble(), c.number);
        EXPECT_EQ(json->IsTrue(), c.isTrue);
        // The reader must have used up the whole text, including a leading comment.
        EXPECT_EQ(scanner.GetPos(), scanner.GetLength());
    }
}

TEST(JsonReader, LiteralsNeedNoWordEnd)
{
    CScanner scanner(L"trueX");
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    EXPECT_TRUE(json->IsTrue());
    // Only the four letters of "true" are taken; the X stays for the next read.
    EXPECT_EQ(scanner.GetPos(), 4);
}

TEST(JsonReader, ObjectOverSeveralLines)
{
    CScanner scanner(L"{\n  \"Message\" : \"Hello World\",\n  \"Count\": 3, \"Ok\": true,\n"
                     L"  \"Inner\": {\"x\": 1}, \"List\": [1]\n}");
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    EXPECT_EQ(TypeOf(*json), JsonTypeObject);
    CJsonObject* object = json->GetObject();
    ASSERT_NE(object, nullptr);
    // Asking for the wrong kind of container gives null, which callers can use to tell arrays from
    // objects.
    EXPECT_EQ(json->GetArray(), nullptr);
    EXPECT_EQ(object->GetText(L"Message"), CString(L"Hello World"));
    EXPECT_EQ(object->GetDouble(L"Count"), 3.0);
    EXPECT_TRUE(object->IsTrue(L"Ok"));
    ASSERT_NE(object->GetObject(L"Inner"), nullptr);
    EXPECT_EQ(object->GetObject(L"Inner")->GetDouble(L"x"), 1.0);
    ASSERT_NE(object->GetArray(L"List"), nullptr);
    EXPECT_EQ(object->GetArray(L"List")->GetSize(), 1);
    // Only the object's own members count; the "x" inside "Inner" is not among the five.
    EXPECT_EQ(object->GetMembers().size(), 5u);
}

TEST(JsonReader, NameLookupsAreCaseSensitiveAndFindTheFirst)
{
    CScanner scanner(L"{\"Message\":\"first\", \"Message\":\"second\"}");
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    const CJsonObject* object = json->GetObject();
    EXPECT_EQ(object->GetText(L"Message"), CString(L"first"));
    // "message" differs from the member only in case, so it counts as missing, and each lookup
    // answers with an empty text, zero, null or FALSE.
    EXPECT_EQ(object->GetText(L"message"), CString());
    EXPECT_EQ(object->GetDouble(L"message"), 0.0);
    EXPECT_EQ(object->GetObject(L"message"), nullptr);
    EXPECT_EQ(object->GetArray(L"message"), nullptr);
    EXPECT_FALSE(object->IsTrue(L"message"));
}

TEST(JsonReader, ArraysKeepTheirOrder)
{
    CScanner scanner(L"[1, 2, \"Hallo\", [true], {}, null]");
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    CJsonArray* array = json->GetArray();
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->GetSize(), 6);
    EXPECT_EQ(array->GetAt(0)->GetDouble(), 1.0);
    EXPECT_EQ(array->GetAt(1)->GetDouble(), 2.0);
    EXPECT_EQ(array->GetAt(2)->ToString(), CString(L"Hallo"));
    EXPECT_TRUE(array->GetAt(3)->GetArray()->GetAt(0)->IsTrue());
    EXPECT_NE(array->GetAt(4)->GetObject(), nullptr);
    EXPECT_EQ(TypeOf(*array->GetAt(5)), JsonTypeNull);
    // An index past the end or below zero gives null, so the bounds need no check before the call.
    EXPECT_EQ(array->GetAt(6), nullptr);
    EXPECT_EQ(array->GetAt(-1), nullptr);
}

TEST(JsonReader, WhichContainersPassAndWhichFail)
{
    // One comma before the closing bracket is accepted and adds no element: "[1,2,]" has two. A
    // leading comma, a missing comma or colon, an unquoted name and a missing closing bracket all
    // fail.
    const struct
    {
        const wchar_t* text;
        bool passes;
        int elements;
    } cases[] = {
        {L"{}", true, 0},         {L"{  \n }", true, 0}, {L"[ ]", true, 0},
        {L"{\"a\":1,}", true, 1}, {L"[1,2,]", true, 2},  {L"{\"a\":1 \"b\":2}", false, 0},
        {L"[,1]", false, 0},      {L"[1 2]", false, 0},  {L"{\"a\" 1}", false, 0},
        {L"{\"a\":}", false, 0},  {L"{a:1}", false, 0},  {L"[1,2", false, 0},
        {L"{\"a\":1", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text));
        CScanner scanner(c.text);
        const auto json = scanner.ReadJson();
        EXPECT_EQ(json != nullptr, c.passes);
        if (!json)
        {
            EXPECT_EQ(scanner.GetPos(), 0);
            EXPECT_EQ(scanner.GetErrorKind(), 1);
            continue;
        }
        if (CJsonArray* array = json->GetArray())
            EXPECT_EQ(array->GetSize(), c.elements);
        else
            EXPECT_EQ(static_cast<int>(json->GetObject()->GetMembers().size()), c.elements);
    }
}

// The furthest error is kept. The number alternative reads one word before it fails,
// so a stray token is usually reported behind it as a missing digit.
TEST(JsonReader, FailuresRecordTheFurthestError)
{
    // In "[,1]" the comma at position 1 is read as a word, so the error lies behind it at 2. In
    // the object without a comma it lies at 7, where the second name begins.
    const struct
    {
        const wchar_t* text;
        int errorPos;
        int errorIndex;
    } cases[] = {
        {L".5", 1, 19},
        {L"1.", 2, 20},
        {L"1. x", 4, 20},
        {L"x", 1, 19},
        {L"", 0, 15},
        {L"[1, -]", 6, 19},
        {L"{\"a\":1 \"b\":2}", 7, 15},
        {L"[,1]", 2, 19},
        {L"  {\"key\" 5}", 9, 15},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text));
        CScanner scanner(c.text);
        EXPECT_FALSE(scanner.ReadJson());
        EXPECT_EQ(scanner.GetPos(), 0);
        EXPECT_EQ(scanner.GetErrorKind(), 1);
        EXPECT_EQ(scanner.GetErrorPos(), c.errorPos);
        EXPECT_EQ(scanner.GetErrorIndex(), c.errorIndex);
        EXPECT_EQ(scanner.GetErrorText(), CString(L"Syntaxerror"));
    }
}

TEST(JsonReader, AFailedReaderGoesBackToWhereItStarted)
{
    CScanner scanner(L"ok [1, x]");
    // Position 2 is the blank before the bracket, so a failed reader must give back skipped blanks
    // too. As each one returns there, the next starts from the same place.
    scanner.SetPos(2);
    EXPECT_FALSE(scanner.ReadJsonArray());
    EXPECT_EQ(scanner.GetPos(), 2);
    EXPECT_FALSE(scanner.ReadJsonObject());
    EXPECT_EQ(scanner.GetPos(), 2);
    EXPECT_FALSE(scanner.ReadStringExpression());
    EXPECT_EQ(scanner.GetPos(), 2);
    EXPECT_FALSE(scanner.ReadNumber());
    EXPECT_EQ(scanner.GetPos(), 2);
    EXPECT_FALSE(scanner.ReadJsonMember());
    EXPECT_EQ(scanner.GetPos(), 2);
}

TEST(JsonReader, TextBehindTheValueIsLeftUnread)
{
    CScanner scanner(L" {\"a\": [1]} rest");
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    // The closing brace is at position 10, so reading ends at 11 and even the blank before "rest"
    // is left.
    EXPECT_EQ(scanner.GetPos(), 11);
    EXPECT_EQ(scanner.NextWord(), CString(L"rest"));
}

TEST(JsonReader, NumbersWithSignsBlanksAndComments)
{
    // Blanks and comments may stand between sign, digits and point, so "3 . 25" is one number,
    // 3.25. Leading zeros do not change the value: "007" is 7.
    const struct
    {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"- 5", -5.0},          {L"+5", 5.0},  {L"-/* c */2.5", -2.5}, {L"3 . 25", 3.25},
        {L"0.000001", 0.000001}, {L"007", 7.0},
    };
    for (const auto& c : cases)
    {
        CScanner scanner(c.text);
        const auto number = scanner.ReadNumber();
        ASSERT_TRUE(number) << ToUTF8(c.text);
        EXPECT_DOUBLE_EQ(number->GetValue(), c.value) << ToUTF8(c.text);
        EXPECT_EQ(number->GetPosition(), 0);
    }
}

// The point of a number is read as such whatever the user's decimal separator.
TEST(JsonReader, NumbersDoNotDependOnTheUserConventions)
{
    // In German the comma is the decimal separator, yet "[1.5, 3]" must stay two numbers, and 1.5
    // must be written back with a point.
    for (const wchar_t* locale : {L"de-DE", L"en-US"})
    {
        ScopedLocaleOverride facts(locale);
        CScanner scanner(L"[1.5, 3]");
        const auto json = scanner.ReadJson();
        ASSERT_TRUE(json);
        EXPECT_EQ(json->GetArray()->GetAt(0)->GetDouble(), 1.5);
        EXPECT_EQ(json->GetArray()->GetAt(0)->ToString(), CString(L"1.5"));
        EXPECT_EQ(json->GetArray()->GetAt(1)->ToString(), CString(L"3"));
    }
}

TEST(JsonReader, AStringLongerThanTheReadLimitIsReadWhole)
{
    const CString inside(L'x', 20000);
    CScanner scanner(L"[\"" + inside + L"\", 7]");
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    ASSERT_EQ(json->GetArray()->GetSize(), 2);
    EXPECT_EQ(json->GetArray()->GetAt(0)->ToString(), inside);
    // Finding the 7 shows that reading went on behind the closing quote and did not stop somewhere
    // within the 20000 characters.
    EXPECT_EQ(json->GetArray()->GetAt(1)->GetDouble(), 7.0);
}

TEST(JsonReader, AnUnclosedStringTakesTheRest)
{
    CScanner scanner(L"  \"open to the end");
    const auto string = scanner.ReadStringExpression();
    ASSERT_TRUE(string);
    EXPECT_EQ(string->GetText(), CString(L"open to the end"));
    // The position is where the read began, before the two blanks, and not that of the quote.
    EXPECT_EQ(string->GetPosition(), 0);
    EXPECT_EQ(scanner.GetPos(), scanner.GetLength());
}

TEST(JsonReader, MembersKeepNameAndValue)
{
    CScanner scanner(L" \"n\" : [2]");
    const auto member = scanner.ReadJsonMember();
    ASSERT_TRUE(member);
    EXPECT_EQ(member->GetPosition(), 0);
    EXPECT_EQ(member->m_pName->GetText(), CString(L"n"));
    EXPECT_EQ(member->m_pValue->GetArray()->GetAt(0)->GetDouble(), 2.0);
}

TEST(JsonReader, NestingUpTo512LevelsIsRead)
{
    CScanner scanner(Nested(512));
    const auto json = scanner.ReadJson();
    ASSERT_TRUE(json);
    int depth = 0;
    // Follows the first element of each array down to the empty innermost one, which is still
    // counted: "[[]]" gives 2.
    for (CJsonArray* array = json->GetArray(); array != nullptr;
         array = array->GetSize() > 0 ? array->GetAt(0)->GetArray() : nullptr)
        ++depth;
    EXPECT_EQ(depth, 512);
}

TEST(JsonReader, DeeperNestingFailsWithoutRunningOutOfStack)
{
    // Nested(513) is well formed, so only its depth can make it fail. The other texts are never
    // closed; the longest would need 100000 nested arrays if the depth had no limit.
    for (const CString& text : {Nested(513), CString(L'[', 600), CString(L'{', 600), CString(L'[', 100000)})
    {
        CScanner scanner(text);
        EXPECT_FALSE(scanner.ReadJson());
        EXPECT_EQ(scanner.GetPos(), 0);
        EXPECT_EQ(scanner.GetErrorIndex(), 15);
        EXPECT_EQ(scanner.GetErrorKind(), 1);
    }
    CScanner brackets(CString(L'[', 600));
    brackets.ReadJson();
    // The brackets at positions 0 to 511 are accepted, so the error lies at 512, the place of the
    // 513th.
    EXPECT_EQ(brackets.GetErrorPos(), 512);
}

// After a deep failure the scanner reads as before.
TEST(JsonReader, TheDepthCountIsBackAfterAFailure)
{
    // The brackets fill positions 0 to 599 and the blank is at 600, so the valid text starts at
    // 601. It uses the full 512 levels, so even one level left over from the failure would make it
    // fail.
    CScanner scanner(CString(L'[', 600) + L" " + Nested(512));
    EXPECT_FALSE(scanner.ReadJson());
    scanner.SetPos(601);
    EXPECT_TRUE(scanner.ReadJson());
}
