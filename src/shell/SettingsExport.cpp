/*
 * Writes the stored settings as one JSON file with the groups "panels", "main_window" and
 * "parameter". AddKey collects a key only when ExportKeyValues finds something to write in it, and
 * WriteJsonGroup then nests the collected keys in their group. The whole text is built in memory
 * and written in one call at the end, and the store is only read.
 */
#include "shell/SettingsStore.h"

#include "platform/AtomicFile.h"
#include "shell/ConfigJsonWriter.h"
#include "shell/ConfigText.h"
#include "shell/SettingsMessages.h"
#include "shell/SettingsNames.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr const char* LineEnd = "\r\n";

// One key of a group: its path as written and its values as a JSON object text.
using ExportedKey = std::pair<CString, std::string>;

std::string Quoted(const CString& text)
{
    // Key paths contain backslashes, which must be escaped inside a JSON string.
    return QuoteJsonString(ConfigTextFromWide(text));
}

// The value in its written form; false for a type the file does not carry.
bool FormatValue(const ProfileValue& value, std::string& json)
{
    switch (value.type)
    {
    case REG_DWORD:
        // Written without quotes, since the import tells a number from a text by its JSON kind.
        json = std::to_string(value.number);
        return true;
    case REG_SZ:
    case REG_EXPAND_SZ:
    {
        // Both string types become a plain JSON string, so the file does not tell them apart.
        // Closing NUL characters are cut from the copy.
        CString text = value.text;
        text.TrimRight(L'\0');
        json = Quoted(text);
        return true;
    }
    case REG_BINARY:
        // JSON has no kind for bytes, so they go out as hex digits in an object that names its
        // type; ReadTypedRecord in the import expects these two members.
        json = "{ \"type\": \"binary\", \"value\": \"" + BytesToHex(value.bytes) + "\" }";
        return true;
    default:
        return false;
    }
}

// The key's values as an object text, sorted by name; false when the key is missing
// or holds no value of a written type.
bool ExportKeyValues(CProfileStore& store, const HKEY& appKey, const CString& keyPath, std::string& json)
{
    const CString fullPath = ProfileKeyPath(appKey, keyPath);
    std::vector<CString> names;
    if (store.ListValues(fullPath, names) != ERROR_SUCCESS)
        return false;
    SortNamesCaseBlind(names);
    std::string lines;
    for (const CString& name : names)
    {
        ProfileValue value;
        std::string written;
        // Skipping comes before the comma is added, so a value left out leaves no stray comma
        // behind.
        if (store.QueryValue(fullPath, name, value) != ERROR_SUCCESS || !FormatValue(value, written))
            continue;
        // The comma goes in front of every line but the first, because a later value may still be
        // skipped and the last line is not known yet.
        if (!lines.empty())
            lines += std::string(",") + LineEnd;
        lines += "      " + Quoted(name) + ": " + written;
    }
    if (lines.empty())
        return false;
    json = "{" + std::string(LineEnd) + lines + LineEnd + "    }";
    return true;
}

void AddKey(std::vector<ExportedKey>& keys, CProfileStore& store, const HKEY& appKey, const CString& keyPath)
{
    std::string json;
    if (ExportKeyValues(store, appKey, keyPath, json))
        keys.emplace_back(keyPath, std::move(json));
}

std::string WriteJsonGroup(const char* name, const std::vector<ExportedKey>& keys)
{
    std::string text = std::string("  \"") + name + "\": {" + LineEnd;
    for (size_t i = 0; i < keys.size(); ++i)
    {
        text += "    " + Quoted(keys[i].first) + ": " + keys[i].second;
        // The list is final here, so the comma can follow each key but the last.
        text += i + 1 < keys.size() ? std::string(",") + LineEnd : std::string(LineEnd);
    }
    return text + "  }";
}
} // namespace

bool ExportRegistryToConfig(const CString& path, const HKEY& appKey, CString* message)
{
    if (!appKey.IsOpen())
        return FailWith(message, L"Ungültiger Registry-Stammschlüssel.");
    CProfileStore& store = CProfileStore::User();

    std::vector<ExportedKey> panels;
    // The values of "Settings" itself come first, then those of its direct sub-keys; deeper keys
    // are not visited.
    AddKey(panels, store, appKey, L"Settings");
    std::vector<CString> subKeys;
    if (store.ListSubKeys(ProfileKeyPath(appKey, L"Settings"), subKeys) == ERROR_SUCCESS)
    {
        SortNamesCaseBlind(subKeys);
        for (const CString& name : subKeys)
            if (IsPaneSubKey(name))
                AddKey(panels, store, appKey, L"Settings\\" + name);
    }
    std::vector<ExportedKey> mainWindow;
    // This key also lies below "Settings", but IsPaneSubKey keeps it out of the panels, so it is
    // written once.
    AddKey(mainWindow, store, appKey, L"Settings\\WindowPlacement");
    AddKey(mainWindow, store, appKey, L"MainFrame");
    std::vector<ExportedKey> parameter;
    AddKey(parameter, store, appKey, L"COptions");

    const std::string separator = std::string(",") + LineEnd;
    const std::string text = "{" + std::string(LineEnd) + WriteJsonGroup("panels", panels) + separator +
                             WriteJsonGroup("main_window", mainWindow) + separator +
                             WriteJsonGroup("parameter", parameter) + LineEnd + "}" + LineEnd;
    // A failure leaves an old file whole.
    if (WriteFileAtomically(ToUTF8(path), text) != 0)
        return FailWith(message, ConfigFileMessage(CannotWriteConfigFile, path));
    return true;
}
