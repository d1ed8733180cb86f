/*
 * Prepares what is needed to launch tesseract, without launching it. The located program gives the
 * program folder, which in turn serves the search for the language data and the placeholder in the
 * parameters. The environment and the argument list are built separately, and CommandLineText only
 * renders the words for display.
 */
#include "scanning/TesseractProgram.h"

#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/CommandLine.h"
#include "options/Options.h"
#include "options/ProgramLookup.h"
#include "options/TesseractCheck.h"

extern char** environ;

namespace
{
constexpr int PathKindFolder = 2;

bool IsFolder(const CString& path)
{
    return GetPathKind(path) == PathKindFolder;
}
} // namespace

CString LocateTesseract()
{
    CString option = g_Options.Gettesseract();
    option.Trim();
    if (!option.IsEmpty())
        return FindProgram(option);
    return FindInstalledTesseract();
}

CString TesseractFolderOf(const CString& program)
{
    const int slash = program.ReverseFind(L'/');
    // A slash at position 0 gives no folder, so "/tesseract" yields an empty string and
    // "/usr/bin/tesseract" yields "/usr/bin".
    return slash > 0 ? program.Left(slash) : CString();
}

CString TesseractDataFolderOf(const CString& programFolder, const CString& program, const CString& parameters)
{
    if (programFolder.IsEmpty())
        return CString();
    const CString own = programFolder + L"/tessdata";
    if (IsFolder(own))
        return own;
    for (CString folder : TessdataFolders(program, parameters))
    {
        // Trailing slashes are cut before the test and the return, but a lone "/" is kept, since
        // trimming it would leave nothing.
        if (folder.GetLength() > 1)
            folder.TrimRight(L'/');
        if (IsFolder(folder))
            return folder;
    }
    return CString();
}

std::vector<CString> BuildTesseractEnvironment(const CString& tessdataFolder)
{
    const CString name = L"TESSDATA_PREFIX=";
    std::vector<CString> environment;
    for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable)
    {
        const CString text = FromUTF8(*variable);
        // Inherited entries of this name are dropped in any letter case, so the one added after
        // the loop is the only one the child sees. The comparison includes the "=", so longer
        // names with the same beginning are kept.
        if (text.GetLength() >= name.GetLength() && text.Left(name.GetLength()).CompareNoCase(name) == 0)
            continue;
        environment.push_back(text);
    }
    environment.push_back(name + tessdataFolder);
    return environment;
}

std::vector<CString> TesseractArguments(const CString& image, const CString& outputBase, CString parameters,
                                        const CString& programFolder)
{
    // Replaced before the split, so a program folder containing a blank stays one word only if the
    // parameters put the placeholder in quotes.
    if (!programFolder.IsEmpty())
        parameters.Replace(L"%OCRDIR%", programFolder);
    std::vector<CString> arguments{image, outputBase};
    const std::vector<CommandLineParam> words = SplitCommandLine(parameters);
    for (size_t i = 0; i < words.size(); ++i)
    {
        // Skips two words, the option here and its folder through the extra ++i. An option
        // standing last has no folder to check and is passed on.
        if (words[i].text == L"--tessdata-dir" && i + 1 < words.size() && !IsFolder(words[i + 1].text))
        {
            ++i;
            continue;
        }
        // An empty word counts only when it was quoted, so "" can be given as a deliberate empty
        // argument.
        if (!words[i].text.IsEmpty() || words[i].quoted)
            arguments.push_back(words[i].text);
    }
    return arguments;
}

CString CommandLineText(const CString& program, const std::vector<CString>& arguments)
{
    CString text;
    auto append = [&](const CString& word)
    {
        if (!text.IsEmpty())
            text += L" ";
        text += word.Find(L' ') >= 0 || word.IsEmpty() ? L"\"" + word + L"\"" : word;
    };
    append(program);
    for (const CString& argument : arguments)
        append(argument);
    return text;
}
