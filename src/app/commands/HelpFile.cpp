/*
 * Looks for the configured help file in two places and falls back to a help address;
 * HelpAddressToOpen builds on ResolveHelpFile, whose empty result means that no file was found.
 */
#include "app/commands/HelpFile.h"

#include "foundation/text/stringtables/StringTable.h"

#include <filesystem>

namespace
{
std::filesystem::path PathOf(const CString& text)
{
    return std::filesystem::path(ToUTF8(text));
}
} // namespace

CString ResolveHelpFile(const CString& helpFilePath)
{
    if (helpFilePath.IsEmpty())
        return CString();
    const std::filesystem::path first = PathOf(helpFilePath);
    // With an error code the file tests answer false instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(first, error))
        return helpFilePath;
    // "/opt/x/help.html" is looked for as "/opt/x/Dokumentation/html/help.html".
    const std::filesystem::path second = first.parent_path() / "Dokumentation" / "html" / first.filename();
    if (std::filesystem::is_regular_file(second, error))
        return FromUTF8(second.string());
    return CString();
}

CString HelpAddressToOpen(const CString& helpFilePath, const CString& helpAddress)
{
    const CString file = ResolveHelpFile(helpFilePath);
    return file.IsEmpty() ? helpAddress : file;
}

CString MissingHelpFileText(const CString& helpFilePath)
{
    CString text = LoadResString(1572);
    text.Replace(L"%1", FromUTF8(PathOf(helpFilePath).filename().string()));
    return text;
}
