/*
 * Holds tables of command lines with the answers expected from GetFilenameParameter, GetParam and
 * GetStringParam, and hands them out as spans. The tables have static storage, so a span stays
 * valid after the call. Option names belong to a single row and have to be installed together with
 * its command line.
 */
#include "foundation/text/program/CommandLineCases.h"

namespace
{
const std::vector<FilenameParameterCase>& FilenameParameter()
{
    // Built on the first call, since the rows own vectors of option names. Where FALSE is
    // expected, CheckFilenameParameterCases does not compare the name. In "-option1 -option2
    // /option3" all three names are listed, so no file name is left; unlisted, "-option1" would be
    // the answer.
    static const std::vector<FilenameParameterCase> cases = {
        {L"", {}, FALSE, L""},
        {L"datei.txt", {}, TRUE, L"datei.txt"},
        {L"datei.txt -option", {L"option"}, TRUE, L"datei.txt"},
        {L"-option datei.txt", {L"option"}, TRUE, L"datei.txt"},
        {L"-option1 datei.txt -option2", {L"option1", L"option2"}, TRUE, L"datei.txt"},
        {L"\"meine datei.txt\"", {}, TRUE, L"meine datei.txt"},
        {L"-option1 \"meine datei.txt\" -option2", {L"option1", L"option2"}, TRUE, L"meine datei.txt"},
        {L"\"meine datei.txt", {}, TRUE, L"meine datei.txt"},
        {L"-option1 -option2 /option3", {L"option1", L"option2", L"option3"}, FALSE, L""},
        {L"\"C:\\Mein Ordner\\datei.txt\"", {}, TRUE, L"C:\\Mein Ordner\\datei.txt"},
        {L"   ", {}, FALSE, L""},
    };
    return cases;
}

// The rows carry no option names because GetParam counts every token: index 1 of "-option1
// datei.txt /option2" is datei.txt. Indexes -1 and 3 lie just outside a line of three tokens and
// expect an empty text, as does index 0 of a line of blanks.
const GetParamCase kGetParam[] = {
    {L"", 0, L""},
    {L"param1", 0, L"param1"},
    {L"param1 param2 param3", 0, L"param1"},
    {L"param1 param2 param3", 1, L"param2"},
    {L"param1 param2 param3", 2, L"param3"},
    {L"param1 param2 param3", -1, L""},
    {L"param1 param2 param3", 3, L""},
    {L"param1 \"parameter mit Leerzeichen\" param3", 1, L"parameter mit Leerzeichen"},
    {L"\"erster parameter\" \"zweiter parameter\" \"dritter parameter\"", 1, L"zweiter parameter"},
    {L"-option1 datei.txt /option2", 1, L"datei.txt"},
    {L"   ", 0, L""},
    {L"param1 \"unvollständiger parameter", 1, L"unvollständiger parameter"},
};

const std::vector<StringParamCase>& StringParam()
{
    // "-emptyParam -nextParam value" expects the default only because nextParam is listed;
    // unlisted, "-nextParam" itself would be returned. The quoted "-weird/path" and the quoted
    // empty text come back as they stand, since a quoted token skips the option test. With "-dup"
    // given twice, the first value counts.
    static const std::vector<StringParamCase> cases = {
        {L"program.exe -param1 value1 -param2 value2", {L"param1", L"param2"}, L"param1", L"default", L"value1",
         L"Einfacher Parameter mit Wert"},
        {L"program.exe -file \"C:\\Temp\\My Documents\\test.txt\"", {L"file"}, L"file", L"default",
         L"C:\\Temp\\My Documents\\test.txt", L"Parameter mit Leerzeichen in Anführungszeichen"},
        {L"program.exe -lastparam finalvalue", {L"lastparam"}, L"lastparam", L"default", L"finalvalue",
         L"Parameter am Ende der Kommandozeile"},
        {L"program.exe -param1 value1", {L"param1"}, L"missingparam", L"defaultvalue", L"defaultvalue",
         L"Nicht vorhandener Parameter gibt Default zurück"},
        {L"program.exe -emptyParam -nextParam value", {L"emptyParam", L"nextParam"}, L"emptyParam", L"default",
         L"default", L"Parameter ohne Wert (nächstes Token ist ein Parameter)"},
        {L"program.exe /slash value", {L"slash"}, L"slash", L"default", L"value", L"Parameter mit Slash-Präfix"},
        {L"program.exe -dup value1 -other other -dup value2", {L"dup", L"other"}, L"dup", L"default", L"value1",
         L"Mehrere Parameter mit gleichem Namen"},
        {L"program.exe -spaces \"  value with spaces  \"", {L"spaces"}, L"spaces", L"default",
         L"  value with spaces  ", L"Parameter mit Leerzeichen am Anfang und Ende"},
        {L"program.exe -complex \"C:\\Program Files (x86)\\My App\\data file.csv\"", {L"complex"}, L"complex",
         L"default", L"C:\\Program Files (x86)\\My App\\data file.csv", L"Komplexer Pfad mit Leerzeichen und Klammern"},
        {L"", {}, L"param", L"default", L"default", L"Leere Kommandozeile"},
        {L"program.exe -empty \"\"", {L"empty"}, L"empty", L"default", L"",
         L"Parameter mit leerem Wert in Anführungszeichen"},
        {L"program.exe -pathParam \"-weird/path\"", {L"pathParam"}, L"pathParam", L"default", L"-weird/path",
         L"Parameter mit Wert, der mit Bindestrich beginnt"},
        {L"program.exe -MixedCase MixedValue", {L"MixedCase"}, L"mixedcase", L"default", L"MixedValue",
         L"Parameter mit gemischter Groß-/Kleinschreibung"},
    };
    return cases;
}
} // namespace

std::span<const FilenameParameterCase> FilenameParameterCases() { return FilenameParameter(); }
std::span<const GetParamCase> GetParamCases() { return kGetParam; }
std::span<const StringParamCase> StringParamCases() { return StringParam(); }
