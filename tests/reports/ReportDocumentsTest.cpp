/*
 * Checks what a report writes as a whole in each of its forms: the RTF document, the HTML
 * paragraphs, blocks and cells, and the plain text lines. Each test fills a CBericht, lets it walk
 * its entries into a string, an array or a recording sink, and compares the full result. Small
 * entry classes defined here fail, echo their flag or add to their own report, so the expected
 * values also pin down how the walk treats its entries.
 */
#include "CStringPrinting.h"
#include "RecordingHtmlSink.h"
#include "platform/Arrays.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "reports/Bericht.h"
#include "reports/BerichtTextKinds.h"

#include <gtest/gtest.h>

namespace
{
std::vector<CString> Lines(const CStringArray& lines)
{
    return std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize());
}

// An entry of the outside component that writes a part of every output and then fails
// with a framework exception.
class CFailingEntry : public CBerichteintrag
{
public:
    void AppendRtf(CString& rtf) const override
    {
        // Written before the throw, so the test can tell whether a half-written piece is dropped:
        // the expected document holds no "halb".
        rtf += L"\\pard halb";
        AfxThrowNotSupportedException();
    }
    void AppendHtmlParagraph(CString& html) const override
    {
        html += L"<p>halb";
        AfxThrowNotSupportedException();
    }
    void AppendTextLines(CStringArray* pLines, int /*flag*/) const override
    {
        pLines->Add(L"halb");
        // Another exception class than in the other outputs, so catching just the not-supported
        // one would not be enough.
        AfxThrowMemoryException();
    }
    void WriteHtml(IHtmlSink* /*pSink*/) const override { AfxThrowNotSupportedException(); }
    void WriteHtmlCellText(IHtmlSink* /*pSink*/) const override { AfxThrowNotSupportedException(); }
};

CBericht& ReportWithFailingEntry(CBericht& report)
{
    report.AddText(L"vorher", 0, 5, 20);
    report.AddEntry(new CFailingEntry);
    // Stands behind the failing entry and is expected in no output: the walk stops at the failure
    // and does not skip over it.
    report.AddText(L"nachher", 0, 5, 20);
    return report;
}

TEST(ReportDocuments, TheRtfDocumentIsOneLineOfHeaderParagraphsAndEnd)
{
    CBericht report;
    report.AddText(L"Hallo", 0, 5, 20);
    CString rtf;
    report.GetRtf(rtf);
    EXPECT_EQ(rtf,
              L"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New "
              L"Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408\\pard\\li0 Hallo\\par }");
    report.AddHeading(L"Kopf");
    report.SetTextIndent(3);
    // The same string is filled again, and the result starts with a single header, so GetRtf
    // replaces what it is given. The indent was set after "Hallo" was added and still reaches it
    // as \li3: it is read when the report is written.
    report.GetRtf(rtf);
    EXPECT_EQ(rtf, CString(ReportRtfHeader) +
                       L"\\pard\\li3 Hallo\\par \\pard\\b\\f0\\fs28 \\li3 Kopf\\b0\\fs20\\par }");
}

TEST(ReportDocuments, TheTextLinesOfAHeadingAndABodyText)
{
    CBericht report;
    report.AddHeading(L"Titel");
    report.AddText(L"Zeile eins\r\nZeile zwei", 0, 5, 20);
    CStringArray lines;
    // Already in the array, to show that the lines are appended.
    lines.Add(L"schon da");
    report.GetTextLines(&lines, 1);
    // The underline is as long as the heading, five signs for "Titel". The body is split at the
    // line feed alone, so "Zeile eins" keeps its carriage return, and an empty line closes each
    // entry.
    EXPECT_EQ(Lines(lines), (std::vector<CString>{L"schon da", L"Titel", L"=====", L"", L"Zeile eins\r",
                                                  L"Zeile zwei", L""}));
}

TEST(ReportDocuments, AFailingEntryCutsEachOutputAfterTheEntriesBeforeIt)
{
    CBericht report;
    ReportWithFailingEntry(report);
    ScopedMessageBoxScript messages;

    CString rtf;
    report.GetRtf(rtf);
    // The closing brace still follows, so the cut document remains complete RTF.
    EXPECT_EQ(rtf, CString(ReportRtfHeader) + L"\\pard\\li0 vorher\\par }");

    CString html = L"<body>";
    report.AppendHtmlParagraphs(html);
    EXPECT_EQ(html, L"<body><p>vorher</p>\n");

    CStringArray lines;
    report.GetTextLines(&lines, 0);
    EXPECT_EQ(Lines(lines), (std::vector<CString>{L"vorher", L""}));
    CStringArray output;
    report.OutputLines(&output, 0);
    EXPECT_EQ(Lines(output), (std::vector<CString>{L"vorher", L""}));

    CRecordingHtmlSink blocks;
    report.WriteHtmlBlocks(&blocks);
    EXPECT_EQ(blocks.Calls(), (std::vector<CString>{L"text:vorher<BR><BR>"}));
    CRecordingHtmlSink cell;
    report.WriteHtmlCell(&cell);
    // The cell is closed too, although the walk broke off inside it.
    EXPECT_EQ(cell.Calls(), (std::vector<CString>{L"block:<td>", L"text:vorher", L"text:</td>"}));

    // The walk ends silently.
    EXPECT_TRUE(messages.Shown().empty());
}

// Records the flag each line output hands it.
class CFlagEntry : public CBerichteintrag
{
public:
    void AppendTextLines(CStringArray* pLines, int flag) const override
    {
        CString line;
        line.Format(L"%d", flag);
        pLines->Add(line);
    }
};

TEST(ReportDocuments, OutputLinesCutsItsFlagToTheLowByteAndGetTextLinesPassesItWhole)
{
    CBericht report;
    report.AddEntry(new CFlagEntry);
    CStringArray lines;
    report.OutputLines(&lines, 0x101);
    report.OutputLines(&lines, 0x100);
    report.GetTextLines(&lines, 0x101);
    // 0x101 is 257, whose low byte is 1; 0x100 has the low byte 0. GetTextLines hands on the whole
    // 257.
    EXPECT_EQ(Lines(lines), (std::vector<CString>{L"1", L"0", L"257"}));
}

// An entry that adds a text to its report while the report is being written.
class CGrowingEntry : public CBerichteintrag
{
public:
    // Writes nothing itself; the new text lands behind it in the list being walked. A walk that
    // fixed its end beforehand would miss it.
    void AppendRtf(CString& /*rtf*/) const override { GetReport()->AddText(L"dazu", 0, 5, 20); }
};

TEST(ReportDocuments, AnEntryAddedDuringTheWalkIsWrittenToo)
{
    CBericht report;
    report.AddEntry(new CGrowingEntry);
    CString rtf;
    report.GetRtf(rtf);
    EXPECT_EQ(rtf, CString(ReportRtfHeader) + L"\\pard\\li0 dazu\\par }");
}

TEST(ReportDocuments, HtmlPiecesOfAWholeReport)
{
    CBericht report;
    report.AddHeading2(L"Kapitel");
    CRecordingHtmlSink cell;
    report.WriteHtmlCell(&cell);
    // The second-level heading adds nothing to a cell, so just the tags of the cell remain.
    EXPECT_EQ(cell.Calls(), (std::vector<CString>{L"block:<td>", L"text:</td>"}));

    report.AddBoldText(L"fett", 0, 5, 20);
    report.AddSmallText(L"klein", 0, 5, 20);
    CString html;
    report.AppendHtmlParagraphs(html);
    EXPECT_EQ(html, L"<h2>Kapitel</h2>\n<p><font size=\"-2\">fett</font></p>\n<p>klein</p>\n");
    CRecordingHtmlSink blocks;
    report.WriteHtmlBlocks(&blocks);
    EXPECT_EQ(blocks.Calls(), (std::vector<CString>{L"text:<H2>Kapitel</H2><BR>", L"text:<b>fett</b><br><br>",
                                                    L"text:<font size=-2>klein</font><BR><BR>"}));
}
} // namespace
