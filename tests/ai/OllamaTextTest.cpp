/*
 * Tests the text functions of the client without any server: reading a JSON reply, escaping a
 * string for JSON, and converting between UTF-8 and wide text. A reply passes through two steps,
 * ParseJsonReply for the whole text and then JsonStringMember for one member, and the cases keep
 * the results of the two apart.
 */
#include "ai/OllamaText.h"
#include "shell/ConfigJsonWriter.h"

#include <gtest/gtest.h>

namespace
{
struct ReplyCase
{
    const char* body;
    bool whole;
    // Compared only when whole is true; for a refused body it stays empty and unused.
    std::string response;
};

// A reply is read only as one whole JSON text; everything short of that is refused, so a
// text the server cut off never becomes an answer.
TEST(ParseJsonReply, TakesOnlyAWholeTextAndItsResponseString)
{
    // A whole text without a usable response string is still accepted and gives an empty string,
    // as with the number 17 or an array. Of two equal names the first wins, and a nested response
    // is not taken for the outer one.
    const ReplyCase cases[] = {
        {R"({"response":"\u003cb\u003e"})", true, "<b>"},
        {R"({"response":"a\"b\/c\\d"})", true, "a\"b/c\\d"},
        {R"({"response":"\b\f\n\r\t"})", true, "\b\f\n\r\t"},
        {R"({"response":"x\u00fcy"})", true, "x\xC3\xBCy"},
        {R"({"response":"\ud83d\ude00"})", true, "\xF0\x9F\x98\x80"},
        {" {\"response\" : \"spaced\"}\r\n", true, "spaced"},
        {R"({"model":"m","created_at":"2024-01-01T00:00:00Z","response":"Antwort","done":true,"context":[1,2]})",
         true, "Antwort"},
        {R"({"response":"erste","response":"zweite"})", true, "erste"},
        {R"({"inner":{"response":"innen"},"response":"aussen"})", true, "aussen"},
        {R"({"a":"response","b":"x"})", true, ""},
        {R"({"other":"x"})", true, ""},
        {R"({"response":17})", true, ""},
        {R"(["response"])", true, ""},
        {R"({"response":"Zusammenfassung: abgeschn)", false, ""},
        {R"({"response":"ganz")", false, ""},
        {R"({"response":"x\u12)", false, ""},
        {R"({"response":"x\)", false, ""},
        {R"({"response":)", false, ""},
        {R"({"response":"x"}})", false, ""},
        {R"({"response":"x"} {"response":"y"})", false, ""},
        {R"({"response":"x\uZZZZy"})", false, ""},
        {R"({"response":"x\qy"})", false, ""},
        {R"({"response":"\ud83dx"})", false, ""},
        {"{\"response\":\"a\nb\"}", false, ""},
        {"", false, ""},
        {"oops", false, ""},
    };
    for (const ReplyCase& c : cases)
    {
        ConfigJsonValue root;
        EXPECT_EQ(ParseJsonReply(c.body, root), c.whole) << c.body;
        if (c.whole)
        {
            EXPECT_EQ(JsonStringMember(root, "response"), c.response) << c.body;
        }
    }
}

TEST(EscapeJsonString, EscapesControlsQuoteAndBackslashAndPassesUtf8)
{
    // Controls without a short form become four hex digits, up to 0x1F; 0x7F and the slash pass
    // unchanged.
    EXPECT_EQ(EscapeJsonString("a\"b\\c\b\f\n\r\t\x01\x1f\x7f\xC3\xBC/"),
              "a\\\"b\\\\c\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\xC3\xBC/");
}

TEST(Utf8Texts, ConvertBothWaysAndReadOldBytesAsWindows1252)
{
    EXPECT_EQ(WideToUtf8(L""), "");
    // The literal is split because the letter e would otherwise be read as a further digit of the
    // hex escape.
    EXPECT_EQ(WideToUtf8(L"Grüße €"), "Gr\xC3\xBC\xC3\x9F"
                                      "e \xE2\x82\xAC");
    EXPECT_EQ(Utf8ToWide(""), L"");
    EXPECT_EQ(Utf8ToWide("Gr\xC3\xBC\xC3\x9F"
                         "e"),
              L"Grüße");
    // FC and DF do not form valid UTF-8 here, so the bytes are read as Windows-1252, where 0x80 is
    // the euro sign.
    EXPECT_EQ(Utf8ToWide("Gr\xFC\xDF"
                         "e \x80"),
              L"Grüße €");
}
} // namespace
