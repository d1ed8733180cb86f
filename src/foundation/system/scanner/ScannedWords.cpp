/*
 * Compares, searches and re-flows texts by drawing words from a scanner until it runs out. An
 * empty word stands for the end of the text, so the loops rely on NextWord giving one once only
 * blanks or comments remain.
 */
#include "foundation/system/scanner/ScannedWords.h"

#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/numbers/NumberTexts.h"

BOOL EqualSyntax(CScanner first, CScanner second, BOOL ignoreCase)
{
    if (ignoreCase)
    {
        ToUpper(first);
        ToUpper(second);
    }
    for (;;)
    {
        const CString a = first.NextWord();
        const CString b = second.NextWord();
        // Comparing before the end test covers texts of different length: the shorter one yields
        // an empty word against a real one.
        if (a != b)
            return FALSE;
        if (a.IsEmpty())
            return TRUE;
    }
}

CString WordBehind(const CString& text, const CString& separator)
{
    CScanner scanner(text);
    for (;;)
    {
        const CString word = scanner.NextWord();
        // The end is tested before the separator, so "hello;" gives the empty text.
        if (scanner.IsEof())
            return CString();
        if (word == separator)
            return scanner.NextWord();
    }
}

int IntBehind(const CString& text, const CString& separator)
{
    const CString word = WordBehind(text, separator);
    // A sign is a word of its own, so "abc;-5" gives 0.
    if (word.IsEmpty() || word[0] < L'0' || word[0] > L'9')
        return 0;
    return StrToInt(word);
}

CString ZeilenumbruchStr(const CString& text, int maxCol, const CString& lineBreak)
{
    CScanner scanner(text);
    CString result;
    CString line;
    bool freshLine = true;
    while (!scanner.IsEof())
    {
        const CString word = scanner.NextWord();
        if (word.IsEmpty())
            break;
        // With maxCol 6, "hello world" needs 5 + 5 + 1 = 11 and wraps.
        const int needed = word.GetLength() + line.GetLength() + (freshLine ? 0 : 1);
        if (needed <= maxCol)
        {
            if (!freshLine)
                line += L' ';
            line += word;
        }
        else
        {
            // An overlong first word meets an empty line; without this test the result would begin
            // with a line break.
            if (!line.IsEmpty())
                result += line + lineBreak;
            line = word;
        }
        // Every word after the first of a line, the opening word of a wrapped line
        // included, is set off from the one before by a blank.
        freshLine = false;
    }
    if (!line.IsEmpty())
        result += line;
    return result;
}
