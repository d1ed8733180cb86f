/*
 * Keeps the inputs and expected results of the word helpers in constant tables and hands them out
 * as spans, which stay valid because the tables have static storage. The self-tests count the rows
 * from 1, so a row inserted in the middle shifts the numbers in their failure messages.
 */
#include "foundation/system/scanner/ScannedWordsCases.h"

namespace
{
// The last two columns are ignoreCase and the expected answer. Blanks matter only where they part
// words: "HelloWorld" is one word, "Hello World" two.
const EqualSyntaxCase kEqualSyntax[] = {
    {L"Zwei leere Texte", L"", L"", FALSE, TRUE},
    {L"Gleiche Texte", L"Test", L"Test", FALSE, TRUE},
    {L"Gleiche Texte ohne Beachtung der Schreibung", L"Test", L"Test", TRUE, TRUE},
    {L"Andere Schreibung ohne Beachtung der Schreibung", L"Test", L"test", TRUE, TRUE},
    {L"Andere Schreibung", L"Test", L"test", FALSE, FALSE},
    {L"Verschiedene Texte", L"Test1", L"Test2", FALSE, FALSE},
    {L"Leerer und gefüllter Text", L"", L"Test", FALSE, FALSE},
    {L"Andere Leerräume und Kommentare", L"Hello World", L"  Hello\n\t/* Kommentar */ World // Ende", FALSE,
     TRUE},
    {L"Zusammengeschriebene Wörter", L"HelloWorld", L"Hello World", FALSE, FALSE},
};

// In "hello;world;test" the first separator decides, hence "world".
const WordBehindCase kWordBehind[] = {
    {L"", L""},       {L"hello world", L""},      {L";hello world", L"hello"},     {L"hello world;", L""},
    {L"hello;", L""}, {L"hello;world", L"world"}, {L"hello;world;test", L"world"},
};

const IntBehindCase kIntBehind[] = {
    {L"", 0}, {L"abc", 0}, {L"abc;", 0}, {L"abc;xyz", 0}, {L"abc;123", 123}, {L"abc;123;456", 123},
};

// "!" is a word of its own, so even an unwrapped "hello world!" comes back with a blank before it.
const ZeilenumbruchCase kZeilenumbruch[] = {
    {L"", 10, L""},
    {L"hello", 10, L"hello"},
    {L"helloworld", 10, L"helloworld"},
    {L"helloworld", 5, L"helloworld"},
    {L"hello world", 5, L"hello\nworld"},
    {L"hello world!", 6, L"hello\nworld\n!"},
    {L"     ", 3, L""},
    {L"hello world!", 20, L"hello world !"},
};
} // namespace

std::span<const EqualSyntaxCase> EqualSyntaxCases()
{
    return kEqualSyntax;
}
std::span<const WordBehindCase> WordBehindCases()
{
    return kWordBehind;
}
std::span<const IntBehindCase> IntBehindCases()
{
    return kIntBehind;
}
std::span<const ZeilenumbruchCase> ZeilenumbruchCases()
{
    return kZeilenumbruch;
}
