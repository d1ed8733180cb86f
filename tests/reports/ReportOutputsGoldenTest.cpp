/*
 * Compares the outputs of the report text kinds with a golden file. AllCases runs each kind over
 * the same four texts and turns each result into one tab-separated line, with line ends made
 * visible and pieces put in quotation marks. The test strips the golden's head and compares line
 * by line, then as a whole. The order of kinds, texts and outputs is therefore part of the format:
 * changing it here means changing the golden too.
 */
#include "RecordingHtmlSink.h"
#include "platform/Arrays.h"
#include "reports/Bericht.h"
#include "reports/BerichtTextKinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

namespace
{
// outputs.txt is written by tests/data/reports/make_outputs.py, which builds every piece
// from the output tables of the kinds on its own; its notation is explained in its head.
std::string ReadGolden(const std::string& name)
{
    // Opened as binary so that no line end is translated on the way in. A file that cannot be read
    // fails the test here and yields an empty string.
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/reports/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces line feeds and carriage returns by visible signs, since a real one inside a text would
// split its case over several lines of the table. Going byte by byte is sound in UTF-8: these two
// values do not occur inside a longer character.
std::string Shown(const CString& text)
{
    std::string shown;
    for (char ch : ToUTF8(text))
    {
        if (ch == '\n')
            shown += "␊";
        else if (ch == '\r')
            shown += "␍";
        else
            shown += ch;
    }
    return shown;
}

// The quotation marks show where a piece begins and ends, so blanks at its edges and empty pieces
// stay visible. A sink call "text:a\n" becomes text«a␊».
std::string Piece(const CString& text, const char* call = "")
{
    return call + std::string("«") + Shown(text) + "»";
}

std::string SinkPieces(const CRecordingHtmlSink& sink)
{
    std::string shown;
    for (const CString& call : sink.Calls())
    {
        // The recording sink puts "block:" or "text:" before each piece, six or five characters,
        // which Mid cuts off again.
        const bool block = call.Left(6) == L"block:";
        shown += block ? Piece(call.Mid(6), "block") : Piece(call.Mid(5), "text");
    }
    return shown;
}

struct Kind
{
    const char* name;
    // Makes a fresh entry for each text, so no state passes from one case to the next.
    std::function<std::unique_ptr<CBericht_Textdef>()> make;
    // AppendHtmlInline belongs to the five kinds, not to their base.
    std::function<void(const CBericht_Textdef&, CString&)> inlineHtml;
};

// The cast in the second function is unchecked: it may only be given an entry that came from the
// same Kind's make.
template <typename T> Kind MakeKind(const char* name)
{
    return {name, [] { return std::make_unique<T>(); },
            [](const CBericht_Textdef& entry, CString& html)
            { static_cast<const T&>(entry).AppendHtmlInline(html); }};
}

std::vector<Kind> Kinds()
{
    // The base has no inline function; AllCases tests for that and leaves the row out.
    return {{"CBericht_Textdef", [] { return std::make_unique<CBericht_Textdef>(); }, nullptr},
            MakeKind<CBericht_Text>("CBericht_Text"),
            MakeKind<CBericht_Fetttext>("CBericht_Fetttext"),
            MakeKind<CBericht_Kleiner_Text>("CBericht_Kleiner_Text"),
            MakeKind<CBericht_Ueberschrift>("CBericht_Ueberschrift"),
            MakeKind<CBericht_Ueberschrift2>("CBericht_Ueberschrift2")};
}

std::string Case(const Kind& kind, const char* output, const wchar_t* text, const std::string& result)
{
    return std::string(kind.name) + "\t" + output + "\t" + Shown(text) + "\t" + result + "\n";
}

std::string AllCases()
{
    std::string table;
    for (const Kind& kind : Kinds())
    {
        for (const wchar_t* text :
             {L"Maße", L"(Size+2)Maße", L"a<b & {c}", L"x^2 #1\r\n* <b>~_$%</b> </i>\\"})
        {
            // Declared before the entry, so it is destroyed after it and the entry's report
            // pointer stays valid throughout.
            CBericht report;
            std::unique_ptr<CBericht_Textdef> pEntry = kind.make();
            pEntry->SetText(text);
            pEntry->SetReport(&report);

            CRecordingHtmlSink plain;
            pEntry->WriteHtml(&plain);
            table += Case(kind, "WriteHtml", text, SinkPieces(plain));
            pEntry->SetStyleClass(L"k");
            CRecordingHtmlSink styled;
            pEntry->WriteHtml(&styled);
            table += Case(kind, "WriteHtml class k", text, SinkPieces(styled));
            // Taken off again so that the outputs below are written without the class k.
            pEntry->SetStyleClass(L"");

            CString paragraph;
            pEntry->AppendHtmlParagraph(paragraph);
            table += Case(kind, "AppendHtmlParagraph", text, Piece(paragraph));
            CRecordingHtmlSink cell;
            pEntry->WriteHtmlCellText(&cell);
            table += Case(kind, "WriteHtmlCellText", text, SinkPieces(cell));
            // A kind with this row gives nine rows per text, the base eight: 4 * (5 * 9 + 8) = 212
            // rows in all.
            if (kind.inlineHtml)
            {
                CString inlineHtml;
                kind.inlineHtml(*pEntry, inlineHtml);
                table += Case(kind, "AppendHtmlInline", text, Piece(inlineHtml));
            }

            CString rtf;
            pEntry->AppendRtf(rtf);
            table += Case(kind, "AppendRtf", text, Piece(rtf));
            // Set on the report, not on the entry, which has to look it up there while writing.
            report.SetTextIndent(2);
            CString indented;
            pEntry->AppendRtf(indented);
            table += Case(kind, "AppendRtf text indent 2", text, Piece(indented));
            report.SetTextIndent(0);

            CString latex;
            pEntry->AppendLatex(latex);
            table += Case(kind, "AppendLatex", text, Piece(latex));

            CStringArray lines;
            pEntry->AppendTextLines(&lines, 0);
            std::string shownLines;
            // One piece per line, so an empty line shows as «» and differs from no line at all.
            for (INT_PTR i = 0; i < lines.GetSize(); ++i)
                shownLines += Piece(lines[i]);
            table += Case(kind, "AppendTextLines", text, shownLines);
        }
    }
    return table;
}

TEST(ReportOutputsGolden, EveryKindWritesEveryFormByteForByte)
{
    std::string golden = ReadGolden("outputs.txt");
    // The golden's head says how it was made; the cases follow it.
    while (golden.rfind("#", 0) == 0)
        golden.erase(0, golden.find('\n') + 1);
    // Going line by line first makes a failure name the case concerned.
    const std::string actual = AllCases();

    std::istringstream expectedLines(golden);
    std::istringstream actualLines(actual);
    std::string expectedLine;
    std::string actualLine;
    while (std::getline(expectedLines, expectedLine))
    {
        ASSERT_TRUE(std::getline(actualLines, actualLine)) << "missing: " << expectedLine;
        EXPECT_EQ(actualLine, expectedLine);
    }
    EXPECT_FALSE(std::getline(actualLines, actualLine)) << "more than the golden: " << actualLine;
    // The line comparison cannot see whether the last line ends in a line feed; this one does.
    EXPECT_EQ(actual, golden);
}
} // namespace
