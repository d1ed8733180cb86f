/*
 * Makes sure the program starts with usable settings and can return to the standard ones.
 * EnsureStdConfigInRegistry tests which of the three groups are stored and imports just the
 * missing ones; ResetToStdConfig imports all of them and clears the panes first. Both go through
 * ImportStdConfig, which joins the import and the default directories in one batch. The
 * application and its key must be available first, as every path in the store is built from that
 * key.
 */
#include "shell/SettingsStore.h"

#include "foundation/system/paths/Directory.h"
#include "foundation/system/program/Log.h"
#include "foundation/system/paths/PathJoining.h"
#include "shell/AppStartup.h"
#include "shell/SettingsMessages.h"
#include "shell/SettingsNames.h"

namespace
{
bool HasValue(CProfileStore& store, const HKEY& appKey, const CString& keyPath, const CString& name)
{
    ProfileValue value;
    // The value is read in full, but only the success of the reading counts.
    return store.QueryValue(ProfileKeyPath(appKey, keyPath), name, value) == ERROR_SUCCESS;
}

bool HasSubkeyWithPrefix(CProfileStore& store, const HKEY& appKey, const CString& keyPath,
                         const CString& prefix)
{
    std::vector<CString> names;
    if (store.ListSubKeys(ProfileKeyPath(appKey, keyPath), names) != ERROR_SUCCESS)
        return false;
    for (const CString& name : names)
        if (StartsWithNoCase(name, prefix))
            return true;
    return false;
}

bool HasStoredPanes(CProfileStore& store, const HKEY& appKey)
{
    // One of these traces is enough, while the window and the options need both of their values.
    return store.KeyExists(ProfileKeyPath(appKey, L"Settings\\DockingManager-150")) ||
           HasSubkeyWithPrefix(store, appKey, L"Settings", L"Pane-") ||
           store.KeyExists(ProfileKeyPath(appKey, L"Settings\\ControlBarVersion"));
}

bool HasStoredWindow(CProfileStore& store, const HKEY& appKey)
{
    // A half stored window counts as missing, so the whole group is imported again.
    return HasValue(store, appKey, L"Settings\\WindowPlacement", L"MainWindowRect") &&
           HasValue(store, appKey, L"MainFrame", L"ProjektTreeSizeX");
}

bool HasStoredOptions(CProfileStore& store, const HKEY& appKey)
{
    return HasValue(store, appKey, L"COptions", L"Sprache") &&
           HasValue(store, appKey, L"COptions", L"Erweiterungen");
}

// Each row names a value under "COptions" and the folder below the base that it points to. With
// the base "Orva" in the documents folder, "Verzeichnis_Projekte" gets the folder "Projekt" inside
// it.
const struct
{
    const wchar_t* valueName;
    const wchar_t* folderName;
} g_defaultDirectories[] = {
    {L"Verzeichnis_Projekte", L"Projekt"},
    {L"Vorlagen_Verzeichnis", L"Textvorlagen"},
    {L"Eingangsverzeichnis", L"Scaneingang"},
    {L"Dokumentenverzeichnis", L"Dokument"},
    {L"Texterkennungs_Verzeichnis", L"texterkennung"},
};

CString CannotWriteProfile(CProfileStore& store)
{
    return ConfigFileMessage(CannotWriteConfigFile, FromUTF8(store.GetFilePath()));
}

// The import from the standard file and the default directories are saved together or
// not at all.
bool ImportStdConfig(const HKEY& appKey, bool bPanels, bool bMainWindow, bool bParameter, bool bClearPanes,
                     bool bDefaultDirectories, CString* message)
{
    CProfileStore& store = CProfileStore::User();
    CProfileStore::Batch batch(store);
    // The directories come second, so they replace any the standard file has just stored. Both
    // calls open a batch of their own inside this one.
    if (!ImportConfigToRegistry(FindStdConfigFile(), appKey, bPanels, bMainWindow, bParameter, bClearPanes,
                                message) ||
        (bDefaultDirectories && !SetDefaultDirectories(appKey, CString(), message)))
    {
        batch.Discard();
        return false;
    }
    if (batch.Save() != ERROR_SUCCESS)
        return FailWith(message, CannotWriteProfile(store));
    return true;
}
} // namespace

bool SetDefaultDirectories(const HKEY& appKey, const CString& baseFolder, CString* message)
{
    CString base = baseFolder;
    // An empty base folder stands for "Orva" in the user's documents folder.
    if (base.IsEmpty())
    {
        // Without a documents folder "Orva" would land in the working directory.
        const CDirectory documents = GetMyDocumentsDirectory();
        if (documents.IsEmpty())
            return true;
        base = BuildFilename(documents, L"Orva");
    }
    CProfileStore& store = CProfileStore::User();
    CProfileStore::Batch batch(store);
    const CString options = ProfileKeyPath(appKey, L"COptions");
    bool stored = store.CreateKey(options) == ERROR_SUCCESS;
    for (const auto& row : g_defaultDirectories)
    {
        const CString path = BuildFilename(base, row.folderName);
        // A folder that cannot be made is still named: the user may create it later.
        CDirectory(path).Create();
        // After the first failure no further value is written, though the loop still makes the
        // remaining folders. Discarding the batch takes back the values, not folders already made.
        stored = stored && store.SetString(options, row.valueName, path) == ERROR_SUCCESS;
    }
    if (!stored)
    {
        batch.Discard();
        return FailWith(message, CannotWriteProfile(store));
    }
    if (batch.Save() != ERROR_SUCCESS)
        return FailWith(message, CannotWriteProfile(store));
    return true;
}

bool EnsureStdConfigInRegistry()
{
    const StartupApplication started = GetStartupApplication();
    if (started.application == nullptr || !started.key.IsOpen())
        return false;
    CProfileStore& store = CProfileStore::User();
    const bool panes = HasStoredPanes(store, started.key);
    const bool window = HasStoredWindow(store, started.key);
    const bool options = HasStoredOptions(store, started.key);
    // With everything stored the standard file is not even looked for, so later starts leave the
    // user's settings alone.
    if (panes && window && options)
        return true;
    CString message;
    // Each missing group is asked for by its negated test. If only the window is missing, the
    // switches are false, true, false, and the directories stay untouched. Panes are not cleared
    // here.
    const bool imported = ImportStdConfig(started.key, !panes, !window, !options, false, !options, &message);
    // There is no caller's message text at this point, so the reason goes to the log.
    if (!imported)
        WriteLog(L"EnsureStdConfigInRegistry failed: " + message);
    return imported;
}

bool ResetToStdConfig(CString* message)
{
    const StartupApplication started = GetStartupApplication();
    if (started.application == nullptr)
        return FailWith(message, L"Anwendungsobjekt ist nicht verfügbar.");
    if (!started.key.IsOpen())
        return FailWith(message, L"Registry-Schlüssel der Anwendung konnte nicht geöffnet werden.");
    // In order: the three groups, clearing the stored panes, and setting the default directories.
    return ImportStdConfig(started.key, true, true, true, true, true, message);
}
