/*
 * Judges the tesseract settings and words the answer for the dialog. CheckTesseractTool first
 * settles which program is meant, through FindProgram or the finder, then looks for the language
 * file in the folders from TessdataFolders, and in the full check runs the program last. A missing
 * program ends the check early, while a missing language file only lowers a pass to a note.
 * Nothing is kept between calls, so each answer depends on the arguments, the environment and the
 * files present.
 */
#include "options/TesseractCheck.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "options/ProgramLookup.h"
#include "options/RunAndCaptureFirstLine.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{
constexpr int PathKindFile = 1;
constexpr int PathKindFolder = 2;

// What follows "-l " up to the next blank or tab, leading white space skipped.
CString LanguageOf(const CString& parameters)
{
    // With "-l deu --tessdata-dir x" the text from position 3 on is cut at the next blank, giving
    // "deu". Without "-l " the result is empty and the caller skips the language file.
    const int option = parameters.Find(L"-l ");
    if (option < 0)
        return CString();
    CString language = parameters.Mid(option + 3);
    language.TrimLeft();
    const int end = language.FindOneOf(L" \t");
    return end < 0 ? language : language.Left(end);
}

// The folder given with "--tessdata-dir", quoted or not, with "%OCRDIR%" standing for
// the program's folder as the text recognition puts it in.
CString TessdataFolderOf(const CString& parameters, const CString& program)
{
    const CString option = L"--tessdata-dir";
    const int at = parameters.Find(option);
    if (at < 0)
        return CString();
    CString folder = parameters.Mid(at + option.GetLength());
    folder.TrimLeft(L" \t");
    if (folder.IsEmpty())
        return CString();
    // Quotes allow blanks in the folder name. If the closing quote is missing, the rest of the
    // parameters is taken.
    if (folder[0] == L'"')
    {
        folder = folder.Mid(1);
        const int quote = folder.Find(L'"');
        if (quote >= 0)
            folder.Truncate(quote);
    }
    else
    {
        const int end = folder.FindOneOf(L" \t");
        if (end >= 0)
            folder.Truncate(end);
    }
    // The slash is trimmed because the parameters bring their own: for /usr/bin/tesseract,
    // "%OCRDIR%/tessdata" becomes "/usr/bin/tessdata" without a double slash.
    CString programFolder = ProgramFolderOf(program);
    programFolder.TrimRight(L'/');
    if (!programFolder.IsEmpty())
        folder.Replace(L"%OCRDIR%", programFolder);
    return folder;
}

// One folder holding the file is enough; folders that do not exist simply give no match.
bool LanguageFileExists(const CString& program, const CString& parameters, const CString& language)
{
    const CString fileName = language + L".traineddata";
    const std::vector<CString> folders = TessdataFolders(program, parameters);
    return std::any_of(folders.begin(), folders.end(),
                       [&](const CString& folder)
                       { return GetPathKind(BuildFilename(folder, fileName)) == PathKindFile; });
}
} // namespace

std::vector<CString> TessdataFolders(const CString& program, const CString& parameters)
{
    const CString given = TessdataFolderOf(parameters, program);
    // A given folder that is missing does not end the search; the usual places below are used
    // instead.
    if (!given.IsEmpty() && GetPathKind(given) == PathKindFolder)
        return {given};

    std::vector<CString> folders;
    if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix != nullptr && prefix[0] != '\0')
        folders.push_back(FromUTF8(prefix));
    folders.push_back(ProgramFolderOf(program) + L"tessdata/");
    // The tessdata folders of installed tesseract versions, in name order.
    std::vector<CString> installed;
    // With the error code a missing folder gives an empty range; without it the constructor would
    // throw.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/tesseract-ocr", error))
        installed.push_back(FromUTF8(entry.path().string() + "/tessdata/"));
    // Directory iteration has no fixed order. The sort compares text, so a folder "10" comes
    // before "5".
    std::sort(installed.begin(), installed.end());
    folders.insert(folders.end(), installed.begin(), installed.end());
    return folders;
}

CString FindInstalledTesseract()
{
    for (const CString& candidate : {CString(L"tesseract"), CString(L"/usr/bin/tesseract"),
                                     CString(L"/usr/local/bin/tesseract"),
                                     BuildFilename(GetProgramFolder(), L"tesseract/tesseract")})
    {
        // The first candidate has no slash and is searched on PATH; the others are paths and just
        // have to exist.
        const CString found = FindProgram(candidate);
        if (!found.IsEmpty())
            return found;
    }
    return CString();
}

// The finder is a parameter so that a caller can put another in its place; null counts as nothing
// found.
ToolCheckResult CheckTesseractTool(CString path, CString parameters, bool full, unsigned timeoutMs,
                                   CString (*findInstalled)())
{
    path.Trim();
    parameters.Trim();
    CString program;
    // Which program the recognition takes when the user set none.
    CString used;
    if (path.IsEmpty())
    {
        program = findInstalled != nullptr ? findInstalled() : CString();
        if (program.IsEmpty())
            return {ToolCheckNote, L"Hinweis: Kein Pfad zu tesseract eingetragen und kein installiertes tesseract "
                                   L"gefunden. Texterkennung ist deaktiviert."};
        used = L"\nKein Pfad eingetragen: verwendet wird " + program + L".";
    }
    else
    {
        program = FindProgram(path);
        if (program.IsEmpty())
            return {ToolCheckFailed, L"Fehler: Tesseract wurde nicht gefunden:\n" + path};
    }

    CString note;
    const CString language = LanguageOf(parameters);
    // The note is kept for later rather than returned, since the full check still has to show
    // whether the program runs.
    if (!language.IsEmpty() && !LanguageFileExists(program, parameters, language))
        note.Format(L"\nHinweis: Sprachdatei '%s.traineddata' nicht in tessdata gefunden.",
                    language.GetString());

    // The quick check ends here, before any program is started, which makes it fit to run on each
    // keystroke.
    if (!full)
    {
        if (!note.IsEmpty())
            return {ToolCheckNote, L"Tesseract-Datei vorhanden." + note + used};
        return {ToolCheckPassed,
                L"Tesseract-Pfad vorhanden. Zum vollständigen Test auf 'Prüfen' klicken." + used};
    }

    CString firstLine;
    if (!RunAndCaptureFirstLine(program, L"--version", firstLine, timeoutMs))
        return {ToolCheckFailed, L"Fehler: tesseract existiert, konnte aber nicht ausgeführt werden." + used};
    if (!note.IsEmpty())
        return {ToolCheckNote, L"Tesseract ausführbar (" + firstLine + L")." + note + used};
    // A program that succeeds but prints nothing is named by its path instead of a version line.
    return {ToolCheckPassed,
            L"OK: Tesseract erfolgreich geprüft (" + (firstLine.IsEmpty() ? program : firstLine) + L")." + used};
}
