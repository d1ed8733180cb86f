/*
 * Builds one table of file texts and expected fields on the first call and hands out a view of it;
 * the vector is static, so the span stays valid after the return.
 */
#include "foundation/system/files/CsvFileCases.h"

std::span<const CsvFileCase> CsvFileCases()
{
    static const std::vector<CsvFileCase> cases = {
        {L"Zwei Zeilen", L"1;2;3\nA;B;C", {{L"1", L"2", L"3"}, {L"A", L"B", L"C"}}},
        {L"Leere Zeile am Ende", L"1;2;3\nA;B;C\n\n", {{L"1", L"2", L"3"}, {L"A", L"B", L"C"}}},
        {L"Leere Felder", L"a;;b;", {{L"a", L"", L"b", L""}}},
        {L"Zitiertes Feld am Ende", L"x;\"y;z\"", {{L"x", L"y;z"}}},
        {L"Zitiertes Feld am Anfang", L"\"y;z\";x", {{L"y;z", L"x"}}},
        {L"Zeilenumbruch im zitierten Feld", L"\"a\nb\";c\nd", {{L"a\nb", L"c"}, {L"d"}}},
        {L"Leere Datei", L"", {}},
    };
    return cases;
}
