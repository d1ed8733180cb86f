/*
 * Checks the report without a drawing surface: its presets, the entries it makes and owns, and its
 * text, RTF and HTML output. Entries go in through the add operations and are read back one by one
 * with TextAt, or as a whole through an array of lines or a sink that records the HTML calls. The
 * entry list comes into being with the first addition, so EntryCount tells a report without a list
 * from one with an empty list. Ownership is watched by small classes that report their own
 * deletion through a pointer, whose target has to outlive the report. The placeholder tests fix
 * locale and clock before any text is made.
 */
#include "reports/Bericht.h"
#include "CStringPrinting.h"
#include "RecordingHtmlSink.h"
#include "foundation/system/jobs/FakeTime.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/Arrays.h"
#include "reports/BerichtTextKinds.h"
#include "reports/HeaderFooterOverride.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// ASSERT macros need a function without a return value, so a failed check here does not end the
// test. Callers make sure of the entry count first, because the pointers are used in any case.
const CBericht_Textdef& TextAt(const CBericht& report, INT_PTR index)
{
    const CObArray* pEntries = report.GetEntries();
    EXPECT_NE(pEntries, nullptr);
    const auto* pText = dynamic_cast<const CBericht_Textdef*>(pEntries->GetAt(index));
    EXPECT_NE(pText, nullptr);
    return *pText;
}

// Answers -1 as long as the report has no list and 0 for a list without entries.
INT_PTR EntryCount(const CBericht& report)
{
    return report.GetEntries() ? report.GetEntries()->GetSize() : -1;
}

TEST(Bericht, ANewReportHasThePageSetUpOfItsFields)
{
    CBericht report;
    EXPECT_EQ(report.GetEntries(), nullptr);
    // The getters are read while the table is built, so the table holds the state before any other
    // call; the name tells which field failed.
    const struct
    {
        const char* field;
        int value;
        int expected;
    } numbers[] = {
        {"logo x", report.GetLogoX(), 0},
        {"logo y", report.GetLogoY(), 0},
        {"text indent", report.GetTextIndent(), 0},
        {"gap above footer", report.GetGapAboveFooter(), 40},
        {"gap below header", report.GetGapBelowHeader(), 40},
        {"footer height", report.GetFooterHeight(), 40},
        {"header height", report.GetHeaderHeight(), 140},
        {"header on first page", report.GetHeaderOnFirstPage(), 1},
        {"footer rule", report.GetFooterRule(), 1},
        {"header rule", report.GetHeaderRule(), 1},
        {"page width", report.GetPageWidth(), 600},
        {"page height", report.GetPageHeight(), 0},
        {"left margin", report.GetLeftMargin(), 40},
        {"top margin", report.GetTopMargin(), 120},
        {"right margin", report.GetRightMargin(), 40},
        {"bottom margin", report.GetBottomMargin(), 40},
        {"header font size", report.GetHeaderFontSize(), 9},
        {"more pages", report.GetMorePages(), 0},
        {"page counter", report.GetPageCounter(), 0},
        {"page to draw", report.GetPageToDraw(), 0},
        {"total pages", report.GetTotalPages(), 1},
        {"preview flag", report.GetPreviewFlag(), 0},
        {"x", report.GetPosX(), 0},
        {"y", report.GetPosY(), 0},
    };
    for (const auto& number : numbers)
        EXPECT_EQ(number.value, number.expected) << number.field;
    EXPECT_EQ(report.GetTextSize(), 10.0);
    EXPECT_EQ(report.GetSmallTextSize(), 8.0);
    EXPECT_EQ(report.GetHeadingSize(), 13.0);
    EXPECT_EQ(report.GetHeading2Size(), 12.0);
    EXPECT_EQ(report.GetFooterRight(), L"[Seite]/[Seiten]");
    EXPECT_EQ(report.GetHeaderRight(), L"[Druckdatum]");
    for (const CString& text : {report.GetFooterLeft(), report.GetHeaderLeft(), report.GetLogoFile(),
                                report.GetStyleClass(), report.GetInfoText1(), report.GetInfoText5()})
        EXPECT_EQ(text, L"");
    EXPECT_EQ(report.GetHeaderFooterOverride(), nullptr);
}

TEST(Bericht, ANewReportGivesOnlyTheFramesOfItsOutputs)
{
    CBericht report;
    CStringArray lines;
    report.GetTextLines(&lines, 0);
    report.OutputLines(&lines, 1);
    EXPECT_EQ(lines.GetSize(), 0);
    // Filled beforehand to show that GetRtf replaces the string and does not append to it.
    CString rtf = L"old content";
    report.GetRtf(rtf);
    EXPECT_EQ(rtf, CString(ReportRtfHeader) + L"}");
    CRecordingHtmlSink sink;
    report.WriteHtmlBlocks(&sink);
    report.WriteHtmlCell(&sink);
    // Both calls come from the cell, which writes its frame even without content; the blocks write
    // nothing for a report without entries.
    EXPECT_EQ(sink.Calls(), (std::vector<CString>{L"block:<td>", L"text:</td>"}));
    CString html;
    report.AppendHtmlParagraphs(html);
    EXPECT_EQ(html, L"");
}

TEST(Bericht, TheAddOperationsMakeTheirKindWithItsSettings)
{
    CBericht report;
    // An entry gets the style class when it is added, so the class is set first. The positioned
    // entries stay without one, and AddStyledText uses its own.
    report.SetStyleClass(L"rs");
    report.AddHeading(L"H1");
    report.AddHeading2(L"H2");
    report.AddHeadingAt(L"Hat", 2.5, 4.0);
    report.AddText(L"T", 7, 30, 11);
    report.AddBoldText(L"B", 8, 31, 12);
    report.AddSmallText(L"S", 9, 32, 13);
    report.AddStyledText(L"own", L"ST");
    report.AddTextAt(L"TA", 1.5, 3.25, 10, 33, 14);

    // What a call does not pass comes from its kind: headings get 60 units before them,
    // second-level ones 90, and both an indent of 5 and 20 units after. The last three columns
    // differ from 0 for the two positioned entries alone.
    const struct
    {
        // A type_info cannot be copied, so the table refers to it; the object lives until the
        // program ends.
        const std::type_info& kind;
        const wchar_t* text;
        const wchar_t* styleClass;
        int spaceBefore, extraValue, indent, spaceAfter, positioned;
        double left, top;
    } expected[] = {
        {typeid(CBericht_Ueberschrift), L"H1", L"rs", 60, 0, 5, 20, 0, 0, 0},
        {typeid(CBericht_Ueberschrift2), L"H2", L"rs", 90, 0, 5, 20, 0, 0, 0},
        {typeid(CBericht_Ueberschrift), L"Hat", L"", 60, 0, 5, 20, 1, 2.5, 4.0},
        {typeid(CBericht_Text), L"T", L"rs", 0, 7, 30, 11, 0, 0, 0},
        {typeid(CBericht_Fetttext), L"B", L"rs", 0, 8, 31, 12, 0, 0, 0},
        {typeid(CBericht_Kleiner_Text), L"S", L"rs", 0, 9, 32, 13, 0, 0, 0},
        {typeid(CBericht_Text), L"ST", L"own", 0, 0, 20, 20, 0, 0, 0},
        {typeid(CBericht_Text), L"TA", L"", 0, 10, 33, 14, 1, 1.5, 3.25},
    };
    ASSERT_EQ(EntryCount(report), std::size(expected));
    for (INT_PTR i = 0; i < EntryCount(report); ++i)
    {
        const CBericht_Textdef& entry = TextAt(report, i);
        const auto& want = expected[i];
        SCOPED_TRACE(ToUTF8(want.text));
        // Compares the exact kind, since a derived kind would also pass the cast in TextAt.
        EXPECT_EQ(typeid(entry), want.kind);
        EXPECT_EQ(entry.GetReport(), &report);
        EXPECT_EQ(entry.GetText(), want.text);
        EXPECT_EQ(entry.GetStyleClass(), want.styleClass);
        EXPECT_EQ(entry.GetSpaceBefore(), want.spaceBefore);
        EXPECT_EQ(entry.GetExtraValue(), want.extraValue);
        EXPECT_EQ(entry.GetIndent(), want.indent);
        EXPECT_EQ(entry.GetSpaceAfter(), want.spaceAfter);
        EXPECT_EQ(entry.GetPositioned(), want.positioned);
        EXPECT_EQ(entry.GetLeftCm(), want.left);
        EXPECT_EQ(entry.GetTopCm(), want.top);
        EXPECT_EQ(entry.GetFirstLine(), 1);
        EXPECT_EQ(entry.GetLastLine(), 1);
        // Every kind answers the entry's run-time class, which the report walks by.
        EXPECT_EQ(entry.GetRuntimeClass(), RUNTIME_CLASS(CBerichteintrag));
    }
}

TEST(Bericht, AddEntryTakesTheEntryOverAndANullEntryOnlyMakesTheList)
{
    CBericht report;
    // A null entry adds nothing, yet the list exists afterwards: the count goes from -1 to 0.
    report.AddEntry(nullptr);
    EXPECT_EQ(EntryCount(report), 0);
    auto* pEntry = new CBericht_Text;
    report.AddEntry(pEntry);
    EXPECT_EQ(EntryCount(report), 1);
    EXPECT_EQ(pEntry->GetReport(), &report);
}

// A text and the entries expected from it; no entries means that not even the list is made.
struct TextLinesCase
{
    const wchar_t* text;
    std::vector<const wchar_t*> entries;
};

TEST(Bericht, AddTextLinesAddsOneBodyTextPerLineWithTheMarkOfTheFirst)
{
    // A mark is the first eight characters when they begin with "(Size"; it is repeated before
    // each later line, and the two characters before its bracket are not checked, as XY shows. A
    // mark without text after it adds no entry, while a line feed at the end adds an empty last
    // one.
    const TextLinesCase cases[] = {
        {L"(Size+1)eins\r\nzwei", {L"(Size+1)eins", L"(Size+1)zwei"}},
        {L"eins\nzwei\n", {L"eins", L"zwei", L""}},
        {L"", {}},
        {L"(Size+1)", {}},
        {L"(Size", {}},
        {L"(SizeXY)a\nb", {L"(SizeXY)a", L"(SizeXY)b"}},
        // Quotes are prose here: kept, and a line feed between them still ends a line.
        {L"\"Zitat\nEnde\" gesagt", {L"\"Zitat", L"Ende\" gesagt"}},
    };
    for (const TextLinesCase& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text));
        CBericht report;
        report.SetStyleClass(L"z");
        report.AddTextLines(c.text, 3, 25, 15);
        ASSERT_EQ(EntryCount(report), c.entries.empty() ? -1 : static_cast<INT_PTR>(c.entries.size()));
        const INT_PTR n = static_cast<INT_PTR>(c.entries.size());
        for (INT_PTR j = 0; j < n; ++j)
        {
            const CBericht_Textdef& entry = TextAt(report, j);
            EXPECT_EQ(typeid(entry), typeid(CBericht_Text));
            EXPECT_EQ(entry.GetText(), c.entries[j]);
            // The two flags bound the group of lines: the first opens and the last closes the
            // division that a style class gives them in the HTML blocks.
            EXPECT_EQ(entry.GetFirstLine(), j == 0 ? 1 : 0);
            EXPECT_EQ(entry.GetLastLine(), j == n - 1 ? 1 : 0);
            EXPECT_EQ(entry.GetExtraValue(), 3);
            EXPECT_EQ(entry.GetIndent(), 25);
            EXPECT_EQ(entry.GetSpaceAfter(), 15);
            EXPECT_EQ(entry.GetStyleClass(), L"z");
        }
    }
}

TEST(Bericht, AddTextLinesBreaksALineOver8192CharactersAtItsNextBlank)
{
    // A blank ends the line once more than 8192 characters stand before it, and the blank itself
    // is dropped. Here 8193 come first, so "rest" becomes an entry of its own; in the second
    // report the blank follows exactly 8192, and the line stays whole at 8197.
    const CString longWord(L'x', 8193);
    CBericht report;
    report.AddTextLines(longWord + L" rest", 0, 5, 20);
    ASSERT_EQ(EntryCount(report), 2);
    EXPECT_EQ(TextAt(report, 0).GetText(), longWord);
    EXPECT_EQ(TextAt(report, 1).GetText(), L"rest");

    // 8192 characters are not more than the limit: the line stays whole.
    CBericht fits;
    fits.AddTextLines(CString(L'x', 8192) + L" rest", 0, 5, 20);
    EXPECT_EQ(EntryCount(fits), 1);
}

TEST(Bericht, StyledLinesShareOneDivisionInTheHtmlBlocks)
{
    CBericht report;
    report.SetStyleClass(L"k");
    report.AddTextLines(L"a\r\nb\r\nc", 0, 5, 20);
    CRecordingHtmlSink sink;
    report.WriteHtmlBlocks(&sink);
    // Each line ends with a break, the last one too, and the class stands once on the division
    // around them. If the flags of the first or last line were lost, the division would not open
    // or close.
    EXPECT_EQ(sink.Calls(),
              (std::vector<CString>{L"block:<div class=\"k\">a<BR>", L"block:b<BR>", L"block:c<BR></div>"}));
}

// An entry from outside with a number of items, as AddEntryWithHeading asks for.
class CCountedEntry : public CBericht_Text
{
public:
    // The text gives the entry a line of its own in the output. The flag is written by the
    // destructor, so the caller's variable has to live longer than the entry.
    CCountedEntry(int items, bool* pDeleted) : m_items(items), m_pDeleted(pDeleted) { SetText(L"Tabelle"); }
    ~CCountedEntry() override { *m_pDeleted = true; }
    int GetItemCount() const override { return m_items; }

private:
    int m_items;
    bool* m_pDeleted;
};

TEST(Bericht, AddEntryWithHeadingLeavesOutAnEntryWithTooFewItems)
{
    // With needsTwo set, one item is too few; without it one is enough, but none is not. An entry
    // left out is replaced by the fallback text, or by nothing if that is empty. A kept entry
    // comes after a blank line, the heading and its dashes.
    const struct
    {
        int items;
        int needsTwo;
        const wchar_t* fallback;
        bool kept;
        std::vector<CString> lines;
    } cases[] = {
        {1, 1, L"keine Daten", false, {L"keine Daten", L""}},
        {0, 0, L"keine Daten", false, {L"keine Daten", L""}},
        {1, 1, L"", false, {}},
        {2, 1, L"keine Daten", true, {L"", L"Kopf", L"----", L"Tabelle", L""}},
        {1, 0, L"keine Daten", true, {L"", L"Kopf", L"----", L"Tabelle", L""}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.items << " items, needs two " << c.needsTwo);
        bool deleted = false;
        {
            // The inner block ends the report's life before the last check, which expects a kept
            // entry to be deleted with it.
            CBericht report;
            CBerichteintrag* pEntry = new CCountedEntry(c.items, &deleted);
            // The call takes the pointer by reference and sets it to null when it deletes the
            // entry, so the address is noted beforehand for the comparison.
            CBerichteintrag* const pGiven = pEntry;
            report.AddEntryWithHeading(pEntry, c.needsTwo, L"Kopf", c.fallback);
            EXPECT_EQ(pEntry, c.kept ? pGiven : nullptr);
            // An entry left out is already deleted when the call returns; a kept one still lives
            // in the report.
            EXPECT_EQ(deleted, !c.kept);
            CStringArray lines;
            report.GetTextLines(&lines, 0);
            EXPECT_EQ(std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize()), c.lines);
            if (!c.kept && !c.lines.empty())
            {
                // The fallback text is a body text with indent 20 and 20 units after it.
                EXPECT_EQ(TextAt(report, 0).GetIndent(), 20);
                EXPECT_EQ(TextAt(report, 0).GetSpaceAfter(), 20);
            }
        }
        EXPECT_TRUE(deleted);
    }
}

TEST(Bericht, AddEntryWithHeadingWithoutAHeadingAddsOnlyTheEntry)
{
    bool deleted = false;
    CBericht report;
    CBerichteintrag* pEntry = new CCountedEntry(3, &deleted);
    // Three items are enough even with needsTwo set, so the entry is kept; the empty heading adds
    // no entry before it.
    report.AddEntryWithHeading(pEntry, 1, L"", L"");
    EXPECT_EQ(EntryCount(report), 1);
    EXPECT_EQ(report.GetEntries()->GetAt(0), pEntry);
}

TEST(Bericht, ClearRemovesOnlyTheEntriesAndTheDrawingPosition)
{
    bool deleted = false;
    CBericht report;
    report.AddEntry(new CCountedEntry(0, &deleted));
    report.SetPosX(70);
    report.SetPosY(80);
    report.SetPageToDraw(3);
    report.SetPageCounter(4);
    report.SetTotalPages(5);
    report.SetHeaderLeft(L"links");
    report.SetInfoText2(L"Info");
    report.SetTextIndent(2);
    // The values set above all differ, so a field that was mixed up or reset would show. Page to
    // draw, counter, total and texts survive the call: whoever fills the report again has to set
    // those that should change.
    report.Clear();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(report.GetEntries(), nullptr);
    EXPECT_EQ(report.GetPosX(), 0);
    EXPECT_EQ(report.GetPosY(), 0);
    EXPECT_EQ(report.GetPageToDraw(), 3);
    EXPECT_EQ(report.GetPageCounter(), 4);
    EXPECT_EQ(report.GetTotalPages(), 5);
    EXPECT_EQ(report.GetHeaderLeft(), L"links");
    EXPECT_EQ(report.GetInfoText2(), L"Info");
    EXPECT_EQ(report.GetTextIndent(), 2);
}

// Counts its deletions instead of setting a flag, so that a second deletion would show as well.
class CCountingOverride : public IHeaderFooterOverride
{
public:
    explicit CCountingOverride(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~CCountingOverride() override { ++*m_pDeleted; }
    CString GetFileName() const override { return L"kopf.txt"; }

private:
    int* m_pDeleted;
};

class CKeptObject : public CObject
{
};

TEST(Bericht, TheReportOwnsItsOverrideButNotTheObjectsItCollects)
{
    // Declared before the report, since the override still writes to it while the report is being
    // destroyed.
    int deleted = 0;
    // On the stack: a report that deleted it would end the run.
    CKeptObject kept;
    {
        CBericht report;
        report.AddObject(&kept);
        report.SetHeaderFooterOverride(new CCountingOverride(&deleted));
        auto* pSecond = new CCountingOverride(&deleted);
        report.SetHeaderFooterOverride(pSecond);
        // Setting another override deletes the one held before at once, not at the end of the
        // report.
        EXPECT_EQ(deleted, 1);
        // Setting the same object again keeps it.
        report.SetHeaderFooterOverride(pSecond);
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(report.GetHeaderFooterOverride()->GetFileName(), L"kopf.txt");
    }
    // One deletion came from the replacement and one from the report's end; setting the same
    // object again added none.
    EXPECT_EQ(deleted, 2);
}

// An entry whose going empties its report again, as a careless outside kind might.
class CReentrantEntry : public CBericht_Text
{
public:
    // Runs while the report's own DeleteEntries is still at work, so the inner call must find
    // nothing that would be deleted a second time. The base part is still alive here, so GetReport
    // can be used.
    ~CReentrantEntry() override { GetReport()->DeleteEntries(); }
};

TEST(Bericht, DeleteEntriesDeletesEachEntryOnceEvenWhenAnEntryReachesItsReport)
{
    bool first = false;
    bool last = false;
    CBericht report;
    report.AddEntry(new CCountedEntry(0, &first));
    // Placed in the middle: when it goes, one neighbour is already deleted and the other still
    // waits, so a double deletion and a forgotten entry would both come to light.
    report.AddEntry(new CReentrantEntry);
    report.AddEntry(new CCountedEntry(0, &last));
    report.DeleteEntries();
    EXPECT_TRUE(first);
    EXPECT_TRUE(last);
    EXPECT_EQ(report.GetEntries(), nullptr);
}

struct PlaceholderCase
{
    const wchar_t* text;
    const wchar_t* expected;
};

TEST(Bericht, ReplacePlaceholdersPutsInPagesAndTodaysDate)
{
    // The locale gives the date its order and its points, and the clock gives the day, so the
    // expected 10.06.2026 depends neither on the machine nor on the real date.
    ScopedLocaleOverride german(L"de-DE");
    CFakeClock clock;
    clock.SetLocalNow({2026, 6, 10, 14, 30, 5, 0});
    CBericht report;
    report.SetPageToDraw(2);
    report.SetTotalPages(5);
    // A placeholder is matched with its exact letters and its closing bracket; anything else stays
    // in the text as written. [Datum] and [Druckdatum] both give today's date.
    const PlaceholderCase cases[] = {
        {L"[Seite]/[Seiten]", L"2/5"},
        {L"Seite [Seite] von [Seiten]", L"Seite 2 von 5"},
        {L"[Druckdatum]", L"10.06.2026"},
        {L"am [Datum], gedruckt [Druckdatum]", L"am 10.06.2026, gedruckt 10.06.2026"},
        {L"[seite] [DATUM] [Seite", L"[seite] [DATUM] [Seite"},
        {L"ohne Platzhalter", L"ohne Platzhalter"},
    };
    for (const PlaceholderCase& c : cases)
        EXPECT_EQ(report.ReplacePlaceholders(c.text), c.expected) << ToUTF8(c.text);
}

TEST(Bericht, ReplacePlaceholdersWithoutADateWritesTheInvalidDate)
{
    ScopedLocaleOverride german(L"de-DE");
    CFakeClock clock;
    // A time with all fields 0 is no calendar date; both placeholders are still replaced, by the
    // text that stands for an invalid date, and not left in or emptied.
    clock.SetLocalNow({});
    CBericht report;
    EXPECT_EQ(report.ReplacePlaceholders(L"[Druckdatum] [Datum]"), L"ää.ää.ääää ää.ää.ääää");
}
} // namespace
