/*
 * Moves the settings between the profile in the registry, which all the commands work on, and a
 * settings file. g_Options keeps its own copy of the options, so an export writes that copy to the
 * profile first, and an import that brings in options reads it again afterwards.
 */
#include "app/commands/SettingsFileCommands.h"

#include "options/Options.h"
#include "platform/AppProfile.h"
#include "shell/SettingsStore.h"

#include <filesystem>

namespace
{
HKEY AppKey()
{
    return HKEY{GetAppProfileKeyPath()};
}

// Hands bDone back unchanged, so true means success; the fallback fills message only when the
// store failed without a text of its own.
bool Fails(bool bDone, CString& message, const wchar_t* fallback)
{
    if (!bDone && message.IsEmpty())
        message = fallback;
    return bDone;
}
} // namespace

CString WithJsonExtension(const CString& path)
{
    // "plan" becomes "plan.json"; "plan.v2" stays, as ".v2" counts as an extension.
    if (std::filesystem::path(ToUTF8(path)).has_extension())
        return path;
    return path + L".json";
}

bool SaveSettingsToFile(const CString& path, int nProjectTreeWidth, CString& message)
{
    g_Options.SaveToRegistry();
    WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", nProjectTreeWidth);
    return Fails(ExportRegistryToConfig(path, AppKey(), &message), message,
                 L"Die Einstellungen konnten nicht gespeichert werden.");
}

bool LoadSettingsFromFile(const CString& path, CString& message)
{
    if (!Fails(ImportConfigToRegistry(path, AppKey(), true, true, true, true, &message), message,
               L"Die Einstellungen konnten nicht geladen werden."))
        return false;
    g_Options.LoadFromRegistry();
    return true;
}

bool ResetToStandardSettings(CString& message)
{
    if (!Fails(ResetToStdConfig(&message), message, L"Die Standardeinstellungen konnten nicht geladen werden."))
        return false;
    g_Options.LoadFromRegistry();
    return true;
}

bool ResetWindowSettings(CString& message)
{
    // The false flag leaves the options group out, so g_Options is not read again.
    return Fails(ImportConfigToRegistry(FindStdConfigFile(), AppKey(), true, true, false, true, &message), message,
                 L"Die Standard-Fenstereinstellungen konnten nicht geladen werden.");
}
