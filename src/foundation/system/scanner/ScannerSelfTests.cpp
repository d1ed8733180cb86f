/*
 * Runs the scanner's case tables against the real scanner and reports the first case that fails.
 * Most tests pass a table and a small lambda to a shared runner, which prepares the scanner, calls
 * the operation and compares its answer and the read position afterwards. Error positions have a
 * runner of their own, while the identifier, file and letter tests loop or check by themselves. A
 * failure ends the test at once, so later cases are not run.
 */
#include "foundation/system/scanner/ScannerSelfTests.h"

#include "foundation/system/files/Filename.h"
#include "foundation/system/scanner/Scanner.h"
#include "platform/MessageBox.h"

namespace
{
// Returns FALSE in every case, so that a check can report and leave in one statement. The number
// counts from 1.
BOOL ReportFailedCase(int number, const wchar_t* description)
{
    CString message;
    message.Format(L"Testfall %d fehlgeschlagen: %s", number, description);
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

// Runs the cases in order on scanners of their own, each made with the constructor
// without arguments and SetText; a case marked readOn goes on with the scanner before.
template <typename Case, typename Check> BOOL AllCasesPass(std::span<const Case> cases, Check check)
{
    // Lives outside the loop so that a readOn case finds the text and position the case before
    // left behind.
    CScanner scanner;
    int number = 0;
    for (const Case& c : cases)
    {
        ++number;
        bool readOn = false;
        // Case types without a readOn member, such as CountCharCase, still compile and start
        // afresh for every case.
        if constexpr (requires { c.readOn; })
            readOn = c.readOn;
        if (!readOn)
        {
            scanner.SetText(c.text);
            // Set after the text, so that the start position applies to the new text.
            scanner.SetPos(c.start);
        }
        // Going on after a failure would mislead, since a following readOn case builds on the
        // position reached here.
        if (!check(scanner, c))
            return ReportFailedCase(number, c.description);
    }
    return TRUE;
}

// The argument goes to every read; lambdas for operations that need none leave it unnamed. Text,
// answer and position must all agree.
template <typename Read> BOOL ReadCasesPass(std::span<const ScannerReadCase> cases, Read read)
{
    return AllCasesPass(cases,
                        [&](CScanner& scanner, const ScannerReadCase& c)
                        {
                            CString text;
                            const int result = read(scanner, c.argument, text);
                            return text == c.expected && result == c.result && scanner.GetPos() == c.posAfter;
                        });
}

// Checks the position as well as the answer, so a failed match that does not step back where
// expected is noticed.
template <typename Match> BOOL MatchCasesPass(std::span<const LiteralMatchCase> cases, Match match)
{
    return AllCasesPass(
        cases, [&](CScanner& scanner, const LiteralMatchCase& c)
        { return match(scanner, CString(c.literal)) == c.expected && scanner.GetPos() == c.posAfter; });
}

// Takes the measuring method as a member pointer, so that column and line tests share one loop. It
// sets the error position, not the read position.
BOOL ErrorPositionCasesPass(std::span<const ErrorPositionCase> cases, int (CScanner::*measure)() const)
{
    CScanner scanner;
    int number = 0;
    for (const ErrorPositionCase& c : cases)
    {
        ++number;
        scanner.SetText(c.text);
        scanner.SetErrorPos(c.errorPos);
        if ((scanner.*measure)() != c.expected)
            return ReportFailedCase(number, c.description);
    }
    return TRUE;
}

// Whether a temporary file written with the content gives the answer and the text.
bool FileReadsAs(const CString& content, int codePage, BOOL expectedAnswer, const CString& expectedText)
{
    CFilename file;
    file.MakeTemp(L"txt");
    const bool written = file.WriteText(content) != FALSE;
    CScanner scanner;
    // Old content that must be gone afterwards; without it, a read that leaves the scanner
    // untouched would pass where an empty text is expected.
    scanner.SetText(L"alt");
    // The outcome is kept in a variable so that the file is deleted before returning, whether or
    // not the check passed. If writing failed, nothing is read.
    const bool read =
        written && scanner.FromFile(file, codePage) == expectedAnswer && scanner == expectedText;
    file.Delete(0);
    return read;
}
} // namespace

BOOL CheckCountCharCases(std::span<const CountCharCase> cases)
{
    return AllCasesPass(
        cases, [](CScanner& scanner, const CountCharCase& c)
        { return scanner.CountChar(c.targetChar) == c.count && scanner.GetPos() == c.posAfter; });
}

BOOL CheckLookWordCases(std::span<const LiteralMatchCase> cases)
{
    return MatchCasesPass(cases, [](CScanner& scanner, const CString& literal)
                          { return scanner.LookWord(literal); });
}

BOOL CTest_CountChar::Test()
{
    return CheckCountCharCases(CountCharCases());
}

BOOL CTest_ErrorCol::Test()
{
    return ErrorPositionCasesPass(ErrorColCases(), &CScanner::ErrorCol);
}

BOOL CTest_ErrorLine::Test()
{
    return ErrorPositionCasesPass(ErrorLineCases(), &CScanner::ErrorLine);
}

BOOL CTest_ExistsId::Test()
{
    int number = 0;
    for (const ExistsIdCase& c : ExistsIdCases())
    {
        ++number;
        // A new scanner for each case, so that identifiers entered for one case cannot satisfy the
        // next.
        CScanner scanner;
        scanner.SetText(CString());
        for (int i = 0; i < 2; ++i)
            if (c.names[i] != nullptr)
                scanner.m_Identifiers.SetAt(c.names[i], c.types[i]);
        if (scanner.ExistsId(c.name, c.type) != c.expected)
            return ReportFailedCase(number, c.description);
    }
    return TRUE;
}

// The case numbers are written by hand here, as the checks do not come from a table; renumber them
// when inserting one.
BOOL CTest_FromFile::Test()
{
    CScanner scanner;
    scanner.SetText(L"alt");
    // A missing file must answer FALSE and also clear the text set before.
    if (scanner.FromFile(CFilename(L"nonexistent_file.txt"), 0) || !scanner.IsEmpty())
        return ReportFailedCase(1, L"Datei existiert nicht");
    if (!FileReadsAs(L"This is a test file.", 0, TRUE, L"This is a test file."))
        return ReportFailedCase(2, L"Einfache Textdatei");
    // The file exists and is readable text, so only the code page can cause the expected refusal.
    if (!FileReadsAs(L"This is a test file.", -1, FALSE, CString()))
        return ReportFailedCase(3, L"Ungültige Codepage");
    if (!FileReadsAs(CString(), 0, TRUE, CString()))
        return ReportFailedCase(4, L"Leere Datei");
    if (!FileReadsAs(L"Üñîçødë", 0, TRUE, L"Üñîçødë"))
        return ReportFailedCase(5, L"Datei mit Akzenten");
    return TRUE;
}

BOOL CTest_GetChar::Test()
{
    return AllCasesPass(GetCharCases(),
                        [](CScanner& scanner, const GetCharCase& c)
                        {
                            // A start value that shows whether GetChar really writes 0 at the end
                            // of the text.
                            wchar_t ch = L'?';
                            const int result = scanner.GetChar(ch);
                            return ch == c.ch && result == c.result && scanner.GetPos() == c.posAfter;
                        });
}

BOOL CTest_GetInteger::Test()
{
    return ReadCasesPass(GetIntegerCases(),
                         [](CScanner& s, int, CString& text) { return s.GetInteger(text); });
}

BOOL CTest_GetLine::Test()
{
    // GetLine reads from the top of the text but puts the position back, so it must still be at
    // the start.
    return AllCasesPass(GetLineCases(), [](CScanner& scanner, const ScannerLineCase& c)
                        { return scanner.GetLine(c.line) == c.expected && scanner.GetPos() == c.start; });
}

BOOL CTest_GetNextChars::Test()
{
    return ReadCasesPass(GetNextCharsCases(),
                         [](CScanner& s, int count, CString& text) { return s.GetNextChars(count, text); });
}

BOOL CTest_GetUntil::Test()
{
    // The case table holds the delimiter as an int, shared with the count of GetNextChars, so it
    // is narrowed here.
    return ReadCasesPass(GetUntilCases(), [](CScanner& s, int delimiter, CString& text)
                         { return s.GetUntil(text, static_cast<char>(delimiter)); });
}

BOOL CTest_GetUntilEof::Test()
{
    // GetUntilEof leaves the position where it was, so posAfter has to equal the position before
    // the read.
    return ReadCasesPass(GetUntilEofCases(),
                         [](CScanner& s, int, CString& text) { return s.GetUntilEof(text); });
}

BOOL CTest_GetUntilNotBlank::Test()
{
    return ReadCasesPass(GetUntilNotBlankCases(),
                         [](CScanner& s, int, CString& text) { return s.GetUntilNotBlank(text); });
}

BOOL CTest_GetWord::Test()
{
    return ReadCasesPass(GetWordCases(), [](CScanner& s, int, CString& text) { return s.GetWord(text); });
}

BOOL CTest_IsAlpha::Test()
{
    // IsAlpha is asked about single characters, so the scanner needs no text.
    const CScanner scanner;
    int number = 0;
    for (const IsAlphaCase& c : IsAlphaCases())
    {
        ++number;
        // One wrong character fails the whole case; the number reported is that of the string, not
        // of the character. The loop ends at the terminator, so character 0 cannot be tested this
        // way.
        for (const wchar_t* ch = c.characters; *ch != 0; ++ch)
            if (scanner.IsAlpha(*ch) != c.expected)
                return ReportFailedCase(number, c.description);
    }
    return TRUE;
}

BOOL CTest_IsNext::Test()
{
    return MatchCasesPass(IsNextCases(),
                          [](CScanner& s, const CString& literal) { return s.IsNext(literal); });
}

BOOL CTest_IsNextWord::Test()
{
    // IsNextWord gives back the word it read, so even a match is expected to leave the position
    // unchanged.
    return MatchCasesPass(IsNextWordCases(),
                          [](CScanner& s, const CString& literal) { return s.IsNextWord(literal); });
}

BOOL CTest_LookNextChars::Test()
{
    return MatchCasesPass(LookNextCharsCases(),
                          [](CScanner& s, const CString& literal) { return s.LookNextChars(literal); });
}

BOOL CTest_LookWord::Test()
{
    return CheckLookWordCases(LookWordCases());
}

BOOL CTest_MoveToNextWord::Test()
{
    // The result is the position before the skipping and posAfter the one behind it; for " a" from
    // 0 these are 0 and 1.
    return AllCasesPass(MoveToNextWordCases(), [](CScanner& scanner, const MoveToNextWordCase& c)
                        { return scanner.MoveToNextWord() == c.result && scanner.GetPos() == c.posAfter; });
}

BOOL CTest_MoveToWord::Test()
{
    // After a match the position is behind the found word; after a miss it is back at the start.
    return MatchCasesPass(MoveToWordCases(),
                          [](CScanner& s, const CString& literal) { return s.MoveToWord(literal); });
}
