/*
 * Tests the way from an office file to a preview that can be shown: the choice of a route by
 * extension and switches, the script texts and arguments for the converters, and the conversion
 * itself. For the last part a shell script takes the place of LibreOffice in a temporary folder
 * and leaves traces beside itself (argv, runs, pid), from which the tests read whether and how it
 * was called. Whether an existing preview is still good depends on its file time, so the sources
 * get a fixed time. The program path in the global options is replaced for each test and put back
 * afterwards.
 */
#include "foundation/system/paths/PathQueries.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "viewer/ConversionScripts.h"
#include "viewer/FotoWinOptions.h"
#include "viewer/LibreOfficeConversion.h"
#include "viewer/PreparePreviewFile.h"
#include "viewer/PreviewRoutes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/stat.h>
#include <utime.h>

namespace
{
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so a missing file shows up only
// as a failed comparison in the calling test.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets access and modification time together, in whole seconds, so that a source and its preview
// can be given exactly equal times.
void SetTime(const fs::path& path, time_t when)
{
    const utimbuf times{when, when};
    utime(path.c_str(), &times);
}

CString Wide(const fs::path& path)
{
    return FromUTF8(path.string());
}

// One row of the route table. The name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores. Route 0 means that no converter is chosen; showsItself
// then tells a file shown directly from one that cannot be shown.
struct RouteCase
{
    const char* name;
    const wchar_t* path;
    PreviewSwitches switches;
    bool showsItself;
    int route;
};

class PreviewRouteChoice : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(PreviewRouteChoice, FollowsTheRouteOrder)
{
    const RouteCase& c = GetParam();
    const PreviewChoice choice = ChoosePreviewRoute(PreviewExtensionKey(c.path), c.switches);
    EXPECT_EQ(choice.ShowsItself, c.showsItself);
    EXPECT_EQ(choice.Route, c.route);
}

// Five positional values, one for each switch; a new switch in the struct needs another one here,
// or it stays at its default in the rows that mean "all on".
constexpr PreviewSwitches allOn{true, true, true, true, true};
constexpr PreviewSwitches allOff{};

// The rows fix the order as well as the mapping: for odt with Word and LibreOffice both on, route
// 3 wins. A file with extension htm gets nothing even with every switch on, while html shows
// itself, so the two are not interchangeable here. Switches left out of a braced list keep their
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Table, PreviewRouteChoice,
    ::testing::Values(RouteCase{"PdfShowsItself", L"/a/x.pdf", allOff, true, 0},
                      RouteCase{"HtmlShowsItself", L"/a/x.html", allOff, true, 0},
                      RouteCase{"HtmHasNoRoute", L"/a/x.htm", allOn, false, 0},
                      RouteCase{"UpperDocxTakesWord", L"/a/Brief.DOCX", {.Word = true}, false, 1},
                      RouteCase{"OdtTakesLibreOfficeBeforeWord", L"/a/x.odt", {.Word = true, .LibreOffice = true}, false, 3},
                      RouteCase{"OdsTakesExcel", L"/a/x.ods", {.Excel = true}, false, 5},
                      RouteCase{"DocTakesTheBatchRoute", L"/a/x.doc", {.Batch = true}, false, 6},
                      RouteCase{"MsgTakesOutlook", L"/a/x.msg", {.Outlook = true}, false, 7},
                      RouteCase{"DocxWithEverySwitchOff", L"/a/x.docx", allOff, false, 0},
                      RouteCase{"MsgWithEverySwitchOff", L"/a/x.msg", allOff, false, 0}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// The brackets force a match on the whole extension. "do" is part of both "doc" and "docx", yet
// "[do]" matches neither, so the route stays 0 with every switch on.
TEST(PreviewRouteKeys, TheKeyIsTheLowerCasedExtensionInBrackets)
{
    EXPECT_EQ(PreviewExtensionKey(L"/a/Brief.DOCX"), CString(L"docx"));
    EXPECT_EQ(PreviewSearchKey(L"docx"), CString(L"[docx]"));
    // "[doc]" is no match inside "[docx]" and the other way round.
    EXPECT_EQ(ChoosePreviewRoute(L"do", allOn).Route, 0);
}

// Made by tests/data/viewer/scripts/make_scripts.py.
std::string Golden(const char* name)
{
    return ReadBytes(fs::path(ORVA_TEST_DATA) / "viewer" / "scripts" / name);
}

TEST(ConversionScripts, MatchTheGoldenTextsForAQuoteAndAPercentInThePath)
{
    // The quote and the percent sign are characters that a script text may treat specially, and
    // the upper-case extensions of the files show how the scripts handle case. The comparison is
    // exact, including line ends.
    const CString folder = L"/home/u/Akten/O'Neil 100%/";
    EXPECT_EQ(ToUTF8(ConvertWithOfficeApp(folder + L"Brief.DOCX", L"Word", L"docx", L"pdf")), Golden("word.ps1"));
    EXPECT_EQ(ToUTF8(ConvertWithExcel(folder + L"Tabelle.XLSX", L"xlsx", L"pdf")), Golden("excel.ps1"));
    EXPECT_EQ(ToUTF8(ConvertMailWithOutlook(folder + L"Brief.MSG")), Golden("mail.ps1"));
}

TEST(LibreOfficeArguments, ConvertWithAProfileAndAnOutputFolderOfTheirOwn)
{
    const std::vector<CString> expected = {L"--headless",   L"-env:UserInstallation=file:///t/profile",
                                           L"--convert-to", L"pdf",
                                           L"--outdir",     L"/t/out",
                                           L"/a/Brief.odt"};
    EXPECT_EQ(LibreOfficeArguments(L"/t/profile", L"/t/out", L"/a/Brief.odt"), expected);
}

// A stand-in for LibreOffice: records its arguments, one a line, and writes
// "<outdir>/<title>.pdf"; with a file "sleep" beside it, it sleeps instead.
const char* converterScript = R"(#!/bin/sh
here=$(dirname "$0")
if [ -e "$here/sleep" ]; then echo $$ > "$here/pid"; exec sleep 30; fi
: > "$here/argv"
for a in "$@"; do printf '%s\n' "$a" >> "$here/argv"; done
out=""; prev=""; src=""
for a in "$@"; do
  if [ "$prev" = "--outdir" ]; then out="$a"; fi
  prev="$a"; src="$a"
done
name=$(basename "$src"); title="${name%.*}"
echo "converted $src" > "$out/$title.pdf"
echo run >> "$here/runs"
)";

// A shell whose progress windows record what they show.
class CRecordingShell : public ITreeModelShell
{
public:
    // Writes into the shell's own list by reference, so a window must not outlive its shell.
    // Cancelled answers FALSE throughout, so the conversion is not broken off from here.
    class CProgress : public IProgressWindow
    {
    public:
        explicit CProgress(std::vector<CString>& shown) : m_shown(shown) {}
        void SetRange(int, int) override {}
        int SetStep(int) override { return 0; }
        int SetPos(int) override { return 0; }
        int StepIt() override { return 0; }
        void SetText(const CString& text) override { m_shown.push_back(text); }
        void PumpMessages() override {}
        BOOL Cancelled() const override { return FALSE; }

    private:
        std::vector<CString>& m_shown;
    };
    void PostDocumentChanged() override {}
    // The title goes into the same list as the later texts, so the list keeps the order in which
    // the user would see them.
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        shown.push_back(title);
        return std::make_unique<CProgress>(shown);
    }
    std::vector<CString> shown;
};

class PreviewConversionTest : public ::testing::Test
{
protected:
    // The process number in the folder name keeps test programs running at the same time apart. A
    // folder left by an earlier process with the same number is removed first, since an old "runs"
    // or "sleep" file would change the result.
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("orva_preview_" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "bin");
        fs::create_directories(m_root / "docs");
        m_converter = m_root / "bin" / "soffice";
        WriteBytes(m_converter, converterScript);
        // The converter is started as a program, so the script needs the execute right.
        fs::permissions(m_converter, fs::perms::owner_all);
        m_savedProgram = g_Options.GetLibreOffice();
        g_Options.SetLibreOffice(CFilename(Wide(m_converter)));
    }
    void TearDown() override
    {
        g_Options.SetLibreOffice(m_savedProgram);
        fs::remove_all(m_root);
    }
    // The script adds one line for each finished conversion. Before the first one the file does
    // not exist, and the count is 0.
    int Runs() const
    {
        std::ifstream in(m_root / "bin" / "runs");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            ++n;
        return n;
    }
    // Creates a source whose time is always 1700000000. A preview given the same time counts as
    // current, and any offset from it makes the preview outdated.
    fs::path Source(const char* name)
    {
        const fs::path path = m_root / "docs" / name;
        WriteBytes(path, "office file");
        SetTime(path, 1700000000);
        return path;
    }

    fs::path m_root;
    fs::path m_converter;
    CFilename m_savedProgram;
    CFotoWinOptions m_options; // every switch on
    ScopedMessageBoxScript m_messages;
};

TEST_F(PreviewConversionTest, AnOfficeFileBecomesItsPreviewAndTheUsersPdfBesideItStays)
{
    const fs::path source = Source("x.odt");
    WriteBytes(m_root / "docs" / "x.pdf", "the user's own PDF");
    // The name is both input and output: on success it holds the path of the file to show, here
    // "Preview_x.pdf" in the source's folder.
    CFilename file(Wide(source));
    ASSERT_TRUE(PreparePreviewFile(file, &m_options));
    EXPECT_EQ(file, Wide(m_root / "docs" / "Preview_x.pdf"));
    EXPECT_EQ(ReadBytes(m_root / "docs" / "x.pdf"), "the user's own PDF");
    EXPECT_EQ(ReadBytes(m_root / "docs" / "Preview_x.pdf"), "converted " + source.string() + "\n");
    EXPECT_TRUE(m_messages.Shown().empty());

    // The preview took the source's time, so showing it again converts nothing.
    CFilename again(Wide(source));
    ASSERT_TRUE(PreparePreviewFile(again, &m_options));
    EXPECT_EQ(again, file);
    EXPECT_EQ(Runs(), 1);

    // The converter worked in folders of its own, which are gone afterwards.
    const std::string argv = ReadBytes(m_root / "bin" / "argv");
    // The script writes one argument a line, so the line end makes sure that "--outdir" was an
    // argument by itself. The user's x.pdf must not occur among the arguments.
    EXPECT_NE(argv.find("--outdir\n"), std::string::npos);
    EXPECT_EQ(argv.find(m_root.string() + "/docs/x.pdf"), std::string::npos);
}

TEST_F(PreviewConversionTest, TheProgressWindowTellsWhichProgramRuns)
{
    CRecordingShell shell;
    SetTreeModelShell(&shell);
    EXPECT_TRUE(ConvertWithLibreOffice(Wide(Source("p.odt")), Wide(m_root / "docs" / "Preview_p.pdf")));
    // The shell is a local object and has to be taken out before it goes out of scope.
    SetTreeModelShell(nullptr);
    const std::vector<CString> expected = {L"Vorschau vorbereiten", L"LibreOffice aufrufen..."};
    EXPECT_EQ(shell.shown, expected);
}

// The times must be equal; being newer is not enough. The passes give the preview 1699999940 and
// 1700000060, against 1700000000 for the source, and both must convert, which makes two runs. The
// stale text is written anew in each pass, since the first one replaces it.
TEST_F(PreviewConversionTest, AnOlderOrNewerPreviewIsMadeAgain)
{
    const fs::path source = Source("y.docx");
    for (time_t offset : {-60, 60})
    {
        WriteBytes(m_root / "docs" / "Preview_y.pdf", "stale");
        SetTime(m_root / "docs" / "Preview_y.pdf", 1700000000 + offset);
        CFilename file(Wide(source));
        ASSERT_TRUE(PreparePreviewFile(file, &m_options));
        EXPECT_NE(ReadBytes(m_root / "docs" / "Preview_y.pdf"), "stale");
    }
    EXPECT_EQ(Runs(), 2);
}

// A preview may also be an html page. With the source's time it is taken as it is, although odt
// has a converter.
TEST_F(PreviewConversionTest, ACurrentPreviewPageIsShownWithoutConversion)
{
    const fs::path source = Source("z.odt");
    WriteBytes(m_root / "docs" / "Preview_z.html", "<p>page</p>");
    SetTime(m_root / "docs" / "Preview_z.html", 1700000000);
    CFilename file(Wide(source));
    ASSERT_TRUE(PreparePreviewFile(file, &m_options));
    EXPECT_EQ(file, Wide(m_root / "docs" / "Preview_z.html"));
    EXPECT_EQ(Runs(), 0);
}

// Without a route the call fails and leaves the name as it was, so the same variable can be used
// again. Once a preview with the matching time lies beside the source, the second call succeeds,
// still without a converter.
TEST_F(PreviewConversionTest, AFileWithoutRouteHasOnlyAnExistingPreview)
{
    const fs::path source = Source("w.htm");
    CFilename file(Wide(source));
    EXPECT_FALSE(PreparePreviewFile(file, &m_options));
    EXPECT_EQ(file, Wide(source));
    WriteBytes(m_root / "docs" / "Preview_w.pdf", "made elsewhere");
    SetTime(m_root / "docs" / "Preview_w.pdf", 1700000000);
    EXPECT_TRUE(PreparePreviewFile(file, &m_options));
    EXPECT_EQ(Runs(), 0);
}

TEST_F(PreviewConversionTest, APdfIsShownAsItIsAndAMissingFileNotAtAll)
{
    CFilename pdf(Wide(Source("a.pdf")));
    const CFilename before = pdf;
    EXPECT_TRUE(PreparePreviewFile(pdf, &m_options));
    EXPECT_EQ(pdf, before);
    CFilename missing(Wide(m_root / "docs" / "missing.odt"));
    EXPECT_FALSE(PreparePreviewFile(missing, &m_options));
    EXPECT_EQ(Runs(), 0);
}

// The route table gives msg a route of its own, but preparing the file ends without a preview, and
// the user is not bothered with a message.
TEST_F(PreviewConversionTest, AMailFileGetsNoPreviewAndNoMessage)
{
    CFilename file(Wide(Source("m.msg")));
    EXPECT_FALSE(PreparePreviewFile(file, &m_options));
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(Runs(), 0);
}

TEST_F(PreviewConversionTest, AHangingConverterIsEndedAfterTheTimeOutAndTold)
{
    // The mere presence of this file makes the script sleep for 30 seconds instead of converting.
    // The limit of 10 seconds below can therefore hold only if the child was ended early.
    WriteBytes(m_root / "bin" / "sleep", "");
    const fs::path source = Source("h.odt");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ConvertWithLibreOffice(Wide(source), Wide(m_root / "docs" / "Preview_h.pdf"), 300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(m_messages.Shown(), std::vector<CString>{L"Fehler bei der Ausführung von LibreOffice."});
    // The script writes its number before "exec", which keeps the process number, so this is the
    // number of the sleeping process itself.
    const pid_t pid = std::stoi(ReadBytes(m_root / "bin" / "pid"));
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for would still answer 0, so this also checks that it was collected.
    EXPECT_NE(kill(pid, 0), 0); // the child is gone
}

TEST_F(PreviewConversionTest, AMissingConverterIsTold)
{
    g_Options.SetLibreOffice(CFilename(Wide(m_root / "bin" / "none")));
    const char* savedPath = getenv("PATH");
    // Copied before setenv, which may make the pointer from getenv invalid.
    const std::string path = savedPath ? savedPath : "";
    // The search path now leads only to the folder with the test documents, so a LibreOffice
    // installed on the machine cannot be found in place of the missing one.
    setenv("PATH", (m_root / "docs").c_str(), 1);
    EXPECT_FALSE(ConvertWithLibreOffice(Wide(Source("n.odt")), Wide(m_root / "docs" / "Preview_n.pdf")));
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(m_messages.Shown(), std::vector<CString>{L"LibreOffice oder Quelldatei nicht gefunden."});
}
} // namespace
