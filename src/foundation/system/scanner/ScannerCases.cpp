/*
 * Lists inputs and expected results for the scanner's reading, matching, character class and error
 * position operations, one table for each operation. The tables are private to this code and leave
 * it as read-only spans. Row order matters: a row that ends in true goes on with the text and
 * position left by the row before it, so the two must stay together. Positions count characters
 * from 0.
 */
#include "foundation/system/scanner/ScannerCases.h"

namespace
{
// The columns after the text are start, character, run length and final position. Only a run at
// the start counts, so the "x" ending "hello worldx" gives 0. From position 4, "bbbbaaa" has a run
// of 3 and ends at 4 + 3 = 7.
const CountCharCase kCountChar[] = {
    {L"Leerer String", L"", 0, 'x', 0, 0},
    {L"Zeichen nicht vorhanden", L"hello world", 0, 'x', 0, 0},
    {L"Lauf am Anfang", L"aaaabbb", 0, 'a', 4, 4},
    {L"Kurzer Lauf am Anfang", L"aabbcc", 0, 'a', 2, 2},
    {L"Zeichen nur am Ende", L"hello worldx", 0, 'x', 0, 0},
    {L"Lauf ab Position 4", L"bbbbaaa", 4, 'a', 3, 7},
};

// The numbers are the error position and the column expected for it. Position 12 directly follows
// the second line break at 11, so its column is 12 - 11 - 1 = 0.
const ErrorPositionCase kErrorCol[] = {
    {L"Leerer String", L"", 0, 0},
    {L"Fehler am Anfang", L"hello world", 0, 0},
    {L"Fehler in einzeiligem Text", L"hello world", 6, 6},
    {L"Fehler in der zweiten Zeile", L"hello\nworld", 7, 1},
    {L"Fehler direkt hinter dem Zeilenumbruch", L"hello\nworld", 6, 0},
    {L"Fehler am Anfang der dritten Zeile", L"hello\nworld\nfoo", 12, 0},
};

// Position 11 is the length of "hello\nworld": an error at the very end still belongs to the last
// line.
const ErrorPositionCase kErrorLine[] = {
    {L"Leerer String", L"", 0, 1},
    {L"Fehler am Anfang", L"hello world", 0, 1},
    {L"Fehler in einzeiligem Text", L"hello world", 5, 1},
    {L"Fehler in der zweiten Zeile", L"hello\nworld", 7, 2},
    {L"Fehler direkt hinter dem Zeilenumbruch", L"hello\nworld", 6, 2},
    {L"Fehler am Ende des Textes", L"hello\nworld", 11, 2},
    {L"Fehler am Anfang der dritten Zeile", L"hello\nworld\nfoo", 12, 3},
};

// Names and types are parallel lists, paired by index, with nullptr for an unused place. A known
// name is not enough: "name1" stored as "type1" is not found as "type2".
const ExistsIdCase kExistsId[] = {
    {L"Leere Tabelle", {nullptr, nullptr}, {nullptr, nullptr}, L"name1", L"type1", FALSE},
    {L"Nur ein anderer Name", {L"name2", nullptr}, {L"type2", nullptr}, L"name1", L"type1", FALSE},
    {L"Name und Typ vorhanden", {L"name1", nullptr}, {L"type1", nullptr}, L"name1", L"type1", TRUE},
    {L"Name mit anderem Typ", {L"name1", nullptr}, {L"type1", nullptr}, L"name1", L"type2", FALSE},
    {L"Zwei Einträge", {L"name1", L"name2"}, {L"type1", L"type2"}, L"name1", L"type1", TRUE},
};

// At the end the character is 0 and the position stays. The last row continues after "A" has been
// read, so it starts at 1 and remains there.
const GetCharCase kGetChar[] = {
    {L"Leerer String", L"", 0, 0, 0, 0},
    {L"Erstes Zeichen", L"hello", 0, L'h', 1, 1},
    {L"Zeichen in der Mitte", L"hello", 2, L'l', 3, 3},
    {L"Position am Ende", L"hello", 5, 0, 5, 5},
    {L"Einzelnes Zeichen", L"A", 0, L'A', 1, 1},
    {L"Nach dem letzten Zeichen", nullptr, 0, 0, 1, 1, true},
};

// The fourth column serves operations that take a count or delimiter and is 0 here. The two last
// numbers are the answer, which is the old position, and the new position. Of 25 digits the first
// 20 are read and five stay unread.
const ScannerReadCase kGetInteger[] = {
    {L"Leerer String", L"", 0, 0, L"", 0, 0},
    {L"Buchstaben vor den Ziffern", L"abc123", 0, 0, L"", 0, 0},
    {L"Ziffern am Anfang", L"123abc", 0, 0, L"123", 0, 3},
    {L"Ziffern in der Mitte", L"abc123xyz", 3, 0, L"123", 3, 6},
    {L"Ziffern am Ende", L"abc123", 3, 0, L"123", 3, 6},
    {L"Mehr als 20 Ziffern", L"1234567890123456789012345", 0, 0, L"12345678901234567890", 0, 20},
};

// Line numbers outside the text give an empty text. The second line is asked for from position 8,
// inside that line, which shows that counting begins at the start of the text, not at the read
// position.
const ScannerLineCase kGetLine[] = {
    {L"Leerer String", L"", 0, 1, L""},
    {L"Zeile 0", L"Line1\nLine2\nLine3", 0, 0, L""},
    {L"Negative Zeile", L"Line1\nLine2\nLine3", 0, -1, L""},
    {L"Zeile hinter der letzten", L"Line1\nLine2\nLine3", 0, 4, L""},
    {L"Erste Zeile", L"Line1\nLine2\nLine3", 0, 1, L"Line1"},
    {L"Zweite Zeile", L"Line1\nLine2\nLine3", 8, 2, L"Line2"},
    {L"Dritte Zeile", L"Line1\nLine2\nLine3", 0, 3, L"Line3"},
};

// The fourth column is the count. Both 0 and 10001 lie outside the permitted range, so nothing is
// read and the position stays. Asking for 10 characters at position 4 of "End Test" gives the
// remaining 4.
const ScannerReadCase kGetNextChars[] = {
    {L"Leerer String", L"", 0, 5, L"", 0, 0},
    {L"Anzahl 0", L"Test", 0, 0, L"", 0, 0},
    {L"Anzahl über 10000", L"Test", 0, 10001, L"", 0, 0},
    {L"Erstes Wort", L"Hello World", 0, 5, L"Hello", 0, 5},
    {L"Zweites Wort", L"Hello World", 6, 5, L"World", 6, 11},
    {L"Weniger Zeichen als verlangt", L"End Test", 4, 10, L"Test", 4, 8},
};

// The delimiter is consumed but not returned: "Hello" has 5 characters, yet the position becomes
// 6. With 10001 characters the limit stops the read at 10000, before the end and without a
// delimiter.
const ScannerReadCase kGetUntil[] = {
    {L"Leerer String", L"", 0, ';', L"", 0, 0},
    {L"Trennzeichen am Anfang", L";Test", 0, ';', L"", 0, 1},
    {L"Trennzeichen in der Mitte", L"Hello;World", 0, ';', L"Hello", 0, 6},
    {L"Trennzeichen am Ende", L"HelloWorld;", 0, ';', L"HelloWorld", 0, 11},
    {L"Ohne Trennzeichen", L"HelloWorld", 0, ';', L"HelloWorld", 0, 10},
    {L"Mehr als 10000 Zeichen", CString(L'A', 10001), 0, ';', CString(L'A', 10000), 0, 10000},
};

// The answer is the length of the whole text, not of the part returned: "World" from position 6
// comes with 11. A rest of 100001 characters is refused with an empty text and 0, not shortened.
const ScannerReadCase kGetUntilEof[] = {
    {L"Leerer String", L"", 0, 0, L"", 0, 0},
    {L"Position hinter dem Ende", L"ShortText", 50, 0, L"", 0, 50},
    {L"Ganzer Text", L"Hello World", 0, 0, L"Hello World", 11, 0},
    {L"Rest ab Position 6", L"Hello World", 6, 0, L"World", 11, 6},
    {L"Mehr als 100000 Zeichen", CString(L'A', 100001), 0, 0, L"", 0, 0},
};

// The answer is where the word begins, 3 behind three blanks. A text of blanks alone answers 0
// although the position moves to 5. Overlong words are cut at 100000 characters.
const ScannerReadCase kGetUntilNotBlank[] = {
    {L"Leerer String", L"", 0, 0, L"", 0, 0},
    {L"Nur Leerzeichen", L"     ", 0, 0, L"", 0, 5},
    {L"Leerzeichen vor dem Wort", L"   Hello World", 0, 0, L"Hello", 3, 8},
    {L"Wort am Anfang", L"Hello World", 0, 0, L"Hello", 0, 5},
    {L"Ohne Leerzeichen", L"HelloWorld", 0, 0, L"HelloWorld", 0, 10},
    {L"Mehr als 100000 Zeichen", CString(L'A', 100001), 0, 0, CString(L'A', 100000), 0, 100000},
};

// "Hello" ends at 5, before the blank and the comment. The row after it continues there: the
// comment fills 6 to 17, the line break is at 18, and "World" runs from 19 to 24. A block comment
// without an end swallows the rest, which gives an empty word at 14.
const ScannerReadCase kGetWord[] = {
    {L"Leerer String", L"", 0, 0, L"", 0, 0},
    {L"Sonderzeichen am Anfang", L"#test", 0, 0, L"#", 0, 1},
    {L"Ein Wort", L"HelloWorld", 0, 0, L"HelloWorld", 0, 10},
    {L"Wort vor Ausrufezeichen", L"Hello!", 0, 0, L"Hello", 0, 5},
    {L"Wort vor Leerzeichen", L"Hello World", 0, 0, L"Hello", 0, 5},
    {L"Wort vor Raute", L"Hello#World", 0, 0, L"Hello", 0, 5},
    {L"Wort vor Zeilenkommentar", L"Hello // Kommentar\nWorld", 0, 0, L"Hello", 0, 5},
    {L"Wort hinter Zeilenkommentar", L"", 0, 0, L"World", 5, 24, true},
    {L"Wort vor offenem Blockkommentar", L"Hello /* offen", 0, 0, L"Hello", 0, 5},
    {L"Offener Blockkommentar bis zum Ende", L"", 0, 0, L"", 5, 14, true},
};

// One expected answer covers all characters of a row's text.
const IsAlphaCase kIsAlpha[] = {
    {L"Kleinbuchstabe", L"abcdefghijklmnopqrstuvwxyz", TRUE},
    {L"Großbuchstabe", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ", TRUE},
    {L"Umlaut", L"ßäöüÄÖÜ", TRUE},
    {L"Ziffer", L"0123456789", FALSE},
    {L"Satzzeichen", L"@#!", FALSE},
    {L"Leerraum", L" \n\t", FALSE},
};

// A match moves the position behind the literal and a miss leaves it. From position 3 of "Hello"
// only two characters remain, too few for the literal.
const LiteralMatchCase kIsNext[] = {
    {L"Wort am Anfang", L"HelloWorld", 0, L"Hello", TRUE, 5},
    {L"Wort in Großbuchstaben", L"HelloWorld", 0, L"HELLO", TRUE, 5},
    {L"Kein Treffer", L"HelloWorld", 0, L"Test", FALSE, 0},
    {L"Wort ab Position 5", L"HelloWorld", 5, L"World", TRUE, 10},
    {L"Kein Treffer ab Position 5", L"HelloWorld", 5, L"Test", FALSE, 5},
    {L"Über das Ende hinaus", L"Hello", 3, L"Hello", FALSE, 3},
    {L"Umlaut in anderer Schreibung", L"FÜR", 0, L"für", TRUE, 3},
};

// The rows equal those of kIsNext except for the last result: here "Ü" and "ü" do not match,
// because only A to Z are compared without regard to case.
const LiteralMatchCase kLookNextChars[] = {
    {L"Wort am Anfang", L"HelloWorld", 0, L"Hello", TRUE, 5},
    {L"Wort in Großbuchstaben", L"HelloWorld", 0, L"HELLO", TRUE, 5},
    {L"Kein Treffer", L"HelloWorld", 0, L"Test", FALSE, 0},
    {L"Wort ab Position 5", L"HelloWorld", 5, L"World", TRUE, 10},
    {L"Kein Treffer ab Position 5", L"HelloWorld", 5, L"Test", FALSE, 5},
    {L"Über das Ende hinaus", L"Hello", 3, L"Hello", FALSE, 3},
    {L"Umlaut in anderer Schreibung", L"FÜR", 0, L"für", FALSE, 0},
};

// The umlaut rows fix a one-sided rule: "für" in the text is matched by "FÜR" but not by "für".
// "Hell" matches the start of "Hello" and stops at 4, since no word end is required.
const LiteralMatchCase kLookWord[] = {
    {L"Wort am Anfang", L"Hello World", 0, L"Hello", TRUE, 5},
    {L"Wort in Großbuchstaben", L"Hello World", 0, L"HELLO", TRUE, 5},
    {L"Kein Treffer", L"Hello World", 0, L"Test", FALSE, 0},
    {L"Wort ab Position 6", L"Hello World", 6, L"World", TRUE, 11},
    {L"Anderes Wort ab Position 6", L"Hello Test World", 6, L"World", FALSE, 6},
    {L"Umlaut groß geschrieben", L"für ändern Lösung", 0, L"FÜR", TRUE, 3},
    {L"Zweites Wort mit Umlaut", nullptr, 0, L"ÄNDERN", TRUE, 10, true},
    {L"Umlaut klein geschrieben", L"für", 0, L"für", FALSE, 0},
    {L"Anfang eines Wortes", L"Hello", 0, L"Hell", TRUE, 4},
};

// Start and final position are equal throughout, as this is a look ahead; even leading blanks stay
// unread. Unlike in kLookWord, "Hell" fails against "Hello" because whole words are compared.
const LiteralMatchCase kIsNextWord[] = {
    {L"Wort am Anfang", L"Hello World", 0, L"Hello", TRUE, 0},
    {L"Wort in Großbuchstaben", L"Hello World", 0, L"HELLO", TRUE, 0},
    {L"Kein Treffer", L"Hello World", 0, L"Test", FALSE, 0},
    {L"Wort ab Position 6", L"Hello World", 6, L"World", TRUE, 6},
    {L"Anderes Wort ab Position 6", L"Hello Test World", 6, L"World", FALSE, 6},
    {L"Position am Ende", L"Hello", 5, L"Hello", FALSE, 5},
    {L"Anfang eines Wortes", L"Hello", 0, L"Hell", FALSE, 0},
    {L"Leerzeichen vor dem Wort", L"   Hello", 0, L"Hello", TRUE, 0},
};

// The numbers are start, answer and final position. Three blanks, a comment of 15 characters and
// one more blank lead to 3 + 15 + 1 = 19. A start on a letter moves nothing, whatever follows the
// word.
const MoveToNextWordCase kMoveToNextWord[] = {
    {L"Leerzeichen vor dem Wort", L"   Hello", 0, 0, 3},
    {L"Wort am Anfang", L"Start", 0, 0, 0},
    {L"Kommentar vor dem Wort", L"   /* Kommentar */ World", 0, 0, 19},
    {L"Kommentar hinter dem Wort", L"Hello   /* Kommentar */ ", 0, 0, 0},
    {L"Nur Kommentar", L"   /* Kommentar */ ", 0, 0, 19},
    {L"Kommentar zwischen den Wörtern", L"Hello   /* Kommentar */ World", 5, 5, 24},
};

// On success the position is behind the word found: "test" fills 10 to 13, so 14. When the word is
// missing the position is back at the start, although the whole text was searched.
const LiteralMatchCase kMoveToWord[] = {
    {L"Wort am Anfang", L"Hello World", 0, L"Hello", TRUE, 5},
    {L"Wort in der Mitte", L"This is a test string", 0, L"test", TRUE, 14},
    {L"Wort am Ende", L"Searching at the end", 0, L"end", TRUE, 20},
    {L"Andere Schreibung", L"CaseInsensitive", 0, L"caseinsensitive", TRUE, 15},
    {L"Wort zwischen Satzzeichen", L"Find, with punctuation!", 0, L"punctuation", TRUE, 22},
    {L"Wort fehlt", L"Hello there!", 0, L"missing", FALSE, 0},
};
} // namespace

std::span<const CountCharCase> CountCharCases()
{
    // The span takes its length from the array, so a new row needs no change here.
    return kCountChar;
}
std::span<const ErrorPositionCase> ErrorColCases()
{
    return kErrorCol;
}
// The row type is the same as for the columns, but the last number is a line counted from 1, so
// the two lists cannot be exchanged.
std::span<const ErrorPositionCase> ErrorLineCases()
{
    return kErrorLine;
}
std::span<const ExistsIdCase> ExistsIdCases()
{
    return kExistsId;
}
std::span<const GetCharCase> GetCharCases()
{
    return kGetChar;
}
std::span<const ScannerReadCase> GetIntegerCases()
{
    return kGetInteger;
}
std::span<const ScannerLineCase> GetLineCases()
{
    return kGetLine;
}
std::span<const ScannerReadCase> GetNextCharsCases()
{
    return kGetNextChars;
}
// The tables with very long texts build them at program start, so static initialisers elsewhere
// must not count on these rows being ready.
std::span<const ScannerReadCase> GetUntilCases()
{
    return kGetUntil;
}
std::span<const ScannerReadCase> GetUntilEofCases()
{
    return kGetUntilEof;
}
std::span<const ScannerReadCase> GetUntilNotBlankCases()
{
    return kGetUntilNotBlank;
}
std::span<const ScannerReadCase> GetWordCases()
{
    return kGetWord;
}
std::span<const IsAlphaCase> IsAlphaCases()
{
    return kIsAlpha;
}
std::span<const LiteralMatchCase> IsNextCases()
{
    return kIsNext;
}
std::span<const LiteralMatchCase> IsNextWordCases()
{
    return kIsNextWord;
}
// Shares its row type with the other literal matches, though their rules on umlauts and word ends
// differ; a row moved between them may need another result.
std::span<const LiteralMatchCase> LookNextCharsCases()
{
    return kLookNextChars;
}
std::span<const LiteralMatchCase> LookWordCases()
{
    return kLookWord;
}
std::span<const MoveToNextWordCase> MoveToNextWordCases()
{
    return kMoveToNextWord;
}
std::span<const LiteralMatchCase> MoveToWordCases()
{
    return kMoveToWord;
}
