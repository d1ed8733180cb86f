#include "ai/OllamaText.h"
#include "shell/ConfigJsonWriter.h"

#include <gtest/gtest.h>

namespace
{
struct FindCase
{
    const char* body;
    const char* key;
    std::string value;
};

TEST(JsonFindStringValue, ReadsTheFirstMemberByTheServersByteRules)
{
    const FindCase cases[] = {
        {R"({"response":"\u003cb\u003e"})", "response", "<b>"},
        {R"({"response":"a\"b\/c\\d"})", "response", "a\"b/c\\d"},
        {R"({"response":"\b\f\n\r\t"})", "response", "\b\f\n\r\t"},
        {R"({"response":"x\uZZZZy"})", "response", "xy"},
        {R"({"response":"x\u00fcy"})", "response", "x\xC3\xBCy"},
        {R"({"response":"x\u12)", "response", "x12"},
        {R"({"response":"x\)", "response", "x\\"},
        {R"({"response":"x\qy"})", "response", "xqy"},
        {R"({"response":"unclosed)", "response", "unclosed"},
        {R"({"other":"x"})", "response", ""},
        {R"({"response":"\ud83d\ude00"})", "response", "\xF0\x9F\x98\x80"},
        {R"({"response":"\ud83dx"})", "response", "\xEF\xBF\xBDx"},
        {R"({"response":"\ude00"})", "response", "\xEF\xBF\xBD"},
        {R"({"response" : "spaced"})", "response", "spaced"},
        {R"({"a":"response","b":"x"})", "response", "x"},
        {R"({"response":)", "response", ""},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(JsonFindStringValue(c.body, c.key), c.value) << c.body;
}

TEST(EscapeJsonString, EscapesControlsQuoteAndBackslashAndPassesUtf8)
{
    EXPECT_EQ(EscapeJsonString("a\"b\\c\b\f\n\r\t\x01\x1f\x7f\xC3\xBC/"),
              "a\\\"b\\\\c\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\xC3\xBC/");
}

TEST(Utf8Texts, ConvertBothWaysAndReadOldBytesAsWindows1252)
{
    EXPECT_EQ(WideToUtf8(L""), "");
    EXPECT_EQ(WideToUtf8(L"Grüße €"), "Gr\xC3\xBC\xC3\x9F"
                                      "e \xE2\x82\xAC");
    EXPECT_EQ(Utf8ToWide(""), L"");
    EXPECT_EQ(Utf8ToWide("Gr\xC3\xBC\xC3\x9F"
                         "e"),
              L"Grüße");
    EXPECT_EQ(Utf8ToWide("Gr\xFC\xDF"
                         "e \x80"),
              L"Grüße €");
}
} // namespace
