/*
 * Checks the text entries of a report through what they put out: font sizes, plain text lines,
 * RTF, LaTeX and HTML. Most tests build a CBericht on the stack, hand it to an entry with
 * SetReport, set the text and compare the output with literals. The report supplies the base sizes
 * and the text indent, so an entry is bound to it before those values are read. Tables carry the
 * cases where a number decides the result, and SCOPED_TRACE names the row that fails.
 */
#include "reports/BerichtTextKinds.h"
#include "CStringPrinting.h"
#include "RecordingHtmlSink.h"
#include "platform/Arrays.h"
#include "reports/Bericht.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
std::vector<CString> Lines(const CStringArray& lines)
{
    return std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize());
}

// Goes through the CBerichteintrag interface, so headings and body texts are rendered by the same
// call and compare as plain vectors.
std::vector<CString> TextLines(const CBerichteintrag& entry)
{
    CStringArray lines;
    entry.AppendTextLines(&lines, 0);
    return Lines(lines);
}

struct KindFacts
{
    // Serves as the trace label; the object itself comes from make, which builds a fresh entry for
    // each row.
    const char* kind;
    std::function<std::unique_ptr<CBericht_Textdef>()> make;
    int baseSize;
    int keepLines;
    int bold;
};

TEST(BerichtTextKinds, EachKindHasItsBaseSizeKeptLinesAndWeight)
{
    CBericht report;
    // The fractions show that a base size is cut and not rounded: 10.9 is expected as 10, 8.5 as 8
    // and 13.99 as 13.
    report.SetTextSize(10.9);
    report.SetSmallTextSize(8.5);
    report.SetHeadingSize(13.99);
    report.SetHeading2Size(12.0);
    const KindFacts kinds[] = {
        {"Textdef", [] { return std::make_unique<CBericht_Textdef>(); }, 10, 1, 0},
        {"Text", [] { return std::make_unique<CBericht_Text>(); }, 10, 1, 0},
        {"Fetttext", [] { return std::make_unique<CBericht_Fetttext>(); }, 10, 1, 1},
        {"Kleiner_Text", [] { return std::make_unique<CBericht_Kleiner_Text>(); }, 8, 1, 0},
        {"Ueberschrift", [] { return std::make_unique<CBericht_Ueberschrift>(); }, 13, 3, 1},
        {"Ueberschrift2", [] { return std::make_unique<CBericht_Ueberschrift2>(); }, 12, 2, 1},
    };
    for (const KindFacts& kind : kinds)
    {
        SCOPED_TRACE(kind.kind);
        std::unique_ptr<CBericht_Textdef> pEntry = kind.make();
        // An entry without a report has no size to take, so 0 is expected until SetReport supplies
        // one.
        EXPECT_EQ(pEntry->GetBaseFontSize(), 0);
        pEntry->SetReport(&report);
        EXPECT_EQ(pEntry->GetBaseFontSize(), kind.baseSize);
        EXPECT_EQ(pEntry->GetKeepLines(), kind.keepLines);
        EXPECT_EQ(pEntry->IsBold(), kind.bold);
        EXPECT_EQ(pEntry->GetItemCount(), 0);
    }
}

struct SizeMarkCase
{
    const wchar_t* text;
    int textPoints;    // body text, base 10
    int headingPoints; // level-1 heading, base 13
    // The text as a reader sees it in the outputs, while drawn is the text that goes with the
    // scaled font. The two differ when a mark has the right shape but no known step.
    const wchar_t* display;
    const wchar_t* drawn;
};

TEST(BerichtTextKinds, ASizeMarkScalesTheFontAndLeavesTheShownText)
{
    // The expected sizes fit one factor per mark with the fraction cut. For (Size+1), 10 * 1.2
    // gives 12 and 13 * 1.2 = 15.6 gives 15; for (Size-1), 13 * 0.9 = 11.7 gives 11.
    const SizeMarkCase cases[] = {
        {L"(Size+1)Text", 12, 15, L"Text", L"Text"},
        {L"(Size+2)Text", 14, 18, L"Text", L"Text"},
        {L"(Size+3)Text", 18, 23, L"Text", L"Text"},
        {L"(Size-1)Text", 9, 11, L"Text", L"Text"},
        {L"(Size-2)Text", 8, 10, L"Text", L"Text"},
        {L"(Size-3)Text", 7, 9, L"Text", L"Text"},
        // The shape of a mark without its meaning: no scaling, drawn whole, shown without it.
        {L"(SizeXY)Text", 10, 13, L"Text", L"(SizeXY)Text"},
        {L"(Size+", 10, 13, L"", L"(Size+"},
        {L"(size+2)Text", 10, 13, L"(size+2)Text", L"(size+2)Text"},
        {L"Text (Size+2)", 10, 13, L"Text (Size+2)", L"Text (Size+2)"},
    };
    // No sizes are set here, so the bases 10 and 13 are those of a new report.
    CBericht report;
    for (const SizeMarkCase& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.text));
        CBericht_Text text;
        CBericht_Ueberschrift heading;
        // The casts give both pointers one type, which the braced list needs to be iterated.
        for (CBericht_Textdef* pEntry :
             {static_cast<CBericht_Textdef*>(&text), static_cast<CBericht_Textdef*>(&heading)})
        {
            pEntry->SetReport(&report);
            pEntry->SetText(c.text);
            EXPECT_EQ(pEntry->GetDisplayText(), c.display);
            EXPECT_EQ(pEntry->GetDrawnText(), c.drawn);
        }
        EXPECT_EQ(text.GetScaledFontSize(), c.textPoints);
        EXPECT_EQ(heading.GetScaledFontSize(), c.headingPoints);
    }
}

TEST(BerichtTextKinds, AMarkedBodyTextShowsWithoutItsMarkButKeepsItInLatex)
{
    CBericht report;
    report.AddText(L"(Size+2)Text", 0, 5, 20);
    CString rtf;
    report.GetRtf(rtf);
    EXPECT_EQ(rtf, CString(ReportRtfHeader) + L"\\pard\\li0 Text\\par }");
    CStringArray lines;
    report.GetTextLines(&lines, 0);
    // A body text closes with an empty line, so one line of text makes two entries in the array.
    EXPECT_EQ(Lines(lines), (std::vector<CString>{L"Text", L""}));
    CString html;
    report.AppendHtmlParagraphs(html);
    EXPECT_EQ(html, L"<p>Text</p>\n");
    CString latex;
    // The LaTeX output takes the text as it was set, so the mark is still there, unlike in the
    // three outputs above.
    static_cast<const CBerichteintrag*>(report.GetEntries()->GetAt(0))->AppendLatex(latex);
    EXPECT_EQ(latex, L"(Size+2)Text\\par\n ");
}

TEST(BerichtTextKinds, RecordTextCannotBringMarkupIntoHtmlBlocksOrCells)
{
    CBericht report;
    CBericht_Text text;
    text.SetReport(&report);
    text.SetText(L"a<b");
    CRecordingHtmlSink block;
    text.WriteHtml(&block);
    // Without a style class the entry writes through the text call and ends with two breaks. With
    // a class, as below, it writes a block with a div and no breaks.
    EXPECT_EQ(block.Calls(), (std::vector<CString>{L"text:a&lt;b<BR><BR>"}));

    CBericht_Fetttext bold;
    bold.SetText(L"<script>\"x\" & y</script>");
    // The quote in the class name would end the attribute early if it were copied as it stands; it
    // has to arrive as &quot;.
    bold.SetStyleClass(L"a\" onclick=\"b");
    CRecordingHtmlSink styled;
    bold.WriteHtml(&styled);
    // Both calls record into the same sink. The bold tag appears in the cell text but not in the
    // styled block, where the class stands in its place.
    bold.WriteHtmlCellText(&styled);
    EXPECT_EQ(styled.Calls(),
              (std::vector<CString>{
                  L"block:<div class=\"a&quot; onclick=&quot;b\">&lt;script&gt;&quot;x&quot; &amp; "
                  L"y&lt;/script&gt;</div>",
                  L"text:<b>&lt;script&gt;&quot;x&quot; &amp; y&lt;/script&gt;</b>"}));
}

TEST(BerichtTextKinds, ParagraphsTurnLineBreaksAndUmlautsIntoHtml)
{
    CBericht_Text text;
    // The pair \r\n must give a single <BR>, not one for each character.
    text.SetText(L"Größe\r\n<2>");
    CString html;
    text.AppendHtmlParagraph(html);
    // Appends to the same string, so the comparison also shows that neither call clears what is
    // already there.
    text.AppendHtmlInline(html);
    EXPECT_EQ(html, L"<p>Gr&ouml;&szlig;e<BR>&lt;2&gt;</p>\nGr&ouml;&szlig;e<BR>&lt;2&gt;");
}

TEST(BerichtTextKinds, HeadingsAreUnderlinedBehindTheTextIndent)
{
    CBericht report;
    report.SetTextIndent(2);
    CBericht_Ueberschrift heading;
    heading.SetReport(&report);
    heading.SetText(L"Titel");
    // The underline has one sign per letter of the shown text and stands behind the two blanks of
    // the text indent, while the title line itself gets none.
    EXPECT_EQ(TextLines(heading), (std::vector<CString>{L"Titel", L"  =====", L""}));
    CBericht_Ueberschrift2 heading2;
    heading2.SetReport(&report);
    heading2.SetText(L"(Size+1)Titel");
    // The second level puts its empty line before the title instead of after the underline. The
    // mark does not count for the length: (Size+1)Titel gets five dashes.
    EXPECT_EQ(TextLines(heading2), (std::vector<CString>{L"", L"Titel", L"  -----"}));
}

struct BodyLinesCase
{
    int textIndent;
    int indent;
    CString text;
    std::vector<CString> lines;
};

TEST(BerichtTextKinds, BodyLinesStandBehindTheirIndentAndWrapAt80LessTheTextIndent)
{
    // The lengths sit on both sides of the limit. With N = 0, 70 + 1 + 10 = 81 is over 80 and
    // breaks at the next blank, but 70 + 1 + 9 = 80 is not, so x still joins the line. With N = 2
    // the limit is 78, so 79 letters break and 78 do not.
    const CString word70(L'w', 70);
    const CString word78(L'v', 78);
    const CString word79(L'u', 79);
    const BodyLinesCase cases[] = {
        {0, 5, L"eins\nzwei", {L"eins", L"zwei", L""}},
        {0, 20, L"a", {L"a", L""}},
        {0, 21, L"a", {L" a", L""}},
        {0, 45, L"a", {L"  a", L""}},
        {3, 45, L"a", {L"     a", L""}},
        {0, 5, L"", {L""}},
        // A line is broken at the first blank that comes once it holds more than 80 - N.
        {0, 5, word70 + L" 1234567890 x y", {word70 + L" 1234567890", L"x y", L""}},
        {0, 5, word70 + L" 123456789 x y", {word70 + L" 123456789 x", L"y", L""}},
        {2, 5, word79 + L" a", {L"  " + word79, L"  a", L""}},
        {2, 5, word78 + L" a", {L"  " + word78 + L" a", L""}},
        // Quotes stay, also at the start of a line.
        {0, 5, L"\"Zitat\" und \"mehr", {L"\"Zitat\" und \"mehr", L""}},
    };
    for (const BodyLinesCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << ToUTF8(c.text) << " N " << c.textIndent << " indent " << c.indent);
        CBericht report;
        report.SetTextIndent(c.textIndent);
        CBericht_Kleiner_Text small;
        small.SetReport(&report);
        small.SetIndent(c.indent);
        small.SetText(c.text);
        EXPECT_EQ(TextLines(small), c.lines);
    }
}

// There is nothing to compare: the test passes when the calls return without touching the null
// pointer. The entries have no report either, so they must also cope with that.
TEST(BerichtTextKinds, OutputsWithoutAnArrayOrASinkDoNothing)
{
    CBericht_Ueberschrift heading;
    heading.SetText(L"x");
    heading.AppendTextLines(nullptr, 0);
    CBericht_Text text;
    text.SetText(L"x");
    text.AppendLines(nullptr, 1);
    text.WriteHtml(nullptr);
    text.WriteHtmlCellText(nullptr);
    CBericht report;
    report.AddText(L"x", 0, 5, 20);
    report.GetTextLines(nullptr, 0);
    report.WriteHtmlCell(nullptr);
}
} // namespace
