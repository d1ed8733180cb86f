/*
 * Reads a JSON settings file and stores the wanted groups in the user's profile store. The file is
 * read and parsed completely before the store is touched, so a broken file changes nothing. Each
 * group maps key paths to objects of values; ImportKeyGroup creates the keys and ReadConfigValue
 * turns each JSON value into a typed profile value. Values of an unsuitable kind are passed over,
 * while bad hex digits or a failed write end the import and discard the batch.
 */
#include "shell/SettingsStore.h"

#include "platform/File.h"
#include "platform/FileSystemCalls.h"
#include "shell/ConfigJsonReader.h"
#include "shell/ConfigJsonWriter.h"
#include "shell/ConfigText.h"
#include "shell/SettingsMessages.h"
#include "shell/SettingsNames.h"

#include <cmath>
#include <cstdint>

namespace
{
// A file of exactly this size is still accepted.
constexpr size_t MaxConfigFileBytes = 16 * 1024 * 1024;

// What becomes of one JSON value: it is stored, passed over while the import goes on, or it ends
// the import with a message.
enum class ValueReading
{
    Store,
    Skip,
    BadHex,
};

// Only the first text is folded, and only A to Z, so the second must be given in lower case.
// "DWORD" matches "dword".
bool EqualsNoCase(const std::string& text, const std::string& ascii)
{
    if (text.size() != ascii.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != ascii[i])
            return false;
    }
    return true;
}

// A number becomes the low 32 bits of its value truncated to a 64-bit integer, so -1
// and 4294967295 both store FFFFFFFF. Outside that range truncation means nothing.
bool DwordFromNumber(double number, DWORD& dword)
{
    // The bounds are -2^63, which still fits, and 2^63, which does not; converting a double
    // outside them to a 64-bit integer is undefined in C++.
    if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return false;
    // The fraction is dropped first, then the high half: 3.9 gives 3, and 4294967296 gives 0.
    dword = static_cast<DWORD>(static_cast<std::uint64_t>(static_cast<std::int64_t>(number)));
    return true;
}

ValueReading StoreDword(double number, ProfileValue& value)
{
    value.type = REG_DWORD;
    return DwordFromNumber(number, value.number) ? ValueReading::Store : ValueReading::Skip;
}

ValueReading StoreString(const std::string& text, ProfileValue& value)
{
    value.type = REG_SZ;
    value.text = WideFromConfigText(text);
    return ValueReading::Store;
}

// An object with a string member "type" and a member "value", both named exactly; the
// first member of each name counts.
ValueReading ReadTypedRecord(const ConfigJsonValue& record, ProfileValue& value)
{
    const ConfigJsonValue* type = record.FindMember("type");
    const ConfigJsonValue* data = record.FindMember("value");
    // The null tests must precede every use of the members below.
    if (type == nullptr || type->kind != ConfigJsonKind::String || data == nullptr)
        return ValueReading::Skip;
    // A type name counts only together with the matching kind of value: "dword" with the text "5"
    // is skipped, not converted.
    if (EqualsNoCase(type->text, "binary") && data->kind == ConfigJsonKind::String)
    {
        value.type = REG_BINARY;
        // Unlike an unknown type, unreadable hex digits are reported as an error.
        return HexToBytes(data->text, value.bytes) ? ValueReading::Store : ValueReading::BadHex;
    }
    if (EqualsNoCase(type->text, "dword") && data->kind == ConfigJsonKind::Number)
        return StoreDword(data->number, value);
    if (EqualsNoCase(type->text, "string") && data->kind == ConfigJsonKind::String)
        return StoreString(data->text, value);
    return ValueReading::Skip;
}

ValueReading ReadConfigValue(const ConfigJsonValue& json, ProfileValue& value)
{
    switch (json.kind)
    {
    case ConfigJsonKind::Number:
        return StoreDword(json.number, value);
    case ConfigJsonKind::String:
        return StoreString(json.text, value);
    case ConfigJsonKind::Boolean:
        // The store has no boolean type, so true and false become the numbers 1 and 0, and the
        // export writes them back as numbers.
        value.type = REG_DWORD;
        value.number = json.boolean ? 1 : 0;
        return ValueReading::Store;
    case ConfigJsonKind::Object:
        return ReadTypedRecord(json, value);
    default:
        return ValueReading::Skip;
    }
}

CString ProfileFileName(CProfileStore& store)
{
    return FromUTF8(store.GetFilePath());
}

// Reads the whole of a plain file, without a leading UTF-8 byte-order mark.
bool ReadConfigFile(const CString& path, std::string& text, CString* message)
{
    const CString cannotOpen =
        ConfigFileMessage(L"Konfigurationsdatei '%s' konnte nicht geöffnet werden.", path);
    EntryInfo entry;
    CFile file;
    // The kind is checked before opening, so a folder gets the same message as a file that cannot
    // be opened. Sharing is not denied, so other programs may go on using the file.
    if (ExamineTarget(path, entry) != 0 || entry.kind != EntryKind::File ||
        !file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return FailWith(message, cannotOpen);
    // One byte more than allowed is enough to know the file is too big.
    text.clear();
    char buffer[65536];
    try
    {
        // The test comes before each read, so the text can pass the limit by at most one buffer.
        // With full reads, a file of 16777216 bytes takes 256 of them and then one that answers 0.
        while (text.size() <= MaxConfigFileBytes)
        {
            const UINT count = file.Read(buffer, sizeof buffer);
            if (count == 0)
                break;
            text.append(buffer, count);
        }
    }
    catch (CFileException* e)
    {
        // The exception object is released by hand, because it was caught by pointer.
        e->Delete();
        return FailWith(message, cannotOpen);
    }
    if (text.empty() || text.size() > MaxConfigFileBytes)
        return FailWith(message, ConfigFileMessage(L"Konfigurationsdatei '%s' ist leer oder zu groß.", path));
    // The comparison is harmless for texts under three bytes. A file holding just the mark has
    // already passed the test for emptiness and comes out as an empty text.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    return true;
}

// Deletes every sub-key of "Settings" with its tree but the window placement; the
// values stored in "Settings" itself stay.
LONG DeletePaneKeys(CProfileStore& store, const HKEY& appKey)
{
    const CString settings = ProfileKeyPath(appKey, L"Settings");
    std::vector<CString> names;
    // A failed listing is taken as nothing to delete, not as an error.
    if (store.ListSubKeys(settings, names) != ERROR_SUCCESS)
        return ERROR_SUCCESS;
    for (const CString& name : names)
        if (name.CompareNoCase(L"WindowPlacement") != 0)
            if (LONG error = store.DeleteKeyTree(settings + L'\\' + name); error != ERROR_SUCCESS)
                return error;
    return ERROR_SUCCESS;
}

bool ImportKeyGroup(CProfileStore& store, const HKEY& appKey, const ConfigJsonValue& group, CString* message)
{
    // A group that is not an object is passed over without an error.
    if (group.kind != ConfigJsonKind::Object)
        return true;
    for (const ConfigJsonMember& key : group.members)
    {
        const CString keyPath = WideFromConfigText(key.name);
        // The 19 characters are the length of "Settings\MFCToolBar", so every key whose path
        // begins so is left out, in any case of letters.
        if (keyPath.Left(19).CompareNoCase(L"Settings\\MFCToolBar") == 0 ||
            key.value.kind != ConfigJsonKind::Object)
            continue;
        const CString fullPath = ProfileKeyPath(appKey, keyPath);
        // The key is created before its values are read, so an object without members still leaves
        // an empty key.
        if (LONG error = store.CreateKey(fullPath); error != ERROR_SUCCESS)
        {
            CString text;
            text.Format(L"Registry-Schlüssel '%s' konnte nicht erstellt werden (Fehler %ld).",
                        keyPath.GetString(), static_cast<long>(error));
            return FailWith(message, text);
        }
        for (const ConfigJsonMember& entry : key.value.members)
        {
            const CString name = WideFromConfigText(entry.name);
            ProfileValue value;
            const ValueReading reading = ReadConfigValue(entry.value, value);
            if (reading == ValueReading::Skip)
                continue;
            if (reading == ValueReading::BadHex)
            {
                CString text;
                text.Format(L"Ungültiger Hex-Wert für '%s\\%s'.", keyPath.GetString(), name.GetString());
                return FailWith(message, text);
            }
            if (store.SetValue(fullPath, name, value) != ERROR_SUCCESS)
                return FailWith(message, ConfigFileMessage(CannotWriteConfigFile, ProfileFileName(store)));
        }
    }
    return true;
}
} // namespace

bool ImportConfigToRegistry(const CString& path, const HKEY& appKey, bool bPanels, bool bMainWindow,
                            bool bParameter, bool bClearPanes, CString* message)
{
    if (!appKey.IsOpen())
        return FailWith(message, L"Ungültiger Registry-Stammschlüssel.");
    std::string text;
    if (!ReadConfigFile(path, text, message))
        return false;
    ConfigJsonCursor cursor(text);
    ConfigJsonValue root;
    if (!ParseJsonValue(cursor, root))
        return FailWith(message, L"Ungültiges JSON-Format.");
    SkipJsonWhiteSpace(cursor);
    // Anything but white space after the first value is refused: "{} x" fails although "{}" alone
    // would parse.
    if (cursor.pos != cursor.end)
        return FailWith(message, L"Unerwartete Zeichen nach JSON-Ende.");
    if (root.kind != ConfigJsonKind::Object)
        return FailWith(
            message, ConfigFileMessage(L"Konfigurationsdatei '%s' enthält kein gültiges JSON-Objekt.", path));

    // Every change goes into one batch that is either saved whole or taken back whole.
    CProfileStore& store = CProfileStore::User();
    CProfileStore::Batch batch(store);
    // Group names in the file and the caller's switches; clearing applies to the panels alone.
    const struct
    {
        const char* name;
        bool wanted;
        bool clear;
    } groups[] = {{"panels", bPanels, bClearPanes},
                  {"main_window", bMainWindow, false},
                  {"parameter", bParameter, false}};
    for (const auto& group : groups)
    {
        const ConfigJsonValue* value = group.wanted ? root.FindMember(group.name) : nullptr;
        // This comes before the clearing, so the stored panes are kept when the file has no
        // "panels" member.
        if (value == nullptr)
            continue;
        bool imported = true;
        if (group.clear && DeletePaneKeys(store, appKey) != ERROR_SUCCESS)
            imported = FailWith(message, ConfigFileMessage(CannotWriteConfigFile, ProfileFileName(store)));
        // Clearing runs before the new keys are written, since it would otherwise delete them.
        // When it fails, the import of the group is not tried.
        if (!imported || !ImportKeyGroup(store, appKey, *value, message))
        {
            batch.Discard();
            return false;
        }
    }
    if (batch.Save() != ERROR_SUCCESS)
        return FailWith(message, ConfigFileMessage(CannotWriteConfigFile, ProfileFileName(store)));
    return true;
}
