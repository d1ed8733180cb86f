/*
 * Pins down how a model's free-form answer is split into description, file name, date and summary.
 * One test compares the split text for many answer forms, another the preview fields taken from
 * such answers, and the last one the cutting into lines where a quote is left open.
 */
#include "ai/KiAnswer.h"

#include <gtest/gtest.h>

namespace
{
// The name appears only in the failure message, to tell which row of the table broke.
struct SplitCase
{
    const char* name;
    const wchar_t* answer;
    const wchar_t* split;
};

TEST(SplitKiAnswer, BringsEveryFormIntoFourParts)
{
    // The expected text holds one part per line, and only the summary may run over several. Labels
    // count in any case but only in their expected order; with Datum ahead of Dateiname the text
    // passes through unsplit. Without labels, a single line is split at a word with an underscore
    // that a date follows directly: "Rechnung vom 03.06.2024 Rechnung_Strom 03.06.2024 Betrag"
    // keeps its first date in the description. If the underscore is missing or "am" stands before
    // the date, the line stays whole. A later "Aufgabe:" starts a line of its own, in exactly this
    // spelling.
    const SplitCase cases[] = {
        {"labelled with asterisks and task",
         L"**Beschreibung:** Stromrechnung Mai\r\n**Dateiname:** Stromrechnung_Mai\r\n**Datum:** "
         L"03.06.2024\r\n"
         L"**Zusammenfassung:** Betrag 80 Euro.\r\nAufgabe: Bis 20.06. zahlen",
         L"Stromrechnung Mai\nStromrechnung_Mai\n03.06.2024\nBetrag 80 Euro.\nAufgabe: Bis 20.06. zahlen"},
        {"labels in capitals",
         L"BESCHREIBUNG: Brief\nDATEINAME: Brief_Amt\nDATUM: 01.02.2024\nZUSAMMENFASSUNG: Kurz",
         L"Brief\nBrief_Amt\n01.02.2024\nKurz"},
        {"inside a code block with a language word",
         L"```text\nBeschreibung: Brief\nDateiname: Brief_Amt\nDatum:\nZusammenfassung: Kurz\n```",
         L"Brief\nBrief_Amt\n\nKurz"},
        {"labels anywhere, line feeds of the first parts become blanks",
         L"Beschreibung: Zwei\nZeilen Dateiname: X Datum: 01.01.2024 Zusammenfassung: A\nB",
         L"Zwei Zeilen\nX\n01.01.2024\nA\nB"},
        {"task at the start of the summary stays",
         L"Beschreibung: a\nDateiname: b\nDatum: c\nZusammenfassung: Aufgabe: zahlen",
         L"a\nb\nc\nAufgabe: zahlen"},
        {"task in other case is not split off",
         L"Beschreibung: a\nDateiname: b\nDatum: c\nZusammenfassung: Text aufgabe: x",
         L"a\nb\nc\nText aufgabe: x"},
        {"Datum before Dateiname passes as positional",
         L"Beschreibung: a\nDatum: 01.01.2024\nDateiname: b\nZusammenfassung: d",
         L"Beschreibung: a\nDatum: 01.01.2024\nDateiname: b\nZusammenfassung: d"},
        {"one line", L"Rechnung vom 03.06.2024 Rechnung_Strom 03.06.2024 Betrag 80 Euro Aufgabe: zahlen",
         L"Rechnung vom 03.06.2024\nRechnung_Strom\n03.06.2024\nBetrag 80 Euro\nAufgabe: zahlen"},
        {"one line without underscore", L"Rechnung vom 03.06.2024 RechnungStrom 03.06.2024 Betrag",
         L"Rechnung vom 03.06.2024 RechnungStrom 03.06.2024 Betrag"},
        {"one line without second date", L"Rechnung vom 03.06.2024 Rechnung_Strom am 03.06.2024",
         L"Rechnung vom 03.06.2024 Rechnung_Strom am 03.06.2024"},
        {"one line, nothing behind the second date", L"Brief 01.02.2024 Brief_Amt 01.02.2024",
         L"Brief 01.02.2024\nBrief_Amt\n01.02.2024\n"},
        {"short line", L"Kurz", L"Kurz"},
        {"positional with carriage returns and backticks", L"  Brief\r\nBrief_`Amt`\r\n\r\nText  \r\n",
         L"Brief\nBrief_Amt\n\nText"},
        {"empty", L" \r\n ", L""},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitKiAnswer(c.answer), CString(c.split)) << c.name;
}

TEST(KiPreviewTexts, TakeTheFirstThreeLinesAndTheSummaryWithCrLf)
{
    const KiPreviewTexts labelled =
        KiPreviewTextsOf(L"**Beschreibung:** A\n**Dateiname:** B_C\n**Datum:** 01.02.2024\n"
                         L"**Zusammenfassung:** Text\nAufgabe: tun");
    EXPECT_EQ(labelled.description, L"A");
    EXPECT_EQ(labelled.fileName, L"B_C");
    EXPECT_EQ(labelled.date, L"01.02.2024");
    // Everything from the fourth line on is summary. Each of its lines gets a CR LF, the last one
    // included, though the answer had bare line feeds and none at the end.
    EXPECT_EQ(labelled.summary, L"Text\r\nAufgabe: tun\r\n");

    // An answer with fewer lines than fields leaves the remaining fields empty.
    const KiPreviewTexts shortLine = KiPreviewTextsOf(L"Kurz");
    EXPECT_EQ(shortLine.description, L"Kurz");
    EXPECT_EQ(shortLine.fileName, L"");
    EXPECT_EQ(shortLine.date, L"");
    EXPECT_EQ(shortLine.summary, L"");

    // Without an underscore word the line cannot be split, so all of it lands in the description,
    // its dates included.
    const KiPreviewTexts noUnderscore =
        KiPreviewTextsOf(L"Rechnung vom 03.06.2024 RechnungStrom 03.06.2024 Betrag");
    EXPECT_EQ(noUnderscore.description, L"Rechnung vom 03.06.2024 RechnungStrom 03.06.2024 Betrag");
    EXPECT_EQ(noUnderscore.fileName, L"");
}

TEST(SplitKiAnswerLines, AQuotedLineWithoutItsClosingQuoteTakesTheRest)
{
    CStringArray lines;
    // The quote at the start of the second line is dropped, and since none closes it, the line
    // feeds behind it no longer separate. The result is two lines instead of four.
    SplitKiAnswerLines(L"a\n\"b\nc\nd", lines);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0], L"a");
    EXPECT_EQ(lines[1], L"b\nc\nd");
}
} // namespace
