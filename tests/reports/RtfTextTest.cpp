#include "reports/RtfText.h"
#include "foundation/system/processes/ChildProcess.h"
#include "reports/Bericht.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// escaping.rtf is written byte by byte by tests/data/reports/make_escaping_rtf.py.
const fs::path escapingGolden = fs::path(ORVA_TEST_DATA) / "reports" / "escaping.rtf";

struct RtfCase
{
    const wchar_t* text;
    const char* rtf;
};

TEST(RtfText, RecordTextIsEscapedIntoPureAscii)
{
    const RtfCase cases[] = {
        {L"ä€Ω{\\}", "\\'e4\\'80\\u937?\\{\\\\\\}"},
        {L"plain ASCII 1-2-3 <&>\t\"'", "plain ASCII 1-2-3 <&>\t\"'"},
        {L"Größe", "Gr\\'f6\\'dfe"},
        {L"\u00A0\u00FF\u0152", "\\'a0\\'ff\\'8c"},
        // Beyond 0x7FFF the 16-bit value is negative; beyond the plane, two units.
        {L"\u8A9E\uFFFD", "\\u-30050?\\u-3?"},
        {L"\U0001F600", "\\u-10179?\\u-8704?"},
        {L"\u0100\u0080", "\\u256?\\u128?"},
        // A line end is RTF's line break, one per CR LF, CR or LF.
        {L"eins\r\nzwei\ndrei\rvier", "eins\\line zwei\\line drei\\line vier"},
        {L"\r\n\r\nx\n", "\\line \\line x\\line "},
        {L"\n\r", "\\line \\line "},
        {L"", ""},
    };
    for (const RtfCase& c : cases)
        EXPECT_EQ(ToUTF8(EscapeRtfText(c.text)), c.rtf) << ToUTF8(c.text);
}

CString EscapingReportRtf()
{
    CBericht report;
    report.AddHeading(L"Größe");
    report.AddText(L"ä€Ω{\\}", 0, 5, 20);
    report.AddSmallText(L"\U0001F600 x", 0, 5, 20);
    CString rtf;
    report.GetRtf(rtf);
    return rtf;
}

// line_breaks.rtf is written byte by byte by tests/data/reports/make_escaping_rtf.py too.
const fs::path lineBreaksGolden = fs::path(ORVA_TEST_DATA) / "reports" / "line_breaks.rtf";

CString LineBreaksReportRtf()
{
    CBericht report;
    report.AddHeading(L"Angebot\nNr. 7");
    report.AddText(L"Sehr geehrte Damen und Herren,\r\nanbei das Angebot.\n\nMit Gruß", 0, 5, 20);
    report.AddBoldText(L"fett\rzweite Zeile", 0, 5, 20);
    report.AddSmallText(L"klein\r\ndarunter", 0, 5, 20);
    CString rtf;
    report.GetRtf(rtf);
    return rtf;
}

TEST(RtfText, TheReportsRtfDocumentMatchesItsGolden)
{
    // Pure ASCII, so these bytes are also the document's code page 1252 form.
    EXPECT_EQ(ToUTF8(EscapingReportRtf()), ReadBytes(escapingGolden));
    EXPECT_EQ(ToUTF8(LineBreaksReportRtf()), ReadBytes(lineBreaksGolden));
}

// The golden as the real LibreOffice that scripts/setup installs reads it, converted to
// UTF-8 text.
std::string LibreOfficeText(const fs::path& golden)
{
    const fs::path folder = fs::temp_directory_path() / ("orva_reports_rtf_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "out");
    fs::copy_file(golden, folder / golden.filename());

    ChildProcess soffice;
    // A profile of its own, so that no running LibreOffice takes the job.
    const std::vector<CString> arguments = {L"--headless",
                                            L"-env:UserInstallation=file://" +
                                                FromUTF8((folder / "profile").string()),
                                            L"--convert-to",
                                            L"txt:Text (encoded):UTF8",
                                            L"--outdir",
                                            FromUTF8((folder / "out").string()),
                                            FromUTF8((folder / golden.filename()).string())};
    int exitCode = -1;
    EXPECT_TRUE(soffice.Start(L"soffice", arguments, CString()) && soffice.Wait(120000, exitCode));
    EXPECT_EQ(exitCode, 0) << golden;
    fs::path text = folder / "out" / golden.filename();
    text.replace_extension(".txt");
    const std::string read = fs::exists(text) ? ReadBytes(text) : std::string();
    fs::remove_all(folder);
    return read;
}

TEST(RtfText, LibreOfficeReadsTheEscapedCharactersBack)
{
    EXPECT_EQ(LibreOfficeText(escapingGolden), "\xEF\xBB\xBFGröße\nä€Ω{\\}\n😀 x\n");
}

// Each line of an entry stands on a line of its own, an empty line included.
TEST(RtfText, LibreOfficeReadsTheLinesOfAnEntryApart)
{
    EXPECT_EQ(LibreOfficeText(lineBreaksGolden),
              "\xEF\xBB\xBF"
              "Angebot\nNr. 7\n"
              "Sehr geehrte Damen und Herren,\nanbei das Angebot.\n\nMit Gruß\n"
              "fett\nzweite Zeile\n"
              "klein\ndarunter\n");
}
} // namespace
