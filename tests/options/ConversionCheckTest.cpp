/*
 * Checks the state and the exact German text that CheckConversionTools returns for a set of
 * conversion switches, once as a quick check and once as a full one. Settings that need no program
 * go through one table in both modes. The LibreOffice tests write small shell scripts into the
 * fixture's folder and pass their path as the program. By what a script prints or leaves behind
 * they show that the quick check is content with a file that is there, while the full check starts
 * it and wants an answer.
 */
#include "options/ConversionCheck.h"

#include "FakeToolFolder.h"

namespace
{
// Each test gets its own folder, so a tool written by one test is not there for the next, and
// At("fehlt/soffice") names a file that does not exist.
class ConversionCheckTest : public FakeToolFolder
{
};

// The three Office errors are kept without the "Fehler: " prefix, because the prefix comes once
// before the first error and not before each one.
const wchar_t* const g_wordError = L"Microsoft Word ist nicht registriert (Word.Application fehlt).";
const wchar_t* const g_excelError = L"Microsoft Excel ist nicht registriert (Excel.Application fehlt).";
const wchar_t* const g_outlookError = L"Microsoft Outlook ist nicht registriert (Outlook.Application fehlt).";
const wchar_t* const g_quickOk = L"Einstellungen gültig. Zum vollständigen Test auf 'Prüfen' klicken.";
const wchar_t* const g_fullOk =
    L"OK: Alle aktivierten Konvertierungs-Einstellungen wurden erfolgreich geprüft.";

struct SwitchCase
{
    const char* name;
    ConversionSettings settings;
    int state;
    CString text;
};

// The msOffice switch is on whatever the arguments are, so Office(false, false, false) means
// Office enabled with no application chosen.
ConversionSettings Office(bool word, bool excel, bool outlook)
{
    ConversionSettings settings;
    settings.msOffice = true;
    settings.word = word;
    settings.excel = excel;
    settings.outlook = outlook;
    return settings;
}
} // namespace

// Cases that start no program give the same answer in both modes.
TEST_F(ConversionCheckTest, SwitchesGiveTheirTexts)
{
    // The application boxes count only together with msOffice, which is left at its default here,
    // so the table expects the same hint as for untouched settings.
    ConversionSettings officeBoxesWithoutOffice;
    officeBoxesWithoutOffice.word = officeBoxesWithoutOffice.excel = officeBoxesWithoutOffice.outlook = true;
    ConversionSettings emptyLibreOffice;
    emptyLibreOffice.libreOffice = true;
    // A path made only of blanks must count as no path, not as a file that was not found.
    emptyLibreOffice.libreOfficePath = L"  ";
    ConversionSettings missingLibreOffice;
    missingLibreOffice.libreOffice = true;
    missingLibreOffice.libreOfficePath = At("fehlt/soffice");
    ConversionSettings missingConvertBat;
    missingConvertBat.convertBat = true;
    // Taken alone, the Office part gives a hint and the missing convert.bat an error. The table
    // expects the error text only, so a hint is dropped as soon as there is an error.
    ConversionSettings officeAndMissingBat = Office(false, false, false);
    officeAndMissingBat.convertBat = true;

    // Several errors share one prefix and are split by line feeds in the order Word, Excel,
    // Outlook. The rows hold only where these applications are not registered and no convert.bat
    // lies in the program folder.
    const SwitchCase cases[] = {
        {"nothing on", ConversionSettings(), ToolCheckNote,
         L"Hinweis: Keine Dokument-Konvertierung aktiviert."},
        {"office boxes without office", officeBoxesWithoutOffice, ToolCheckNote,
         L"Hinweis: Keine Dokument-Konvertierung aktiviert."},
        {"office without applications", Office(false, false, false), ToolCheckNote,
         L"Hinweis: MS Office aktiviert, aber weder Word, Excel noch Outlook ausgewählt."},
        {"word", Office(true, false, false), ToolCheckFailed, CString(L"Fehler: ") + g_wordError},
        {"word and excel", Office(true, true, false), ToolCheckFailed,
         CString(L"Fehler: ") + g_wordError + L"\n" + g_excelError},
        {"all three", Office(true, true, true), ToolCheckFailed,
         CString(L"Fehler: ") + g_wordError + L"\n" + g_excelError + L"\n" + g_outlookError},
        {"outlook", Office(false, false, true), ToolCheckFailed, CString(L"Fehler: ") + g_outlookError},
        {"LibreOffice without path", emptyLibreOffice, ToolCheckFailed,
         L"Fehler: LibreOffice aktiviert, aber kein Pfad angegeben."},
        {"LibreOffice missing", missingLibreOffice, ToolCheckFailed,
         L"Fehler: LibreOffice-Programmdatei nicht gefunden: " + At("fehlt/soffice")},
        {"convert.bat missing", missingConvertBat, ToolCheckFailed,
         L"Fehler: convert.bat nicht im Programmverzeichnis gefunden."},
        {"an error outweighs a hint", officeAndMissingBat, ToolCheckFailed,
         L"Fehler: convert.bat nicht im Programmverzeichnis gefunden."},
    };
    for (const SwitchCase& c : cases)
        for (bool full : {false, true})
        {
            SCOPED_TRACE(std::string(c.name) + (full ? ", full" : ", quick"));
            const ToolCheckResult result = CheckConversionTools(c.settings, full);
            EXPECT_EQ(result.state, c.state);
            EXPECT_EQ(result.text, c.text);
        }
}

TEST_F(ConversionCheckTest, WorkingLibreOfficePasses)
{
    ConversionSettings settings;
    settings.libreOffice = true;
    // The blanks around the path must be ignored, or the file would not be found. The script
    // prints a version line whatever its arguments are, which satisfies the full check.
    settings.libreOfficePath = L" " + WriteTool("soffice", "echo 'LibreOffice 7.4.7.2'") + L" ";

    ToolCheckResult result = CheckConversionTools(settings, false);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_EQ(result.text, g_quickOk);
    result = CheckConversionTools(settings, true);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_EQ(result.text, g_fullOk);
}

TEST_F(ConversionCheckTest, LibreOfficeWithoutVersionAnswerGivesTheHintInTheFullCheckOnly)
{
    ConversionSettings settings;
    settings.libreOffice = true;
    // The script creates the file "gelaufen" as proof that it ran, then ends with an error and
    // without output. The quick check must leave no such file, the full check must.
    settings.libreOfficePath = WriteTool("soffice", "touch " + Native("gelaufen") + "; exit 1");

    ToolCheckResult result = CheckConversionTools(settings, false);
    EXPECT_EQ(result.state, ToolCheckPassed);
    EXPECT_FALSE(Exists("gelaufen"));

    result = CheckConversionTools(settings, true, 300);
    EXPECT_EQ(result.state, ToolCheckNote);
    EXPECT_EQ(result.text, L"Hinweis: LibreOffice-Datei vorhanden, Versionsabfrage lieferte keine Antwort.");
    EXPECT_TRUE(Exists("gelaufen"));
}

TEST_F(ConversionCheckTest, HintsAreJoinedByLineFeeds)
{
    // Both parts give a hint here: Office has no application chosen, and the script sleeps far too
    // long to answer. The second hint follows the line feed without a prefix of its own.
    ConversionSettings settings = Office(false, false, false);
    settings.libreOffice = true;
    settings.libreOfficePath = WriteTool("soffice", "sleep 30");
    const ToolCheckResult result = CheckConversionTools(settings, true, 200);
    EXPECT_EQ(result.state, ToolCheckNote);
    EXPECT_EQ(result.text, L"Hinweis: MS Office aktiviert, aber weder Word, Excel noch Outlook ausgewählt.\n"
                           L"LibreOffice-Datei vorhanden, Versionsabfrage lieferte keine Antwort.");
}
