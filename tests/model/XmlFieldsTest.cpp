/*
 * Checks that record fields survive the way into XML and back, and what readers make of odd input.
 * Writers leave out a value equal to its default, so a reader must be given the same default to
 * restore it. Flags, numbers and dates are written as attributes but are also read from a child
 * element, while texts use a child element alone. Dates follow the locale, which is why tests that
 * write them fix it first.
 */
#include "../foundation/system/dates/DatePrinter.h"
#include "XmlTestDocument.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "model/XmlFields.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the same date value under every status, so a comparison of two such dates can differ by
// status alone.
COleDateTime WithStatus(COleDateTime::DateTimeStatus status)
{
    COleDateTime date(2020, 5, 6, 0, 0, 0);
    date.SetStatus(status);
    return date;
}

// Takes a plain function pointer, so the lambdas in the table must not capture anything.
std::string Written(void (*write)(TiXmlElement&))
{
    TiXmlElement element("E");
    write(element);
    return PrintedXml(element);
}
} // namespace

TEST(XmlWriters, WriteFieldsThatDifferFromTheirDefaultsOnly)
{
    // Makes the expected 31.01.2024 independent of the machine's settings.
    ScopedLocaleOverride german(L"de-DE");
    struct WriterCase
    {
        void (*write)(TiXmlElement&);
        const char* expected;
    };
    // The flag 7 is written although its default 1 is also true, because the raw values are
    // compared. Texts are escaped twice: ü becomes &#252; through the field writer, and the XML
    // library then turns the ampersand into &amp;. A date loses its time of day, and one that is
    // invalid or null is not written.
    const WriterCase cases[] = {
        {[](TiXmlElement& e) { XmlWriteBool(&e, L"F", 1, 0); }, "<E F=\"Y\" />"},
        {[](TiXmlElement& e) { XmlWriteBool(&e, L"F", 7, 1); }, "<E F=\"Y\" />"},
        {[](TiXmlElement& e) { XmlWriteBool(&e, L"F", 0, 1); }, "<E F=\"N\" />"},
        {[](TiXmlElement& e) { XmlWriteBool(&e, L"F", 1, 1); }, "<E />"},
        {[](TiXmlElement& e) { XmlWriteInt(&e, L"I", -1, 0); }, "<E I=\"-1\" />"},
        {[](TiXmlElement& e) { XmlWriteInt(&e, L"I", 5, 5); }, "<E />"},
        {[](TiXmlElement& e) { XmlWriteDate(&e, L"D", COleDateTime(2024, 1, 31, 14, 30, 0)); },
         "<E D=\"31.01.2024\" />"},
        {[](TiXmlElement& e) { XmlWriteDate(&e, L"D", WithStatus(COleDateTime::invalid)); }, "<E />"},
        {[](TiXmlElement& e) { XmlWriteDate(&e, L"D", WithStatus(COleDateTime::null)); }, "<E />"},
        {[](TiXmlElement& e) { XmlWriteText(&e, L"T", L"Müller & <Co>", L""); },
         "<E><T>M&amp;#252;ller &amp;#38; &amp;#60;Co&amp;#62;</T></E>"},
        {[](TiXmlElement& e) { XmlWriteText(&e, L"T", L"x", L"x"); }, "<E />"},
        {[](TiXmlElement& e) { XmlWriteText(&e, L"T", L"X", L"x"); }, "<E><T>X</T></E>"},
        // Names and characters that the escaping leaves alone are UTF-8, so characters
        // beyond Windows-1252 survive.
        {[](TiXmlElement& e) { XmlWriteText(&e, L"Ž", L"€ Ω", L""); }, "<E><Ž>&amp;euro; Ω</Ž></E>"},
    };
    for (const WriterCase& c : cases)
        EXPECT_EQ(Written(c.write), c.expected);
}

// Has no expectations because it passes if the calls return without touching the null element.
TEST(XmlWriters, WriteNothingIntoANullElement)
{
    XmlWriteBool(nullptr, L"F", 1, 0);
    XmlWriteInt(nullptr, L"I", 1, 0);
    XmlWriteDate(nullptr, L"D", COleDateTime(2024, 1, 31, 0, 0, 0));
    XmlWriteText(nullptr, L"T", L"x", L"");
}

// The characters 1, Y, J and y mean true, but a lower-case j does not. An empty attribute counts
// as missing, so the child element is tried next and then the default. An empty child element is
// different: it gives 0 even when the default is 1.
TEST(XmlReaders, FlagsCountByTheirFirstCharacter)
{
    struct FlagCase
    {
        const char* xml;
        int defaultValue;
        int expected;
    };
    const FlagCase cases[] = {
        {"<E F=\"1\"/>", 0, 1},
        {"<E F=\"Y\"/>", 0, 1},
        {"<E F=\"J\"/>", 0, 1},
        {"<E F=\"y\"/>", 0, 1},
        {"<E F=\"Ja\"/>", 0, 1},
        {"<E F=\"N\"/>", 1, 0},
        {"<E F=\"n\"/>", 1, 0},
        {"<E F=\"0\"/>", 1, 0},
        {"<E F=\"j\"/>", 1, 0},
        {"<E><F>Y</F></E>", 0, 1},
        {"<E><F></F></E>", 1, 0},
        {"<E F=\"\"><F>J</F></E>", 0, 1},
        // The attribute comes before the child element.
        {"<E F=\"Y\"><F>N</F></E>", 0, 1},
        {"<E/>", 1, 1},
        {"<E/>", 0, 0},
        {"<E F=\"\"/>", 1, 1},
    };
    for (const FlagCase& c : cases)
    {
        CParsedXml xml(c.xml);
        // A value that no case expects, so a reader that leaves the result untouched fails.
        int result = -5;
        XmlReadBool(xml.Root(), L"F", result, c.defaultValue);
        EXPECT_EQ(result, c.expected) << c.xml;
    }
}

// The default 99 applies only when the field is missing. Text without leading digits and an empty
// child element both give 0, and the attribute wins over the child element, 3 over 4.
TEST(XmlReaders, IntegersReadTheirLeadingDigits)
{
    struct IntCase
    {
        const char* xml;
        int expected;
    };
    const IntCase cases[] = {
        {"<E I=\"-1\"/>", -1},    {"<E I=\"12abc\"/>", 12},
        {"<E I=\" +7\"/>", 7},    {"<E I=\"abc\"/>", 0},
        {"<E><I>42</I></E>", 42}, {"<E I=\"3\"><I>4</I></E>", 3},
        {"<E><I></I></E>", 0},    {"<E/>", 99},
    };
    for (const IntCase& c : cases)
    {
        CParsedXml xml(c.xml);
        int result = -5;
        XmlReadInt(xml.Root(), L"I", result, 99);
        EXPECT_EQ(result, c.expected) << c.xml;
    }
}

// An attribute of the same name is ignored, and an empty element gives an empty text instead of
// the default. Reading undoes both escapings: the parser turns &amp;#252; into &#252;, and the
// field reader turns that into ü.
TEST(XmlReaders, TextsComeFromTheChildElementOnlyAndAreUnescaped)
{
    struct TextCase
    {
        const char* xml;
        const wchar_t* expected;
    };
    const TextCase cases[] = {
        {"<E><T>M&amp;#252;ller &amp;#38; &amp;#60;Co&amp;#62;</T></E>", L"Müller & <Co>"},
        {"<E T=\"attribute\"/>", L"default"},
        {"<E/>", L"default"},
        {"<E><T/></E>", L""},
        {"<E><T>€ Ω</T></E>", L"€ Ω"},
        // Older producers wrote the ANSI code page: bytes that are no UTF-8 read as Windows-1252.
        {"<E><T>M\xFC\x80</T></E>", L"Mü€"},
    };
    for (const TextCase& c : cases)
    {
        CParsedXml xml(c.xml);
        CString result = L"unset";
        XmlReadString(xml.Root(), L"T", result, L"default");
        EXPECT_EQ(result, CString(c.expected)) << c.xml;
    }
}

// The library trims the blanks at the ends of an element's text when it parses; the
// escaped form marks them, also the blanks that control characters become.
TEST(XmlFields, TextsKeepTheirEdgesThroughTheRecordXml)
{
    // The second text is split into two literals because a hex escape takes in all hex digits that
    // follow, so an a directly after \x01 would become part of the character.
    const wchar_t* const texts[] = {L"a\x01",
                                    L"\x01"
                                    L"a",
                                    L"\ta\t", L" a ", L"a\r\n"};
    // Matches texts by index, so both arrays must stay equally long. Tabs and the control
    // character come back as blanks, while the line break is kept.
    const wchar_t* const readBack[] = {L"a ", L" a", L" a ", L" a ", L"a\r\n"};
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        TiXmlElement element("E");
        XmlWriteText(&element, L"T", texts[i], L"");
        // Printing and parsing again is needed because the trimming happens in the parser and
        // would not show on the element in memory.
        CParsedXml xml(PrintedXml(element));
        CString result;
        XmlReadString(xml.Root(), L"T", result, L"default");
        EXPECT_EQ(result, CString(readBack[i])) << ToUTF8(texts[i]);
    }
}

TEST(XmlReaders, DatesReadBackAtMidnightAndUnparsableOnesAreInvalid)
{
    ScopedLocaleOverride german(L"de-DE");
    TiXmlElement element("E");
    // Written with 14:30 but without the time in the attribute, so it reads back as midnight.
    XmlWriteDate(&element, L"D", COleDateTime(2024, 1, 31, 14, 30, 0));
    const COleDateTime defaultDate(2000, 1, 1, 0, 0, 0);

    COleDateTime result;
    XmlReadDate(&element, L"D", result, defaultDate);
    EXPECT_EQ(result, COleDateTime(2024, 1, 31, 0, 0, 0));

    CParsedXml unparsable("<E D=\"kein Datum\"/>");
    XmlReadDate(unparsable.Root(), L"D", result, defaultDate);
    // Text that is present but is no date gives the status invalid. The default is kept for a
    // missing field.
    EXPECT_EQ(result.GetStatus(), COleDateTime::invalid);

    CParsedXml inElement("<E><D>2023-02-03</D></E>");
    XmlReadDate(inElement.Root(), L"D", result, defaultDate);
    EXPECT_EQ(result, COleDateTime(2023, 2, 3, 0, 0, 0));

    CParsedXml missing("<E/>");
    XmlReadDate(missing.Root(), L"D", result, defaultDate);
    EXPECT_EQ(result, defaultDate);

    CParsedXml withTime("<E D=\"31.01.2024 14:30:00\"/>");
    // This reader keeps the time of day, unlike XmlReadDate.
    XmlReadDateTime(withTime.Root(), L"D", result, defaultDate);
    EXPECT_EQ(result, COleDateTime(2024, 1, 31, 14, 30, 0));
    XmlReadDateTime(missing.Root(), L"D", result, defaultDate);
    EXPECT_EQ(result, defaultDate);
}

TEST(XmlReaders, GiveTheDefaultForANullElement)
{
    // The start values differ from the defaults, so the test sees that the readers assign them
    // even without an element.
    int flag = -1, number = -1;
    CString text;
    COleDateTime date;
    const COleDateTime defaultDate(2000, 1, 1, 0, 0, 0);
    XmlReadBool(nullptr, L"F", flag, 1);
    XmlReadInt(nullptr, L"I", number, 4);
    XmlReadString(nullptr, L"T", text, L"d");
    XmlReadDate(nullptr, L"D", date, defaultDate);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(text, CString(L"d"));
    EXPECT_EQ(date, defaultDate);
}

TEST(DateValuesDiffer, ComparesStatusesThenHalfASecond)
{
    const COleDateTime a(2024, 1, 31, 14, 30, 0);
    // COleDateTime counts in days, so a second is 1/86400.
    const double second = 1.0 / 86400.0;
    struct DiffCase
    {
        COleDateTime a;
        COleDateTime b;
        BOOL expected;
    };
    // A shift of 0.4 seconds either way counts as equal and one of 0.6 as different. Two null
    // dates are equal, but two invalid ones differ from each other, so equal statuses alone do not
    // settle the answer.
    const DiffCase cases[] = {
        {a, COleDateTime(a.m_dt + 0.4 * second), FALSE},
        {a, COleDateTime(a.m_dt - 0.4 * second), FALSE},
        {a, COleDateTime(a.m_dt + 0.6 * second), TRUE},
        {a, COleDateTime(a.m_dt - 0.6 * second), TRUE},
        {WithStatus(COleDateTime::invalid), WithStatus(COleDateTime::invalid), TRUE},
        {WithStatus(COleDateTime::null), WithStatus(COleDateTime::null), FALSE},
        {a, WithStatus(COleDateTime::null), TRUE},
        {WithStatus(COleDateTime::invalid), WithStatus(COleDateTime::null), TRUE},
    };
    for (const DiffCase& c : cases)
        EXPECT_EQ(DateValuesDiffer(c.a, c.b), c.expected)
            << testing::PrintToString(c.a) << " / " << testing::PrintToString(c.b);
}
