// What the value rules answer for a column, their fields by name and placeholders, and
// how an import field asks them.
#include "ImportTestSupport.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "import/Importfelderganzung.h"
#include "import/Nummernkreis.h"
#include "import/Suchtext.h"
#include "import/Vorzeichen.h"
#include "platform/Exceptions.h"
#include "shell/ApplicationImageIndexes.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// The columns of one line.
class Line : public CStringArray
{
public:
    // Lets a test write a line in place, as in Line({L"a", L"b"}). The texts keep their order, and
    // rules count columns from 1, so L"b" is column 2.
    Line(std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts)
            Add(text);
    }
};

// The rule's answer for a line whose first column is the text.
CString Answer(CImportfelderganzung& rule, const wchar_t* text)
{
    // The line has exactly one column, so a rule must be set to column 1 to read the text; a
    // higher column would throw here.
    return rule.ApplyRule(Line({text}));
}

// Only the invalid argument exception counts as true. Another exception leaves this function and
// fails the calling test, so it can't pass for the expected one.
bool ThrowsInvalidArgument(CImportfelderganzung& rule, const CStringArray& columns)
{
    try
    {
        rule.ApplyRule(columns);
    }
    catch (CInvalidArgException* e)
    {
        // MFC exceptions are caught by pointer and free themselves through Delete; a plain delete
        // would be wrong for one that is not on the heap.
        e->Delete();
        return true;
    }
    return false;
}

using ValueRuleTest = ImportTest;

TEST_F(ValueRuleTest, TheNumberRangeAnswersTheFirstNumberWithinItsRange)
{
    // Words are tried from left to right, and the first number within the range wins, both ends
    // included. In "Rechnung 12 Nr4711 vom" with 4000 to 4999, 12 is out of range and the letters
    // before 4711 are passed over. "12.500" is read as 12, a point that counts as 0, and 500, so
    // the range alone decides which of the three is answered. A number too large for an int stops
    // at 2147483647, which still lies in a range ending there.
    const struct
    {
        const char* name;
        int min;
        int max;
        int takeNumber;
        int takeValue;
        const wchar_t* text;
        const wchar_t* answer;
    } cases[] = {
        {"a number among words", 4000, 4999, 1, 0, L"Rechnung 12 Nr4711 vom", L"4711"},
        {"the value instead", 4000, 4999, 0, 1, L"Rechnung 12 Nr4711 vom", L"Wert"},
        {"both on: the number", 4000, 4999, 1, 1, L"Nr4711", L"4711"},
        {"a number followed by letters is passed over", 4000, 4999, 1, 0, L"4711A 4800", L"4800"},
        {"the minus is a word of its own", -5000, -4000, 1, 0, L"-4711", L"anders"},
        {"so the amount is read", 4000, 4999, 1, 0, L"-4711", L"4711"},
        {"a point splits the number", 100, 999, 1, 0, L"12.500", L"500"},
        {"the lone point reads 0", 0, 10, 1, 0, L"12.500", L"0"},
        {"the part in front", 10, 20, 1, 0, L"12.500", L"12"},
        {"the point behind letters", 0, 10, 1, 0, L"Nr.5", L"0"},
        {"beyond 32 bits", 0, 2147483647, 1, 0, L"999999999999", L"2147483647"},
        {"a comment hides the number", 4000, 4999, 1, 0, L"// 4711", L"anders"},
        {"a new rule finds 0", 0, 0, 1, 0, L"0", L"0"},
        {"and a lone point", 0, 0, 1, 0, L".", L"0"},
        {"both flags off", 4000, 4999, 0, 0, L"4711", L"anders"},
        {"nothing in range", 4000, 4999, 1, 0, L"12 13", L"anders"},
        {"an empty column", 0, 10, 1, 0, L"", L"anders"},
        {"blanks only", 0, 10, 1, 0, L"   ", L"anders"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new rule for each case keeps flags and ranges of one row out of the next.
        CNummernkreis rule;
        rule.SetSpalte(1);
        rule.SetMinNummer(c.min);
        rule.SetMaxNummer(c.max);
        rule.SetNummerUebernehmen(c.takeNumber);
        rule.SetTextUebernehmen(c.takeValue);
        // Value and alternative text differ, so the answer shows which way the rule took: number,
        // value or nothing found.
        rule.SetWert(L"Wert");
        rule.SetAlternativtext(L"anders");
        EXPECT_EQ(Answer(rule, c.text), CString(c.answer));
    }
    // Without SetSpalte the rule has no column to read. It answers the alternative text and does
    // not throw, unlike a column beyond the end of the line.
    CNummernkreis noColumn;
    noColumn.SetAlternativtext(L"anders");
    EXPECT_EQ(Answer(noColumn, L"0"), CString(L"anders")) << "column 0";
}

TEST_F(ValueRuleTest, TheSearchTextAnswersItselfOrTheValueWhenItIsFound)
{
    // The search is for a part of the column and heeds capitals, so "Storno" does not match
    // "STORNO". When both flags are on, the search text wins over the value. An empty search text
    // is found in "egal" and answers an empty text; had it not been found, the answer would be
    // "anders".
    const struct
    {
        const char* name;
        const wchar_t* search;
        int takeSearch;
        int takeOther;
        const wchar_t* text;
        const wchar_t* answer;
    } cases[] = {
        {"found in the middle", L"STORNO", 1, 0, L"Buchung STORNO 12", L"STORNO"},
        {"other capitals", L"STORNO", 1, 0, L"Buchung Storno 12", L"anders"},
        {"the value instead", L"STORNO", 0, 1, L"STORNO", L"Wert"},
        {"both on: the search text", L"STORNO", 1, 1, L"STORNO", L"STORNO"},
        {"both off", L"STORNO", 0, 0, L"STORNO", L"anders"},
        {"an empty search text is found and answers itself", L"", 1, 0, L"egal", L""},
        {"an empty column", L"STORNO", 1, 0, L"", L"anders"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSuchtext rule;
        rule.SetSpalte(1);
        rule.SetSuchtext(c.search);
        rule.SetGesuchtenTextUebernehmen(c.takeSearch);
        rule.SetAnderenTextUebernehmen(c.takeOther);
        rule.SetWert(L"Wert");
        rule.SetAlternativtext(L"anders");
        EXPECT_EQ(Answer(rule, c.text), CString(c.answer));
    }
}

TEST_F(ValueRuleTest, TheSignRuleAnswersAFixedTextOrTheAmountInTheUsersLocale)
{
    // Amounts are read and written with the user's decimal separator. The override must live to
    // the end of the test, or "-12,5" and "12,5000" would depend on the machine's settings.
    const ScopedLocaleOverride german(L"de-DE");
    // The sign picks the pair of flags, and within the pair the fixed text goes before the amount.
    // The amount loses its minus and gets four decimals without grouping: "-12,5" becomes
    // "12,5000" and "1234" becomes "1234,0000". A text that is no number gives an empty answer
    // whatever the flags say. Blanks read as 0, but an empty column does not.
    const struct
    {
        const char* name;
        int fixedPositive;
        int amountPositive;
        int fixedNegative;
        int amountNegative;
        const wchar_t* text;
        const wchar_t* answer;
    } cases[] = {
        {"a negative amount", 0, 1, 0, 1, L"-12,5", L"12,5000"},
        {"a positive amount", 0, 1, 0, 1, L"1234", L"1234,0000"},
        {"0 counts as positive", 1, 0, 0, 1, L"0", L"plus"},
        {"the fixed negative text", 0, 1, 1, 0, L"-3", L"minus"},
        {"the negative amount", 1, 0, 0, 1, L"-3", L"3,0000"},
        {"both positive flags on: the fixed text", 1, 1, 0, 1, L"7", L"plus"},
        {"both negative flags off", 0, 1, 0, 0, L"-3", L""},
        {"blanks only read 0", 0, 1, 0, 1, L"  ", L"0,0000"},
        {"two separators are no number", 0, 1, 0, 1, L"1.234,56", L""},
        {"letters", 0, 1, 0, 1, L"zwölf", L""},
        {"a lone minus", 0, 1, 0, 1, L"-", L""},
        {"an empty column", 0, 1, 0, 1, L"", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CVorzeichen rule;
        rule.SetSpalte(1);
        rule.SetFesterWertPositiv(c.fixedPositive);
        rule.SetBetragPositiv(c.amountPositive);
        rule.SetFesterWertNegativ(c.fixedNegative);
        rule.SetBetragNegativ(c.amountNegative);
        // The first text belongs to amounts from 0 upwards, the second to those below 0.
        rule.SetGroesserwert(L"plus");
        rule.SetKleinerwert(L"minus");
        EXPECT_EQ(Answer(rule, c.text), CString(c.answer));
    }
}

TEST_F(ValueRuleTest, AColumnBeyondTheLineThrowsAndTheBareRuleAnswersNothing)
{
    CNummernkreis numbers;
    CSuchtext search;
    CVorzeichen sign;
    for (CImportValueRule* pRule :
         {static_cast<CImportValueRule*>(&numbers), static_cast<CImportValueRule*>(&search),
          static_cast<CImportValueRule*>(&sign)})
    {
        // The line has three columns, so 4 is the first column that throws and 3 the last that
        // does not. Both sides of the limit are checked for each rule class.
        pRule->SetSpalte(4);
        EXPECT_TRUE(ThrowsInvalidArgument(*pRule, Line({L"a", L"b", L"c"}))) << ToUTF8(pRule->GetTypeName());
        pRule->SetSpalte(3);
        EXPECT_FALSE(ThrowsInvalidArgument(*pRule, Line({L"a", L"b", L"c"})));
    }
    // The base class reads no column, so it has nothing to throw about and its answer is empty.
    CImportfelderganzung bare;
    EXPECT_EQ(bare.ApplyRule(Line({L"4711"})), CString());
}

TEST_F(ValueRuleTest, AFieldWithoutColumnTakesTheFirstRuleTextThatIsNotEmpty)
{
    std::unique_ptr<CImport_Feld> pField(NewField(L"Ziel"));
    auto* pBare = new CImportfelderganzung; // the field's
    AddChild(*pField, L"Importfeldergänzung", pBare);
    // "fehlt" is not in column 1 and no alternative text is set, so this rule answers an empty
    // text and the field goes on to the next one.
    auto* pEmpty = new CSuchtext; // the field's
    pEmpty->SetSpalte(1);
    pEmpty->SetSuchtext(L"fehlt");
    AddChild(*pField, L"Importfeldergänzung", pEmpty);
    auto* pNumbers = new CNummernkreis; // the field's
    pNumbers->SetSpalte(2);
    pNumbers->SetMaxNummer(100);
    AddChild(*pField, L"Importfeldergänzung", pNumbers);
    auto* pLast = new CSuchtext; // the field's
    pLast->SetSpalte(1);
    AddChild(*pField, L"Importfeldergänzung", pLast);
    AddExtraColumn(*pField, NewExtraColumn(1, L"P "));
    // The bare rule and the failed search give nothing, so the number rule supplies 42 from "Nr
    // 42", which lies below its maximum of 100. The extra column then adds a line of its own: its
    // text "P " and column 1, "a".
    EXPECT_EQ(pField->ComputeValue(Line({L"a", L"Nr 42", L"c"})), CString(L"42\r\nP a"));
    EXPECT_EQ(pField->GetImageIndex(), ApplicationImageIndex(1102)) << "a field with rules gives a value";

    // The two rules in front still answer nothing, so the field reaches this one, and its
    // exception passes through ComputeValue to the caller.
    pNumbers->SetSpalte(4);
    bool thrown = false;
    try
    {
        pField->ComputeValue(Line({L"a", L"b", L"c"}));
    }
    catch (CInvalidArgException* e)
    {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown) << "a rule's column beyond the line ends the value";

    // The number rule still points at column 4 and would throw if asked. That the value comes out
    // as "c" proves that a field with its own column leaves its rules alone; the extra column is
    // still added.
    pField->SetSpalte(3);
    EXPECT_EQ(pField->ComputeValue(Line({L"a", L"b", L"c"})), CString(L"c\r\nP a"))
        << "the rules are not asked";
}

TEST_F(ValueRuleTest, TheRulesFieldsByNameAndTheirPlaceholders)
{
    CNummernkreis numbers;
    // The designation holds a placeholder itself. ReplacePlaceholders fills that one too, so
    // "[Bezeichnung]" ends as "Nr 7". Flags have no placeholder, and their brackets stay in the
    // text.
    numbers.SetBezeichnung(L"Nr [Spalte in Textdatei]");
    numbers.SetSpalte(7);
    numbers.SetMinNummer(10);
    CString text = L"[Bezeichnung]/[min-Nummer]/[Nummer übernehmen]";
    numbers.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"Nr 7/10/[Nummer übernehmen]"));
    // With "Key " in front, a text field answers its raw text, placeholders unfilled. The number
    // and the flag asked this way answer an empty text.
    EXPECT_EQ(numbers.GetFieldText(L"Key Bezeichnung"), CString(L"Nr [Spalte in Textdatei]"));
    EXPECT_EQ(numbers.GetFieldText(L"Key Spalte in Textdatei"), CString());
    EXPECT_EQ(numbers.GetFieldText(L"Key Nummer übernehmen"), CString());
    EXPECT_EQ(numbers.GetFieldText(L"Nummer übernehmen"), CString(L"Ja"));
    EXPECT_EQ(numbers.GetFieldText(L"min-Nummer"), CString(L"10"));
    // The result 1 says that the name is known, not that the text made sense: "Wort" also returns
    // 1 and turns the flag off. "ja", "y" and "2" turn a flag on, "-1" turns it off.
    EXPECT_EQ(numbers.SetFieldText(L"Text übernehmen", L"ja"), 1);
    EXPECT_EQ(numbers.GetTextUebernehmen(), 1);
    EXPECT_EQ(numbers.SetFieldText(L"Text übernehmen", L"-1"), 1);
    EXPECT_EQ(numbers.GetTextUebernehmen(), 0);
    EXPECT_EQ(numbers.SetFieldText(L"Nummer übernehmen", L"2"), 1);
    EXPECT_EQ(numbers.GetNummerUebernehmen(), 1);
    EXPECT_EQ(numbers.SetFieldText(L"Nummer übernehmen", L"Wort"), 1);
    EXPECT_EQ(numbers.GetNummerUebernehmen(), 0);
    // Reading skips the leading blank and stops at the first character that is no digit, so "
    // -12x" gives -12.
    EXPECT_EQ(numbers.SetFieldText(L"max-Nummer", L" -12x"), 1);
    EXPECT_EQ(numbers.GetMaxNummer(), -12);
    // The record's id can be read by name but not written, hence 0.
    EXPECT_EQ(numbers.SetFieldText(L"DataNoteId", L"3"), 0);

    CSuchtext search;
    EXPECT_EQ(search.SetFieldText(L"Suchtext_", L"X"), 1);
    EXPECT_EQ(search.GetFieldText(L"Key Suchtext_"), CString(L"X"));
    EXPECT_EQ(search.SetFieldText(L"Suchtext", L"Y"), 0) << "the name ends in an underscore";
    EXPECT_EQ(search.GetFieldText(L"Suchtext"), CString());
    text = L"[Suchtext_]";
    search.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"X"));

    CVorzeichen sign;
    EXPECT_EQ(sign.GetFieldText(L"Betrag "), CString(L"Ja"));
    EXPECT_EQ(sign.GetFieldText(L"fester Wert "), CString(L"Nein"));
    // Two flags differ in name only by a trailing blank. The name without it reaches the negative
    // flag and must leave the positive one at 0, so names may not be trimmed.
    EXPECT_EQ(sign.SetFieldText(L"fester Wert", L"y"), 1);
    EXPECT_EQ(sign.GetFesterWertNegativ(), 1);
    EXPECT_EQ(sign.GetFesterWertPositiv(), 0);
    sign.SetGroesserwert(L"G");
    sign.SetKleinerwert(L"K");
    text = L"[Groesserwert][Kleinerwert][Betrag]";
    sign.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"GK[Betrag]"));

    CImportfelderganzung bare;
    EXPECT_EQ(bare.GetFieldText(L"DataNoteId"), CString(L"-"));
    EXPECT_EQ(bare.SetFieldText(L"Bezeichnung", L"x"), 0);
}
} // namespace
