/*
 * Gathers errors and hints from each enabled converter in turn, without stopping at the first
 * problem, and condenses them into one result at the end. Errors outrank hints: a hint reaches the
 * user only when no error was found.
 */
#include "options/ConversionCheck.h"

#include "foundation/system/processes/Exec.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "options/IsProgIdRegistered.h"
#include "options/ProgramLookup.h"
#include "options/RunAndCaptureFirstLine.h"

#include <vector>

namespace
{
constexpr int PathKindFile = 1;

// Puts line breaks only between texts: two entries give "a\nb", one entry stays as it is, none
// gives an empty text.
CString Joined(const std::vector<CString>& texts)
{
    CString joined;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        if (i > 0)
            joined += L'\n';
        joined += texts[i];
    }
    return joined;
}

// The pointer to member lets one loop read a different switch of the settings for each row.
struct OfficeApplication
{
    bool ConversionSettings::*enabled;
    const wchar_t* progId;
    const wchar_t* missingError;
};

const OfficeApplication g_officeApplications[] = {
    {&ConversionSettings::word, L"Word.Application",
     L"Microsoft Word ist nicht registriert (Word.Application fehlt)."},
    {&ConversionSettings::excel, L"Excel.Application",
     L"Microsoft Excel ist nicht registriert (Excel.Application fehlt)."},
    {&ConversionSettings::outlook, L"Outlook.Application",
     L"Microsoft Outlook ist nicht registriert (Outlook.Application fehlt)."},
};
} // namespace

ToolCheckResult CheckConversionTools(const ConversionSettings& settings, bool full, unsigned timeoutMs)
{
    std::vector<CString> errors;
    std::vector<CString> hints;

    if (settings.msOffice)
    {
        // Only a hint, since the loop below finds no application to test and so adds no error.
        if (!settings.word && !settings.excel && !settings.outlook)
            hints.push_back(L"MS Office aktiviert, aber weder Word, Excel noch Outlook ausgewählt.");
        for (const OfficeApplication& application : g_officeApplications)
            if (settings.*application.enabled && !IsProgIdRegistered(application.progId))
                errors.push_back(application.missingError);
    }

    if (settings.libreOffice)
    {
        CString path = settings.libreOfficePath;
        path.Trim();
        const CString program = FindProgram(path);
        // The empty path is tested before the search result, so a missing entry gets its own
        // message instead of "not found" with nothing after the colon.
        if (path.IsEmpty())
            errors.push_back(L"LibreOffice aktiviert, aber kein Pfad angegeben.");
        else if (program.IsEmpty())
            errors.push_back(L"LibreOffice-Programmdatei nicht gefunden: " + path);
        else if (full)
        {
            CString ignoredOutput;
            // The program file exists at this point, so a run without an answer counts as a hint
            // and yields a note, not a failure.
            if (!RunAndCaptureFirstLine(program, L"--version", ignoredOutput, timeoutMs))
                hints.push_back(L"LibreOffice-Datei vorhanden, Versionsabfrage lieferte keine Antwort.");
        }
    }

    if (settings.convertBat && GetPathKind(BuildFilename(GetProgramFolder(), L"convert.bat")) != PathKindFile)
        errors.push_back(L"convert.bat nicht im Programmverzeichnis gefunden.");

    // Must come before the tests of the lists: with all three switches off both lists are empty,
    // and the result would otherwise be "passed".
    if (!settings.msOffice && !settings.libreOffice && !settings.convertBat)
        return {ToolCheckNote, L"Hinweis: Keine Dokument-Konvertierung aktiviert."};
    // Hints are dropped here: a silent LibreOffice together with a missing convert.bat reports
    // only the latter.
    if (!errors.empty())
        return {ToolCheckFailed, L"Fehler: " + Joined(errors)};
    if (hints.empty())
        return {ToolCheckPassed,
                full ? L"OK: Alle aktivierten Konvertierungs-Einstellungen wurden erfolgreich geprüft."
                     : L"Einstellungen gültig. Zum vollständigen Test auf 'Prüfen' klicken."};
    return {ToolCheckNote, L"Hinweis: " + Joined(hints)};
}
