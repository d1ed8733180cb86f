/*
 * Checks the scanner's reading methods: what each hands out, what it returns and where it leaves
 * the position. Tables from ScannerCases.h cover the ordinary cases through ForEachCase, and most
 * text readers share one helper for it. The single tests pin what the tables leave implicit, such
 * as skipped comments, the set of blanks, the length limits, and positions before the start or
 * beyond the end. Output text, return value and position are separate results and do not always
 * move together.
 */
#include "ScannerTestSupport.h"
#include "foundation/system/scanner/ScannerCases.h"

#include <functional>
#include <vector>

namespace
{
// Runs one text reader over its table. The argument of a case is a count for GetNextChars and a
// delimiter for GetUntil; the other readers ignore it.
template <typename Read> void ExpectReadCases(std::span<const ScannerReadCase> cases, Read read)
{
    ForEachCase(cases,
                [&](CScanner& scanner, const ScannerReadCase& c)
                {
                    // Filled beforehand, so a reader that finds nothing must clear the text to
                    // pass a case that expects it empty.
                    CString text = L"stale";
                    const int result = read(scanner, c.argument, text);
                    EXPECT_EQ(text, c.expected);
                    EXPECT_EQ(result, c.result);
                    EXPECT_EQ(scanner.GetPos(), c.posAfter);
                });
}
} // namespace

TEST(ScannerReading, CountCharCases)
{
    ForEachCase(CountCharCases(),
                [](CScanner& scanner, const CountCharCase& c)
                {
                    EXPECT_EQ(scanner.CountChar(c.targetChar), c.count);
                    EXPECT_EQ(scanner.GetPos(), c.posAfter);
                });
}

TEST(ScannerReading, GetCharCases)
{
    ForEachCase(GetCharCases(),
                [](CScanner& scanner, const GetCharCase& c)
                {
                    // A visible start value shows whether GetChar wrote to the character at all.
                    wchar_t ch = L'?';
                    EXPECT_EQ(scanner.GetChar(ch), c.result);
                    EXPECT_EQ(ch, c.ch);
                    EXPECT_EQ(scanner.GetPos(), c.posAfter);
                });
}

TEST(ScannerReading, GetIntegerCases)
{
    ExpectReadCases(GetIntegerCases(), [](CScanner& s, int, CString& text) { return s.GetInteger(text); });
}

TEST(ScannerReading, GetNextCharsCases)
{
    ExpectReadCases(GetNextCharsCases(),
                    [](CScanner& s, int count, CString& text) { return s.GetNextChars(count, text); });
}

TEST(ScannerReading, GetUntilCases)
{
    // The shared case type carries the delimiter as an int, while GetUntil is given a char.
    ExpectReadCases(GetUntilCases(), [](CScanner& s, int delimiter, CString& text)
                    { return s.GetUntil(text, static_cast<char>(delimiter)); });
}

TEST(ScannerReading, GetUntilEofCases)
{
    ExpectReadCases(GetUntilEofCases(), [](CScanner& s, int, CString& text) { return s.GetUntilEof(text); });
}

TEST(ScannerReading, GetUntilNotBlankCases)
{
    ExpectReadCases(GetUntilNotBlankCases(),
                    [](CScanner& s, int, CString& text) { return s.GetUntilNotBlank(text); });
}

TEST(ScannerReading, GetWordCases)
{
    ExpectReadCases(GetWordCases(), [](CScanner& s, int, CString& text) { return s.GetWord(text); });
}

TEST(ScannerReading, GetLineCasesLeaveThePosition)
{
    ForEachCase(GetLineCases(),
                [](CScanner& scanner, const ScannerLineCase& c)
                {
                    EXPECT_EQ(scanner.GetLine(c.line), CString(c.expected));
                    // GetLine counts lines from the start of the text and must not disturb reading
                    // in progress.
                    EXPECT_EQ(scanner.GetPos(), c.start);
                });
}

TEST(ScannerReading, MoveToNextWordCases)
{
    ForEachCase(MoveToNextWordCases(),
                [](CScanner& scanner, const MoveToNextWordCase& c)
                {
                    EXPECT_EQ(scanner.MoveToNextWord(), c.result);
                    EXPECT_EQ(scanner.GetPos(), c.posAfter);
                });
}

// The character is handed out whole: a character above U+00FF keeps its high byte.
TEST(ScannerReading, GetCharHandsOutTheWholeCharacter)
{
    const struct
    {
        const wchar_t* text;
        wchar_t expected;
    } cases[] = {{L"ä", 0xE4}, {L"€", 0x20AC}, {L"  \n\tЖ", 0x0416}};
    for (const auto& c : cases)
    {
        CScanner scanner(c.text);
        wchar_t ch = 0;
        // The result is the position behind the character, which equals the length because each
        // text ends with it.
        EXPECT_EQ(scanner.GetChar(ch), scanner.GetLength());
        EXPECT_EQ(ch, c.expected);
    }
}

TEST(ScannerReading, GetCharAtTheEndStaysBehindTheSkip)
{
    CScanner scanner(L"a  /* x */  ");
    scanner.SetPos(1);
    wchar_t ch = L'?';
    // With no character left the result is the position before the call, 1, although blanks and
    // comment were skipped up to 12.
    EXPECT_EQ(scanner.GetChar(ch), 1);
    EXPECT_EQ(ch, 0);
    EXPECT_EQ(scanner.GetPos(), 12);
}

TEST(ScannerReading, CommentsAreSkippedOnlyBeforeAWord)
{
    const struct
    {
        const wchar_t* text;
        std::vector<const wchar_t*> words;
    } cases[] = {
        {L"a/b", {L"a", L"/", L"b"}},
        {L"/", {L"/"}},
        {L"/*/ still comment */x", {L"x"}},
        {L"a//x\nb", {L"a", L"b"}},
        {L"//", {}},
        {L"/**/", {}},
        {L"x /* a */ /* b */ // c\n y", {L"x", L"y"}},
        {L"*/ a", {L"*", L"/", L"a"}},
    };
    for (const auto& c : cases)
    {
        CScanner scanner(c.text);
        std::vector<CString> words;
        // An empty word marks the end of the text, so it ends the loop.
        for (CString word = scanner.NextWord(); !word.IsEmpty(); word = scanner.NextWord())
            words.push_back(word);
        EXPECT_EQ(words, std::vector<CString>(c.words.begin(), c.words.end())) << ToUTF8(c.text);
        EXPECT_TRUE(scanner.IsEof());
    }
}

TEST(ScannerReading, LineCommentLeavesTheLineFeedUnread)
{
    CScanner scanner(L"// note\nx");
    EXPECT_TRUE(scanner.SkipComment());
    // The comment covers 0 to 6, so 7 is the line feed itself. The second call fails there because
    // SkipComment does not skip blanks first.
    EXPECT_EQ(scanner.GetPos(), 7);
    scanner.SetPos(7);
    EXPECT_FALSE(scanner.SkipComment());
    EXPECT_EQ(scanner.GetPos(), 7);
}

TEST(ScannerReading, WordsAreLettersDigitsAndUnderscores)
{
    CScanner scanner(L"grüße_2 Ærø,élan");
    EXPECT_EQ(scanner.NextWord(), CString(L"grüße_2"));
    EXPECT_EQ(scanner.NextWord(), CString(L"Ærø"));
    // A character that is neither letter, digit nor underscore is a word by itself.
    EXPECT_EQ(scanner.NextWord(), CString(L","));
    scanner.SkipWord();
    EXPECT_TRUE(scanner.IsEof());
}

// The keyword index splits its keyword text at ";" with ";" as the only blank.
TEST(ScannerReading, BlankSetDecidesWhatSeparates)
{
    CScanner scanner(L"Rechnung;;Steuer 2024;");
    scanner.SetBlanks(L";");
    CString piece;
    EXPECT_EQ(scanner.GetUntilNotBlank(piece), 0);
    EXPECT_EQ(piece, CString(L"Rechnung"));
    // The result is where the piece begins: both semicolons at 8 and 9 are skipped, so it is 10.
    // The blank in "Steuer 2024" no longer separates.
    EXPECT_EQ(scanner.GetUntilNotBlank(piece), 10);
    EXPECT_EQ(piece, CString(L"Steuer 2024"));
    // No piece is left, and the result is 21, where the last piece ended, instead of the start of
    // a new one.
    EXPECT_EQ(scanner.GetUntilNotBlank(piece), 21);
    EXPECT_EQ(piece, CString());

    CScanner noBlanks(L" a");
    noBlanks.SetBlanks(CString());
    EXPECT_FALSE(noBlanks.IsBlank(L' '));
    // With an empty set nothing is skipped, so the blank itself is read as a word.
    EXPECT_EQ(noBlanks.NextWord(), CString(L" "));
}

// Characters given as one byte compare as signed numbers: bytes above 127 never match.
TEST(ScannerReading, ByteCharactersAbove127NeverMatch)
{
    CScanner scanner(L"\u00E4\u00E4;");
    // As a signed char 0xE4 is -28, while the character in the text is 228.
    EXPECT_EQ(scanner.CountChar(static_cast<char>(0xE4)), 0);
    CString text;
    scanner.GetUntil(text, static_cast<char>(0xE4));
    // The delimiter is never found, so GetUntil takes the whole text, semicolon included.
    EXPECT_EQ(text, CString(L"\u00E4\u00E4;"));
}

TEST(ScannerReading, GetUntilConsumesADelimiterRightBehindTheLimit)
{
    CScanner scanner(CString(L'A', 10000) + L";B");
    CString text;
    EXPECT_EQ(scanner.GetUntil(text, ';'), 0);
    EXPECT_EQ(text.GetLength(), 10000);
    // The text stops at 10000 characters, but the semicolon directly behind them is still
    // consumed, which gives 10001.
    EXPECT_EQ(scanner.GetPos(), 10001);
}

TEST(ScannerReading, GetLineSplitsALineLongerThanTheLimit)
{
    CScanner scanner(CString(L'A', 10003) + L"\r\nB");
    EXPECT_EQ(scanner.GetLine(1), CString(L'A', 10000));
    EXPECT_EQ(scanner.GetLine(2), CString(L"AAA"));
    EXPECT_EQ(scanner.GetLine(3), CString(L"B"));
    EXPECT_EQ(scanner.GetPos(), 0);
}

TEST(ScannerReading, GetUntilNotBlankGivesUpAfter100000Blanks)
{
    CScanner scanner(CString(L' ', 100000) + L"word");
    CString text = L"stale";
    EXPECT_EQ(scanner.GetUntilNotBlank(text), 0);
    EXPECT_EQ(text, CString());
    // The limit ends the skip right before "word", which stays unread, and the result above is the
    // position before the call.
    EXPECT_EQ(scanner.GetPos(), 100000);
}

TEST(ScannerReading, GetUntilEofTakesExactly100000Characters)
{
    CScanner scanner(L"x" + CString(L'A', 100000));
    scanner.SetPos(1);
    CString text;
    // The result is the end of what was taken, 1 + 100000, while the position stays at 1.
    EXPECT_EQ(scanner.GetUntilEof(text), 100001);
    EXPECT_EQ(text.GetLength(), 100000);
    EXPECT_EQ(scanner.GetPos(), 1);
}

TEST(ScannerReading, GetIntegerTakesNoSign)
{
    CScanner scanner(L"  -42");
    CString digits = L"stale";
    EXPECT_EQ(scanner.GetInteger(digits), 0);
    EXPECT_EQ(digits, CString());
    // The two blanks stay skipped although no digit followed; the result 0 is the position before
    // the call.
    EXPECT_EQ(scanner.GetPos(), 2);
}

TEST(ScannerReading, APositionBeyondTheEndIsTheEnd)
{
    CScanner scanner(L"abc");
    scanner.SetPos(100);
    CString text;
    // A position beyond the end is not pulled back to the length 3; these readers return it
    // unchanged with an empty text.
    EXPECT_EQ(scanner.GetWord(text), 100);
    EXPECT_EQ(text, CString());
    EXPECT_EQ(scanner.CountChar('a'), 0);
    EXPECT_EQ(scanner.GetNextChars(2, text), 100);
    EXPECT_EQ(text, CString());
    EXPECT_EQ(scanner.GetUntil(text, ';'), 100);
    EXPECT_EQ(scanner.GetUntilNotBlank(text), 100);
    EXPECT_EQ(scanner.GetPos(), 100);
    EXPECT_TRUE(scanner.IsEof());
}

TEST(ScannerReading, ReadingAtANegativePositionThrows)
{
    // Each entry wraps one read so that a single loop can check them all. GetLine, IsNext and
    // MoveToWord are absent because they do not throw at a negative position.
    const std::function<void(CScanner&)> reads[] = {
        [](CScanner& s) { s.MoveToNextWord(); },
        [](CScanner& s) { s.SkipComment(); },
        [](CScanner& s) { s.CountChar('a'); },
        [](CScanner& s)
        {
            wchar_t ch;
            s.GetChar(ch);
        },
        [](CScanner& s)
        {
            CString t;
            s.GetInteger(t);
        },
        [](CScanner& s)
        {
            CString t;
            s.GetNextChars(2, t);
        },
        [](CScanner& s)
        {
            CString t;
            s.GetUntil(t, ';');
        },
        [](CScanner& s)
        {
            CString t;
            s.GetUntilEof(t);
        },
        [](CScanner& s)
        {
            CString t;
            s.GetUntilNotBlank(t);
        },
        [](CScanner& s)
        {
            CString t;
            s.GetWord(t);
        },
        [](CScanner& s) { s.NextWord(); },
        [](CScanner& s) { s.LookWord(L"a"); },
        [](CScanner& s) { s.LookNextChars(L"a"); },
        [](CScanner& s) { s.IsNextWord(L"a"); },
    };
    int index = 0;
    for (const auto& read : reads)
    {
        // A new scanner for each read keeps one throwing call from affecting the next.
        CScanner scanner(L"abc def");
        scanner.SetPos(-1);
        // The number counts from 0 in the order of the list and names the read that failed.
        EXPECT_TRUE(ThrowsInvalidArgument([&] { read(scanner); })) << "read " << index;
        ++index;
    }
}

TEST(ScannerReading, GetLineWorksFromANegativePosition)
{
    CScanner scanner(L"one\ntwo");
    // The position plays no part in finding a line, so even -3 is accepted and left as it is.
    scanner.SetPos(-3);
    EXPECT_EQ(scanner.GetLine(2), CString(L"two"));
    EXPECT_EQ(scanner.GetPos(), -3);
}
