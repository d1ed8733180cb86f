// A megabyte of random text must not crash or hang the reader and the scanner's
// reads, and no read may leave the position outside the text.

#include "ScannerTestSupport.h"
#include "foundation/text/json/JsonValue.h"

#include <random>
#include <string>

namespace
{
constexpr size_t kTextBytes = 1 << 20;

// Random bytes taken as text: bytes that are no UTF-8 become Latin-1 characters.
CString RandomBytesText(unsigned seed)
{
    // A fixed seed brings the same text back on the next run, so a failure can be repeated.
    std::mt19937 random(seed);
    // The distribution draws int because the standard does not define it for char types.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(kTextBytes, '\0');
    for (char& b : bytes)
        b = static_cast<char>(byte(random));
    return FromUTF8(bytes);
}

// Random characters of JSON and comments, so that the reader goes deep and far.
CString RandomJsonLikeText(unsigned seed)
{
    // A character listed twice is drawn twice as often, which favours quotes and comment marks.
    static const wchar_t alphabet[] = L"{}[],:\"\"0123456789.-+ \n\ttruefalsnul/*/*";
    std::mt19937 random(seed);
    // The upper bound is inclusive and the array ends with a null, so the last usable index is its
    // size minus 2.
    std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 2);
    CString text;
    // Reserves the room once instead of growing the string again and again over a million appends.
    text.Preallocate(static_cast<int>(kTextBytes));
    for (size_t i = 0; i < kTextBytes; ++i)
        text.AppendChar(alphabet[pick(random)]);
    return text;
}

// Holds after every read: the position never goes back behind where the read began, and an error
// position is -1 for none or lies within the text.
void ExpectWithinText(const CScanner& scanner, int before)
{
    ASSERT_GE(scanner.GetPos(), before);
    ASSERT_LE(scanner.GetPos(), scanner.GetLength());
    ASSERT_GE(scanner.GetErrorPos(), -1);
    ASSERT_LE(scanner.GetErrorPos(), scanner.GetLength());
}

// Tries to read a JSON value from wherever the scanner stands until the text is used up. After a
// value it goes on behind it, after a miss one character further.
void ReadJsonEverywhere(const CString& text)
{
    CScanner scanner(text);
    int values = 0;
    while (!scanner.IsEof())
    {
        const int before = scanner.GetPos();
        const auto json = scanner.ReadJson();
        ExpectWithinText(scanner, before);
        if (json)
        {
            ++values;
            // A value that consumed nothing would otherwise keep the loop at the same place for
            // ever.
            if (scanner.GetPos() == before)
                scanner.SetPos(before + 1);
        }
        else
        {
            // A failed read has to give back everything it consumed.
            ASSERT_EQ(scanner.GetPos(), before);
            scanner.SetPos(before + 1);
        }
    }
    // Shows that the text also led to successful reads and not to misses alone.
    EXPECT_GT(values, 0);
}

void ReadWithEveryReader(const CString& text)
{
    CScanner scanner(text);
    std::mt19937 random(7);
    // 13 has no case label and reaches ReadNumber through default; a new case needs a higher bound
    // here.
    std::uniform_int_distribution<int> pick(0, 13);
    CString out;
    wchar_t ch = 0;
    while (!scanner.IsEof())
    {
        const int before = scanner.GetPos();
        switch (pick(random))
        {
        case 0:
            scanner.GetWord(out);
            break;
        case 1:
            scanner.GetChar(ch);
            break;
        case 2:
            scanner.GetInteger(out);
            break;
        case 3:
            scanner.GetUntil(out, ';');
            break;
        case 4:
            scanner.GetNextChars(17, out);
            break;
        case 5:
            scanner.GetUntilNotBlank(out);
            break;
        case 6:
            scanner.LookWord(L"\"");
            break;
        case 7:
            scanner.IsNextWord(L"true");
            break;
        case 8:
            scanner.LookNextChars(L"ab");
            break;
        case 9:
            scanner.IsNext(L"ÄÖ");
            break;
        case 10:
            scanner.CountChar('[');
            break;
        case 11:
            scanner.GetLine(3);
            break;
        case 12:
            scanner.GetUntilEof(out);
            break;
        default:
            scanner.ReadNumber();
            break;
        }
        ExpectWithinText(scanner, before);
        // Some reads, such as GetLine and GetUntilEof, leave the position alone, so the loop has
        // to step on by itself.
        if (scanner.GetPos() == before)
            scanner.SetPos(before + 1);
    }
    scanner.SetPos(0);
    // A literal with blanks cannot equal a single word, so the search runs through the whole text
    // and must then return to 0.
    EXPECT_FALSE(scanner.MoveToWord(L"no such word here"));
    EXPECT_EQ(scanner.GetPos(), 0);
}
} // namespace

TEST(ScannerRandomText, ReadJsonOnRandomBytes)
{
    ReadJsonEverywhere(RandomBytesText(1));
}

TEST(ScannerRandomText, ReadJsonOnRandomJsonCharacters)
{
    ReadJsonEverywhere(RandomJsonLikeText(2));
}

TEST(ScannerRandomText, EveryReaderOnRandomBytes)
{
    ReadWithEveryReader(RandomBytesText(3));
}

TEST(ScannerRandomText, EveryReaderOnRandomJsonCharacters)
{
    ReadWithEveryReader(RandomJsonLikeText(4));
}
