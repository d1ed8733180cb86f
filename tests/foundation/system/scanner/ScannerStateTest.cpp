/*
 * Checks what a scanner holds besides its text: position, error record, set of blanks and
 * identifiers. Much of it is about which operation keeps or drops which part, as copying, Reset,
 * ClearError, SetText and plain string operations each treat them differently. The rest covers the
 * figures derived from the error position, the error text, the lookup of identifiers and the
 * classes of characters.
 */
#include "ScannerTestSupport.h"
#include "foundation/system/scanner/ScannerCases.h"

TEST(ScannerState, StartsAtZeroWithoutErrorAndWithTheFourBlanks)
{
    const CScanner scanner(L"text");
    EXPECT_EQ(CString(scanner), CString(L"text"));
    EXPECT_EQ(scanner.GetPos(), 0);
    // -1 stands for no error, because 0 is a valid position.
    EXPECT_EQ(scanner.GetErrorPos(), -1);
    EXPECT_EQ(scanner.GetErrorKind(), 0);
    EXPECT_EQ(scanner.GetErrorIndex(), 0);
    EXPECT_EQ(scanner.GetBlanks(), CString(L" \n\t\r"));
    EXPECT_TRUE(scanner.m_Identifiers.IsEmpty());
}

TEST(ScannerState, CopyTakesTheTextOnly)
{
    CScanner original(L"alpha beta");
    original.SetBlanks(L";");
    original.m_Identifiers.SetAt(L"x", L"int");
    original.NextWord();
    original.SetError(1, 15);
    ASSERT_EQ(original.GetPos(), 5);

    // A copy is a fresh scanner over the same text, so code that needs the position or blanks must
    // carry them over itself.
    const CScanner copy(original);
    EXPECT_EQ(CString(copy), CString(L"alpha beta"));
    EXPECT_EQ(copy.GetPos(), 0);
    EXPECT_EQ(copy.GetErrorPos(), -1);
    EXPECT_EQ(copy.GetErrorKind(), 0);
    EXPECT_EQ(copy.GetBlanks(), CString(L" \n\t\r"));
    EXPECT_FALSE(copy.ExistsId(L"x", L"int"));
}

TEST(ScannerState, SetErrorKeepsTheFurthestAndTheFirstAtOnePosition)
{
    CScanner scanner(L"abcdef");
    scanner.SetPos(3);
    scanner.SetError(1, 15);
    // Same position as the first error, so it is ignored: only an error further on replaces the
    // record.
    scanner.SetError(2, 40);
    EXPECT_EQ(scanner.GetErrorPos(), 3);
    EXPECT_EQ(scanner.GetErrorKind(), 1);
    EXPECT_EQ(scanner.GetErrorIndex(), 15);

    scanner.SetPos(1);
    // Position 1 lies before the recorded 3, so this one is dropped too.
    scanner.SetError(3, 19);
    EXPECT_EQ(scanner.GetErrorIndex(), 15);

    scanner.SetPos(5);
    // 5 is beyond 3, so position, kind and index are all replaced.
    scanner.SetError(3, 19);
    EXPECT_EQ(scanner.GetErrorPos(), 5);
    EXPECT_EQ(scanner.GetErrorKind(), 3);
    EXPECT_EQ(scanner.GetErrorIndex(), 19);
}

TEST(ScannerState, AfterResetAnErrorAtZeroIsRecordedOnlyOnceClearErrorRan)
{
    CScanner scanner(L"abc");
    scanner.SetPos(2);
    scanner.Reset();
    EXPECT_EQ(scanner.GetPos(), 0);
    // Reset sets the error position to 0 and not to -1. An error at 0 is then not further on than
    // the record, and SetError ignores it.
    EXPECT_EQ(scanner.GetErrorPos(), 0);
    scanner.SetError(1, 15);
    EXPECT_EQ(scanner.GetErrorKind(), 0);

    // Back at -1, even an error at position 0 counts as further on.
    scanner.ClearError();
    EXPECT_EQ(scanner.GetErrorPos(), -1);
    scanner.SetError(1, 15);
    EXPECT_EQ(scanner.GetErrorPos(), 0);
    EXPECT_EQ(scanner.GetErrorKind(), 1);
    EXPECT_EQ(scanner.GetErrorIndex(), 15);
}

TEST(ScannerState, ResetKeepsTextBlanksAndIdentifiers)
{
    CScanner scanner(L"abc");
    scanner.SetBlanks(L";");
    scanner.m_Identifiers.SetAt(L"n", L"t");
    scanner.Reset();
    EXPECT_EQ(CString(scanner), CString(L"abc"));
    EXPECT_EQ(scanner.GetBlanks(), CString(L";"));
    EXPECT_TRUE(scanner.ExistsId(L"n", L"t"));
}

TEST(ScannerState, SetTextStartsOverButKeepsBlanksAndIdentifiers)
{
    CScanner scanner(L"abc");
    scanner.SetBlanks(L";");
    scanner.m_Identifiers.SetAt(L"n", L"t");
    scanner.SetPos(2);
    scanner.SetError(1, 20);
    EXPECT_TRUE(scanner.SetText(L"new"));
    EXPECT_EQ(CString(scanner), CString(L"new"));
    EXPECT_EQ(scanner.GetPos(), 0);
    // Unlike Reset, SetText clears the error position to -1, so an error at the start of the new
    // text can be recorded at once.
    EXPECT_EQ(scanner.GetErrorPos(), -1);
    EXPECT_EQ(scanner.GetErrorKind(), 0);
    EXPECT_EQ(scanner.GetErrorIndex(), 0);
    EXPECT_EQ(scanner.GetBlanks(), CString(L";"));
    EXPECT_TRUE(scanner.ExistsId(L"n", L"t"));
}

// The scanner is its text: string operations change it and leave position and error alone.
TEST(ScannerState, StringOperationsLeavePositionAndError)
{
    CScanner scanner(L"abc def");
    scanner.NextWord();
    scanner.SetError(1, 15);
    scanner.MakeUpper();
    scanner.Append(L" GHI");
    EXPECT_EQ(CString(scanner), CString(L"ABC DEF GHI"));
    EXPECT_EQ(scanner.GetPos(), 3);
    EXPECT_EQ(scanner.GetErrorPos(), 3);
    // Position 3 still lies behind the first word, since changing case kept the length and the
    // addition came at the end.
    EXPECT_EQ(scanner.NextWord(), CString(L"DEF"));
}

TEST(ScannerState, ErrorColCases)
{
    for (const ErrorPositionCase& c : ErrorColCases())
    {
        CScanner scanner(c.text);
        scanner.SetErrorPos(c.errorPos);
        EXPECT_EQ(scanner.ErrorCol(), c.expected) << ToUTF8(c.description);
    }
}

TEST(ScannerState, ErrorLineCases)
{
    for (const ErrorPositionCase& c : ErrorLineCases())
    {
        CScanner scanner(c.text);
        scanner.SetErrorPos(c.errorPos);
        EXPECT_EQ(scanner.ErrorLine(), c.expected) << ToUTF8(c.description);
    }
}

TEST(ScannerState, ErrorColAndLineBeyondTheEndAndBeforeTheStart)
{
    const struct
    {
        const wchar_t* text;
        int errorPos;
        int col;
        int line;
    } cases[] = {
        {L"hello", 50, 5, 1},  {L"ab\ncd\n", 50, 44, 3}, {L"ab\r\ncd", 6, 2, 2},
        {L"ab\ncd", -1, 0, 1}, {L"", 3, 0, 1},
    };
    for (const auto& c : cases)
    {
        CScanner scanner(c.text);
        scanner.SetErrorPos(c.errorPos);
        EXPECT_EQ(scanner.ErrorCol(), c.col) << ToUTF8(c.text) << " at " << c.errorPos;
        EXPECT_EQ(scanner.ErrorLine(), c.line) << ToUTF8(c.text) << " at " << c.errorPos;
    }
}

TEST(ScannerState, EveryErrorTextIsSyntaxerror)
{
    // The table of texts is empty, so each index tried below ends at the same general text.
    EXPECT_EQ(ScannerErrorTexts().GetSize(), 0);
    CScanner scanner;
    for (int index : {0, 15, 19, 20, 40, 1000})
    {
        scanner.SetErrorIndex(index);
        EXPECT_EQ(scanner.GetErrorText(), CString(L"Syntaxerror")) << index;
    }
}

TEST(ScannerState, ANegativeErrorIndexThrows)
{
    CScanner scanner;
    // Setting the index is accepted; the exception comes when the text is asked for.
    scanner.SetErrorIndex(-1);
    EXPECT_TRUE(ThrowsInvalidArgument([&] { scanner.GetErrorText(); }));
}

TEST(ScannerState, ExistsIdCases)
{
    for (const ExistsIdCase& c : ExistsIdCases())
    {
        CScanner scanner;
        // A case holds up to two identifiers, and a null name leaves its place unused.
        for (int i = 0; i < 2; ++i)
            if (c.names[i] != nullptr)
                scanner.m_Identifiers.SetAt(c.names[i], c.types[i]);
        EXPECT_EQ(scanner.ExistsId(c.name, c.type), c.expected) << ToUTF8(c.description);
    }
}

TEST(ScannerState, ExistsIdComparesExactly)
{
    CScanner scanner;
    scanner.m_Identifiers.SetAt(L"Name", L"Type");
    // Name and type must both match with their case.
    EXPECT_FALSE(scanner.ExistsId(L"name", L"Type"));
    EXPECT_FALSE(scanner.ExistsId(L"Name", L"type"));
    EXPECT_TRUE(scanner.ExistsId(L"Name", L"Type"));
}

TEST(ScannerState, IsAlphaCases)
{
    const CScanner scanner;
    // Each character of the string is checked by itself; the terminating null ends the loop and is
    // not tested.
    for (const IsAlphaCase& c : IsAlphaCases())
        for (const wchar_t* ch = c.characters; *ch != 0; ++ch)
            EXPECT_EQ(scanner.IsAlpha(*ch), c.expected)
                << ToUTF8(c.description) << " " << static_cast<int>(*ch);
}

// Letters of the Latin-1 range and beyond count, whatever locale the process runs in.
TEST(ScannerState, IsAlphaKnowsLettersBeyondAToZ)
{
    const CScanner scanner;
    for (wchar_t ch : {L'é', L'Ç', L'ñ', L'ø', L'Ω', L'ж'})
        EXPECT_TRUE(scanner.IsAlpha(ch)) << static_cast<int>(ch);
    // × and ÷ stand among the accented letters of Latin-1, so a plain range check would wrongly
    // take them for letters.
    for (wchar_t ch : {L'×', L'÷', L'§', L'€', L'_'})
        EXPECT_FALSE(scanner.IsAlpha(ch)) << static_cast<int>(ch);
    // The underscore is no letter but belongs to a word, as digits do.
    EXPECT_TRUE(scanner.IsWordChar(L'_'));
    EXPECT_TRUE(scanner.IsWordChar(L'7'));
    EXPECT_FALSE(scanner.IsWordChar(L'-'));
}
