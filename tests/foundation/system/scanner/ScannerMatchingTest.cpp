/*
 * Checks the scanner's matchers, which compare a literal with the text at or behind the position
 * and move on when it fits. Tables from ScannerCases.h run through one helper that looks at both
 * the answer and the position afterwards. The single tests pin where the matchers differ: which
 * letters fold, whether a miss undoes the skipping of blanks and comments, and what empty,
 * overlong or out-of-range input gives.
 */
#include "ScannerTestSupport.h"
#include "foundation/system/scanner/ScannerCases.h"

namespace
{
// Runs one matcher over its table. The matcher comes in as a callable, so the five table tests
// share the same two checks.
template <typename Match> void ExpectMatchCases(std::span<const LiteralMatchCase> cases, Match match)
{
    ForEachCase(cases,
                [&](CScanner& scanner, const LiteralMatchCase& c)
                {
                    EXPECT_EQ(match(scanner, CString(c.literal)), c.expected);
                    // Must follow the call above, since the position is the matcher's second
                    // result.
                    EXPECT_EQ(scanner.GetPos(), c.posAfter);
                });
}
} // namespace

TEST(ScannerMatching, IsNextCases)
{
    ExpectMatchCases(IsNextCases(), [](CScanner& s, const CString& literal) { return s.IsNext(literal); });
}

TEST(ScannerMatching, LookNextCharsCases)
{
    ExpectMatchCases(LookNextCharsCases(),
                     [](CScanner& s, const CString& literal) { return s.LookNextChars(literal); });
}

TEST(ScannerMatching, LookWordCases)
{
    ExpectMatchCases(LookWordCases(),
                     [](CScanner& s, const CString& literal) { return s.LookWord(literal); });
}

TEST(ScannerMatching, IsNextWordCases)
{
    ExpectMatchCases(IsNextWordCases(),
                     [](CScanner& s, const CString& literal) { return s.IsNextWord(literal); });
}

TEST(ScannerMatching, MoveToWordCases)
{
    ExpectMatchCases(MoveToWordCases(),
                     [](CScanner& s, const CString& literal) { return s.MoveToWord(literal); });
}

// Only A to Z fold in the scanner's own comparisons; the system mapping of IsNext
// folds every letter.
TEST(ScannerMatching, WhichLettersFoldInWhichMatcher)
{
    // Each row gives the answers of four matchers for one pair of text and literal. "Straße" and
    // "STRASSE" differ for all four, because no folding turns one letter into two.
    const struct
    {
        const wchar_t* text;
        const wchar_t* literal;
        BOOL isNext;
        BOOL lookNextChars;
        BOOL lookWord;
        BOOL isNextWord;
    } cases[] = {
        {L"für", L"FÜR", TRUE, FALSE, TRUE, FALSE},          {L"für", L"für", TRUE, TRUE, FALSE, TRUE},
        {L"FÜR", L"für", TRUE, FALSE, FALSE, FALSE},         {L"éa", L"ÉA", TRUE, FALSE, FALSE, FALSE},
        {L"Straße", L"STRASSE", FALSE, FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text) + " / " + ToUTF8(c.literal));
        // One scanner for each matcher, because a hit moves the position and would spoil the next
        // comparison.
        CScanner a(c.text), b(c.text), d(c.text), e(c.text);
        EXPECT_EQ(a.IsNext(c.literal), c.isNext);
        EXPECT_EQ(b.LookNextChars(c.literal), c.lookNextChars);
        // Text and literal cannot be swapped here: the text "für" fits the literal "FÜR", but the
        // text "FÜR" does not fit "für".
        EXPECT_EQ(d.LookWord(c.literal), c.lookWord);
        EXPECT_EQ(e.IsNextWord(c.literal), c.isNextWord);
    }
}

TEST(ScannerMatching, LookWordGoesBackBeforeTheSkipOnAMiss)
{
    CScanner scanner(L"  /* c */  World");
    EXPECT_FALSE(scanner.LookWord(L"Welt"));
    EXPECT_EQ(scanner.GetPos(), 0);
    EXPECT_TRUE(scanner.LookWord(L"WORLD"));
    // Two blanks, seven characters of comment and two blanks put "World" at 11, and its five
    // letters end at 16.
    EXPECT_EQ(scanner.GetPos(), 16);
}

TEST(ScannerMatching, LookWordBeyondTheEndMisses)
{
    CScanner scanner(L"  Hel");
    EXPECT_FALSE(scanner.LookWord(L"Hello"));
    EXPECT_EQ(scanner.GetPos(), 0);
}

TEST(ScannerMatching, IsNextWordStaysBehindTheSkipWhenNoWordIsLeft)
{
    CScanner scanner(L"x   // end");
    scanner.SetPos(1);
    EXPECT_FALSE(scanner.IsNextWord(L"x"));
    // The skip over blanks and the comment is kept on a miss, so the position is the text length
    // 10. LookWord would have gone back.
    EXPECT_EQ(scanner.GetPos(), 10);
}

TEST(ScannerMatching, EmptyLiterals)
{
    CScanner scanner(L"  abc");
    EXPECT_TRUE(scanner.IsNext(CString()));
    EXPECT_TRUE(scanner.LookNextChars(CString()));
    EXPECT_EQ(scanner.GetPos(), 0);
    // An empty literal fits, yet LookWord has skipped the two blanks by then and stays behind
    // them.
    EXPECT_TRUE(scanner.LookWord(CString()));
    EXPECT_EQ(scanner.GetPos(), 2);
    // IsNextWord compares with the whole word "abc", so the empty literal misses.
    EXPECT_FALSE(scanner.IsNextWord(CString()));
    EXPECT_EQ(scanner.GetPos(), 2);
}

TEST(ScannerMatching, LookNextCharsNeverMatchesALiteralBeyondTheLimit)
{
    const CString text(L'A', 10001);
    CScanner scanner(text);
    // The limit is 10000 characters: the text would fit itself, but with 10001 it is refused and
    // nothing is consumed.
    EXPECT_FALSE(scanner.LookNextChars(text));
    EXPECT_EQ(scanner.GetPos(), 0);
    EXPECT_TRUE(scanner.LookNextChars(text.Left(10000)));
    EXPECT_EQ(scanner.GetPos(), 10000);
}

TEST(ScannerMatching, IsNextAndMoveToWordAnswerFalseAtANegativePosition)
{
    CScanner scanner(L"Hello");
    scanner.SetPos(-1);
    // These two answer FALSE where LookWord, LookNextChars and IsNextWord throw.
    EXPECT_FALSE(scanner.IsNext(L"Hello"));
    EXPECT_FALSE(scanner.MoveToWord(L"Hello"));
    EXPECT_EQ(scanner.GetPos(), -1);
}

TEST(ScannerMatching, MoveToWordComparesWholeWords)
{
    CScanner scanner(L"Hello Helloween hell // Hell\n /* Hell */");
    EXPECT_FALSE(scanner.MoveToWord(L"Hel"));
    EXPECT_EQ(scanner.GetPos(), 0);
    EXPECT_TRUE(scanner.MoveToWord(L"HELL"));
    // "Hello" and "Helloween" are passed over as longer words; "hell" covers 16 to 19, so the
    // position ends at 20.
    EXPECT_EQ(scanner.GetPos(), 20);
    // Only comments follow position 20, and words inside them are not found.
    EXPECT_FALSE(scanner.MoveToWord(L"Hello"));
    EXPECT_EQ(scanner.GetPos(), 20);
}

TEST(ScannerMatching, MoveToWordAtTheEndReadsNothing)
{
    CScanner scanner(L"word");
    scanner.SetPos(4);
    // NextWord also gives an empty string at the end, but that must not count as a hit for an
    // empty literal.
    EXPECT_FALSE(scanner.MoveToWord(CString()));
    EXPECT_EQ(scanner.GetPos(), 4);
}
