/*
 * Tests the reading and writing of the configuration's JSON text and the hexadecimal form of
 * bytes. The reader works on a cursor over the text: it fills a value, leaves the cursor behind
 * what it read, or fails with the cursor on the first byte it refuses. Most reader tests go
 * through the Parse helper below and look at the value; two use the cursor directly to check where
 * reading stops. The writer tests call its functions with tables of input and expected output.
 */
#include "shell/ConfigJsonReader.h"
#include "shell/ConfigJsonWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
// Text behind the first value is not looked at, so a refused example has to be wrong within the
// value itself. The cursor points into the text, which must outlive it.
bool Parse(const std::string& text, ConfigJsonValue& value)
{
    ConfigJsonCursor cursor(text);
    return ParseJsonValue(cursor, value);
}

// The text of the one string the JSON text holds, or "<fehler>".
std::string StringOf(const std::string& json)
{
    ConfigJsonValue value;
    if (!Parse(json, value) || value.kind != ConfigJsonKind::String)
        return "<fehler>";
    return value.text;
}
} // namespace

TEST(ConfigJsonReader, StringEscapes)
{
    const struct
    {
        const char* json;
        std::string text;
    } cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00fc\u00FC")", "\xC3\xBC\xC3\xBC"},
        {R"("\u20ac")", "\xE2\x82\xAC"},
        {R"("\u0000x")", std::string("\0x", 2)},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        // Raw bytes, DEL and invalid UTF-8 included, stay as they are.
        {"\"\x7f\xF6\"", "\x7f\xF6"},
        {R"("\q")", "<fehler>"},
        {R"("\u00g0")", "<fehler>"},
        {R"("\u00f")", "<fehler>"},
        {R"("\ud83d")", "<fehler>"},
        {R"("\ud83dx")", "<fehler>"},
        {R"("\ud83d\u0041")", "<fehler>"},
        {R"("\ude00")", "<fehler>"},
        {R"("offen)", "<fehler>"},
        {R"("offen\)", "<fehler>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringOf(c.json), c.text) << c.json;
}

TEST(ConfigJsonReader, KeywordsNumbersAndContainers)
{
    ConfigJsonValue value;
    ASSERT_TRUE(Parse(" \t\r\n{\"a\": [true, false, null, -2.5e1], \"a\": {}, \"b\":[ ]}", value));
    ASSERT_EQ(value.kind, ConfigJsonKind::Object);
    // The name "a" occurs twice and both members are kept in their order, hence 3 and not 2.
    ASSERT_EQ(value.members.size(), 3u);
    EXPECT_EQ(value.members[0].name, "a");
    EXPECT_EQ(value.members[1].name, "a");
    // For a repeated name FindMember() gives the first one, here the array and not the empty
    // object.
    const ConfigJsonValue& items = *value.FindMember("a");
    ASSERT_EQ(items.kind, ConfigJsonKind::Array);
    ASSERT_EQ(items.items.size(), 4u);
    EXPECT_TRUE(items.items[0].boolean);
    EXPECT_EQ(items.items[1].kind, ConfigJsonKind::Boolean);
    EXPECT_FALSE(items.items[1].boolean);
    EXPECT_EQ(items.items[2].kind, ConfigJsonKind::Null);
    EXPECT_EQ(items.items[3].number, -25.0);
    EXPECT_TRUE(value.members[2].value.items.empty());

    // Covers missing or surplus commas, names without quotes and cut-off keywords. The form feed
    // is refused because JSON counts just space, tab, line feed and carriage return as white
    // space.
    for (const char* bad : {"", "x", "tru", "nul", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":}", "{a:1}",
                            "{\"a\":1,}", "\f{}", "-", "+1", ".5"})
        EXPECT_FALSE(Parse(bad, value)) << bad;
}

// Each text reads as JSON up to the end of "valid" and is refused on the first byte of
// "refused": control characters in strings and the number forms the C library reads
// but JSON does not.
TEST(ConfigJsonReader, RefusesTextThatIsNotJsonWhereItStops)
{
    const struct
    {
        const char* name;
        // Strings with a length, since the first case refuses a raw zero byte and needs it inside
        // the text.
        std::string valid;
        std::string refused;
    } cases[] = {
        {"raw zero byte", "{\"a\": \"x", std::string("\0\"}", 3)},
        {"raw tab", "{\"a\": \"x", "\ty\"}"},
        {"raw unit separator", "{\"a\": \"", "\x1f\"}"},
        {"raw line feed in a name", "{\"a", "\nb\": 1}"},
        {"hexadecimal", "{\"a\": 0", "x1F}"},
        {"leading zero", "{\"a\": 0", "1}"},
        {"negative leading zero", "[-0", "7]"},
        {"no digit after the point", "{\"a\": 1.", "}"},
        {"no digit before the point", "{\"a\": ", ".5}"},
        {"minus alone", "{\"a\": -", "}"},
        {"no exponent digit", "{\"a\": 1e", "}"},
        {"no exponent digit after its sign", "{\"a\": 2E+", "}"},
        {"plus sign", "{\"a\": ", "+1}"},
        {"infinity", "{\"a\": ", "inf}"},
        {"negative infinity", "{\"a\": -", "Infinity}"},
        {"NaN", "{\"a\": ", "NaN}"},
        {"negative nan", "[-", "nan]"},
    };
    for (const auto& c : cases)
    {
        const std::string text = c.valid + c.refused;
        ConfigJsonCursor cursor(text);
        ConfigJsonValue value;
        EXPECT_FALSE(ParseJsonValue(cursor, value)) << c.name;
        // The distance from the start must equal the length of the valid part. For the leading
        // zero that part has 7 bytes: the 0 is read as a complete number, and the cursor stops on
        // the 1, where a comma or brace should stand.
        EXPECT_EQ(cursor.pos - text.c_str(), static_cast<std::ptrdiff_t>(c.valid.size())) << c.name;
    }

    const struct
    {
        const char* json;
        double number;
    } numbers[] = {{"0", 0.0},
                   {"-0", -0.0},
                   {"10", 10.0},
                   {"0.5", 0.5},
                   {"-1.25e-2", -0.0125},
                   {"1E+2", 100.0},
                   {"4294967295", 4294967295.0}};
    for (const auto& n : numbers)
    {
        ConfigJsonValue value;
        ASSERT_TRUE(Parse(n.json, value)) << n.json;
        EXPECT_EQ(value.kind, ConfigJsonKind::Number) << n.json;
        EXPECT_EQ(value.number, n.number) << n.json;
    }
}

// Keywords are compared over their own length; what follows is left for the caller.
TEST(ConfigJsonReader, KeywordsEndWhereTheirLettersEnd)
{
    const std::string text = "truex";
    ConfigJsonCursor cursor(text);
    ConfigJsonValue value;
    ASSERT_TRUE(ParseJsonValue(cursor, value));
    EXPECT_EQ(std::string(cursor.pos), "x");
}

TEST(ConfigJsonReader, NumbersIgnoreTheProcessLocale)
{
    // Copied at once, because a later setlocale() call may overwrite the text behind the returned
    // pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    ConfigJsonValue value;
    // The German locale uses a decimal comma. A reader that followed it would stop 1.5 at the
    // point and take "2,5" for one number; the right result is three items: 1.5, 2 and 5.
    const bool parsed = Parse("[1.5, 2,5]", value);
    // Restored before the first ASSERT, which could leave the test with the German locale still
    // set for the others.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(parsed);
    ASSERT_EQ(value.items.size(), 3u);
    EXPECT_EQ(value.items[0].number, 1.5);
    EXPECT_EQ(value.items[1].number, 2.0);
}

TEST(ConfigJsonReader, NestingEndsAt256Levels)
{
    // Arrays and objects are tested apart, as both must count towards the limit: 256 levels pass
    // and 257 fail.
    const auto arrays = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    const auto objects = [](int levels)
    {
        // Two levels give {"a":{"a":1}}; the innermost 1 is a plain value and adds no level.
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "{\"a\":";
        return text + "1" + std::string(levels, '}');
    };
    ConfigJsonValue value;
    EXPECT_TRUE(Parse(arrays(256), value));
    EXPECT_FALSE(Parse(arrays(257), value));
    EXPECT_TRUE(Parse(objects(256), value));
    EXPECT_FALSE(Parse(objects(257), value));
    // Without the limit this would exhaust the stack.
    EXPECT_FALSE(Parse(std::string(1000000, '['), value));
}

TEST(ConfigJsonWriter, QuoteJsonString)
{
    const struct
    {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"\b\t\n\f\r\"\\", R"("\b\t\n\f\r\"\\")"},
        {"\x1b", R"("\u001b")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"a/b \x7f", "\"a/b \x7f\""},
        {"Gr\xC3\xB6\xC3\x9F"
         "e \xF0\x9F\x98\x80",
         "\"Gr\xC3\xB6\xC3\x9F"
         "e \xF0\x9F\x98\x80\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteJsonString(c.text), c.json);
}

TEST(ConfigJsonWriter, HexForms)
{
    EXPECT_EQ(BytesToHex({}), "");
    EXPECT_EQ(BytesToHex({0x00, 0x0A, 0xAB, 0xFF}), "000AABFF");

    // Digits of either case are read, though BytesToHex() writes upper case. An odd length, a
    // letter beyond F, a space and a sign are refused.
    const struct
    {
        const char* hex;
        bool valid;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"", true, {}},
        {"0A0b", true, {0x0A, 0x0B}},
        {"ffFF00", true, {0xFF, 0xFF, 0x00}},
        {"ABC", false, {}},
        {"0G", false, {}},
        {"0 ", false, {}},
        {"-1", false, {}},
    };
    for (const auto& c : cases)
    {
        // Filled beforehand, so that the empty text shows that the old content is replaced and not
        // added to.
        std::vector<BYTE> bytes{0x99};
        EXPECT_EQ(HexToBytes(c.hex, bytes), c.valid) << c.hex;
        // After a refusal just the return value is checked; what the vector then holds is left
        // open.
        if (c.valid)
        {
            EXPECT_EQ(bytes, c.bytes) << c.hex;
        }
    }
}
