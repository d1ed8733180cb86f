/*
 * Checks CheckTesseractTool and FindInstalledTesseract against small scripts that play tesseract.
 * The quick check looks at files without starting the program, while the full check also runs it
 * and quotes its first output line. Each outcome is a state (passed, note or failed) plus a German
 * text, and both are part of what the tests pin down. PATH, TESSDATA_PREFIX, the working folder
 * and g_installed are shared by the whole process, so a test that changes one has to put it back.
 */
#include "options/TesseractCheck.h"

#include "FakeToolFolder.h"

#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace
{
// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment
{
public:
    // Saves the old value first, then sets the new one; a null value removes the variable. setenv
    // copies its text, so the value may be a temporary that ends with the constructor call.
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        // Copied into a string because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Kept as a pointer and not copied, so the name must outlive the object, as the literals
    // passed here do.
    const char* m_name;
    // Empty when the variable was not set at all, which the destructor must tell apart from a
    // variable set to an empty text.
    std::optional<std::string> m_old;
};

class TesseractCheckTest : public FakeToolFolder
{
protected:
    // Puts the tool into the subfolder ocr, so that a test can place ocr/tessdata beside it.
    CString VersionTool()
    {
        return WriteTool("ocr/tesseract", "echo 'tesseract 5.3.0'; echo ' leptonica-1.82.0'");
    }

    // A TESSDATA_PREFIX from the user's environment could supply language files and turn an
    // expected note into a pass.
    ScopedEnvironment m_noPrefix{"TESSDATA_PREFIX", nullptr};
};

const wchar_t* const g_noPathHint = L"Hinweis: Kein Pfad zu tesseract eingetragen und kein installiertes "
                                    L"tesseract gefunden. Texterkennung ist deaktiviert.";
const wchar_t* const g_notRun = L"Fehler: tesseract existiert, konnte aber nicht ausgeführt werden.";

// What the recognition would find installed, as the test sets it.
CString g_installed;
// Has no parameters, so a test passes the path through g_installed before it calls the check.
CString InstalledForTheTest()
{
    return g_installed;
}
} // namespace

TEST_F(TesseractCheckTest, AnEmptyPathWithNoTesseractInstalledSaysRecognitionIsOff)
{
    g_installed.Empty();
    for (bool full : {false, true})
    {
        // A path of blanks and tabs counts as empty, and with nothing installed the full check
        // ends in the same note as the quick one.
        const ToolCheckResult result =
            CheckTesseractTool(L"  \t", L"-l deu", full, ToolCheckTimeoutMs, InstalledForTheTest);
        EXPECT_EQ(result.state, ToolCheckNote);
        EXPECT_EQ(result.text, g_noPathHint);
    }
}

TEST_F(TesseractCheckTest, AnEmptyPathChecksAndNamesTheTesseractTheRecognitionFinds)
{
    g_installed = VersionTool();
    const CString used = L"\nKein Pfad eingetragen: verwendet wird " + g_installed + L".";
    // The parameters hold no -l, so no language file is missed and the state can be passed.
    const ToolCheckResult quick = CheckTesseractTool(L"", L"--psm 3", false, ToolCheckTimeoutMs, InstalledForTheTest);
    EXPECT_EQ(quick.state, ToolCheckPassed);
    EXPECT_EQ(quick.text, L"Tesseract-Pfad vorhanden. Zum vollständigen Test auf 'Prüfen' klicken." + used);
    const ToolCheckResult full = CheckTesseractTool(L"", L"--psm 3", true, ToolCheckTimeoutMs, InstalledForTheTest);
    EXPECT_EQ(full.state, ToolCheckPassed);
    EXPECT_EQ(full.text, L"OK: Tesseract erfolgreich geprüft (tesseract 5.3.0)." + used);
    // A typed path is the user's own: the line is left out.
    EXPECT_EQ(CheckTesseractTool(g_installed, L"--psm 3", true, ToolCheckTimeoutMs, InstalledForTheTest).text,
              L"OK: Tesseract erfolgreich geprüft (tesseract 5.3.0).");
    // The global outlives the test, so it is emptied again for the next one.
    g_installed.Empty();
}

TEST_F(TesseractCheckTest, TheInstalledTesseractIsTheOneOnPathFirst)
{
    const CString onPath = WriteTool("bin/tesseract", "echo 'tesseract 5.3.0'");
    // PATH is replaced and not extended, so a tesseract in the system's folders cannot be found
    // through it. The first entry shows that a missing folder is passed over.
    ScopedEnvironment path("PATH", ("/nonexistent:" + Native("bin")).c_str());
    EXPECT_EQ(FindInstalledTesseract(), onPath);
}

TEST_F(TesseractCheckTest, FullCheckWithoutLanguageGivesTheVersionLine)
{
    // The blanks around the path must be trimmed before the file is looked up.
    const ToolCheckResult result = CheckTesseractTool(L" " + VersionTool() + L" ", L"--psm 3", true);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_EQ(result.text, L"OK: Tesseract erfolgreich geprüft (tesseract 5.3.0).");
}

TEST_F(TesseractCheckTest, SilentToolGivesItsPathInTheBrackets)
{
    const CString tool = WriteTool("ocr/tesseract", "exit 0");
    const ToolCheckResult result = CheckTesseractTool(tool, L"", true);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_EQ(result.text, L"OK: Tesseract erfolgreich geprüft (" + tool + L").");
}

TEST_F(TesseractCheckTest, ToolThatFailsOrHangsCouldNotBeRun)
{
    // The first script prints a proper version line but exits with 1; the second outlasts the
    // limit of 300 ms. Both give the same text.
    for (const char* script : {"echo 'tesseract 5.3.0'; exit 1", "sleep 30"})
    {
        SCOPED_TRACE(script);
        const ToolCheckResult result = CheckTesseractTool(WriteTool("ocr/tesseract", script), L"", true, 300);
        EXPECT_EQ(result.state, ToolCheckFailed);
        EXPECT_EQ(result.text, g_notRun);
    }
}

TEST_F(TesseractCheckTest, LongOutputStillSucceeds)
{
    const CString tool =
        WriteTool("ocr/tesseract", "echo 'tesseract 5.3.0'; head -c 204800 /dev/zero | tr '\\0' 'x'; exit 0");
    const ToolCheckResult result = CheckTesseractTool(tool, L"", true);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_EQ(result.text, L"OK: Tesseract erfolgreich geprüft (tesseract 5.3.0).");
}

TEST_F(TesseractCheckTest, QuickCheckStartsNoProgram)
{
    // Running this script would leave the file "gelaufen" behind, so its absence proves that
    // nothing was started.
    const CString tool = WriteTool("ocr/tesseract", "touch " + Native("gelaufen"));
    const ToolCheckResult result = CheckTesseractTool(tool, L"", false);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_EQ(result.text, L"Tesseract-Pfad vorhanden. Zum vollständigen Test auf 'Prüfen' klicken.");
    EXPECT_FALSE(Exists("gelaufen"));
}

TEST_F(TesseractCheckTest, MissingProgramIsNamedAsTyped)
{
    for (bool full : {false, true})
    {
        // The blank appended to the path is missing from the expected text: the message names the
        // trimmed path.
        const ToolCheckResult result = CheckTesseractTool(At("fehlt/tesseract") + L" ", L"", full);
        EXPECT_EQ(result.state, ToolCheckFailed);
        EXPECT_EQ(result.text, L"Fehler: Tesseract wurde nicht gefunden:\n" + At("fehlt/tesseract"));
    }
}

TEST_F(TesseractCheckTest, MissingLanguageFileGivesTheNote)
{
    const CString tool = VersionTool();
    const CString note = L"\nHinweis: Sprachdatei 'xyz.traineddata' nicht in tessdata gefunden.";

    // With the language file missing, the first line is weaker than the usual success text: quick
    // says the file is there, full says it can be run.
    ToolCheckResult result = CheckTesseractTool(tool, L"-l xyz --psm 3", false);
    EXPECT_EQ(result.state, ToolCheckNote);
    EXPECT_EQ(result.text, L"Tesseract-Datei vorhanden." + note);

    result = CheckTesseractTool(tool, L"-l xyz --psm 3", true);
    EXPECT_EQ(result.state, ToolCheckNote);
    EXPECT_EQ(result.text, L"Tesseract ausführbar (tesseract 5.3.0)." + note);
}

TEST_F(TesseractCheckTest, LanguageIsTheWholeWordAfterTheOption)
{
    // Two blanks stand before the word and a tab ends it. "deu+eng" stays one word and so one file
    // name.
    const ToolCheckResult result = CheckTesseractTool(VersionTool(), L"-l  deu+eng\t--psm 3", false);
    EXPECT_EQ(result.text, L"Tesseract-Datei vorhanden.\nHinweis: Sprachdatei 'deu+eng.traineddata' nicht in "
                           L"tessdata gefunden.");
}

TEST_F(TesseractCheckTest, OptionIsCaseSensitive)
{
    // Read as -l, this would miss xyz.traineddata and give a note; passing shows that -L is not
    // taken for the language option.
    const ToolCheckResult result = CheckTesseractTool(VersionTool(), L"-L xyz", false);
    EXPECT_EQ(result.state, ToolCheckPassed);
}

TEST_F(TesseractCheckTest, LanguageFileIsFoundInTheTessdataFolderOfTheParameters)
{
    const CString tool = VersionTool();
    WriteFile("ocr/tessdata/xyz.traineddata");
    EXPECT_EQ(CheckTesseractTool(tool, L"-l xyz --tessdata-dir \"%OCRDIR%/tessdata\"", false).state,
              ToolCheckPassed);
    WriteFile("daten/abc.traineddata");
    // "daten" is neither beside the program nor named by the environment, so this passes only if
    // the parameter is read, here without quotes.
    EXPECT_EQ(CheckTesseractTool(tool, L"-l abc --tessdata-dir " + At("daten"), false).state,
              ToolCheckPassed);
}

// Tesseract reads only the folder it is given when that folder exists.
TEST_F(TesseractCheckTest, ExistingTessdataFolderOfTheParametersIsTheOnlyOneLookedAt)
{
    const CString tool = VersionTool();
    // This file would satisfy the search beside the program; the empty but existing folder "leer"
    // must keep the search from getting there.
    WriteFile("ocr/tessdata/xyz.traineddata");
    std::filesystem::create_directories(Native("leer"));
    EXPECT_EQ(CheckTesseractTool(tool, L"-l xyz --tessdata-dir \"" + At("leer") + L"\"", false).state,
              ToolCheckNote);
}

TEST_F(TesseractCheckTest, LanguageFileIsFoundBesideTheProgramAndInTheEnvironmentsFolder)
{
    const CString tool = VersionTool();
    WriteFile("ocr/tessdata/xyz.traineddata");
    WriteFile("prefix/abc.traineddata");
    // The folder of the parameters does not exist, so the others are looked through.
    const CString parameters = L" --tessdata-dir \"%OCRDIR%/fehlt\"";
    EXPECT_EQ(CheckTesseractTool(tool, L"-l xyz" + parameters, false).state, ToolCheckPassed);
    // abc lies in "prefix" alone, and the fixture has removed TESSDATA_PREFIX, so nothing leads
    // there until the variable is set below.
    EXPECT_EQ(CheckTesseractTool(tool, L"-l abc" + parameters, false).state, ToolCheckNote);
    ScopedEnvironment prefix("TESSDATA_PREFIX", Native("prefix").c_str());
    EXPECT_EQ(CheckTesseractTool(tool, L"-l abc" + parameters, false).state, ToolCheckPassed);
}

TEST_F(TesseractCheckTest, BareNameIsLookedUpAlongPathOnly)
{
    // An unusual name, so that a real tesseract on the machine cannot answer for it.
    WriteTool("bin/orva-fake-tesseract", "echo 'tesseract 5.3.0'");
    {
        // The inner block ends this change of PATH before the second one below saves the value it
        // will restore.
        ScopedEnvironment path("PATH", ("/nonexistent:" + Native("bin")).c_str());
        const ToolCheckResult result = CheckTesseractTool(L"orva-fake-tesseract", L"", true);
        EXPECT_EQ(result.state, ToolCheckPassed);
        EXPECT_EQ(result.text, L"OK: Tesseract erfolgreich geprüft (tesseract 5.3.0).");
    }

    // Neither the working folder nor an empty or relative entry of PATH counts.
    const std::filesystem::path previous = std::filesystem::current_path();
    // From inside "bin", an empty entry or "." in PATH would lead straight to the tool if such
    // entries counted.
    std::filesystem::current_path(Native("bin"));
    ScopedEnvironment path("PATH", ":.:bin:/nonexistent");
    const ToolCheckResult result = CheckTesseractTool(L"orva-fake-tesseract", L"", false);
    // Put back before the expectations, since the working folder belongs to the whole process.
    std::filesystem::current_path(previous);
    EXPECT_EQ(result.state, ToolCheckFailed);
    EXPECT_EQ(result.text, L"Fehler: Tesseract wurde nicht gefunden:\norva-fake-tesseract");
}

// Runs only where Debian's tesseract with its German data is installed (scripts/setup).
TEST_F(TesseractCheckTest, InstalledTesseractPassesWithTheDefaultParameters)
{
    if (access("/usr/bin/tesseract", X_OK) != 0)
        GTEST_SKIP() << "tesseract is not installed";
    const ToolCheckResult result =
        CheckTesseractTool(L"tesseract", L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"", true);
    EXPECT_EQ(result.state, ToolCheckPassed);
    const CString start = L"OK: Tesseract erfolgreich geprüft (tesseract ";
    // The installed version differs between machines, so just the fixed start and the closing
    // bracket are compared.
    EXPECT_EQ(result.text.Left(start.GetLength()), start) << ToUTF8(result.text);
    EXPECT_EQ(result.text.Right(2), L").");
}
