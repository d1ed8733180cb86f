/*
 * Keeps the user's profile in memory as a tree of keys and values and writes it back to one file.
 * The first access loads the file; reads then answer from m_keys, while changes run through
 * ApplyChange, which saves after each one unless a Batch is open. A Batch holds the store's lock
 * for its whole life and gathers changes until the outermost level saves them. A failed save puts
 * m_keys back to an earlier state, so that memory does not keep changes the file lacks.
 */
#include "platform/ProfileStore.h"

#include "platform/AtomicFile.h"

#include "platform/ProfileFileForm.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// Creates every missing folder above the file, private to the user.
int CreateParentFolders(const std::string& filePath)
{
    // The search starts at 1 to pass over a leading slash and ends at the last one: for
    // /home/u/.config/orva/profile the last folder made is /home/u/.config/orva. A name that
    // already exists is no error.
    for (size_t slash = filePath.find('/', 1); slash != std::string::npos;
         slash = filePath.find('/', slash + 1))
    {
        const std::string folder = filePath.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

} // namespace

CString ProfileKeyPath(const HKEY& parent, const CString& subKey)
{
    if (subKey.IsEmpty())
        return parent.path;
    return parent.path + L'\\' + subKey;
}

std::string DefaultProfileFilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is passed over in favour of .config in the home folder.
    std::string folder = config != nullptr && config[0] == '/' ? config : HomeFolder() + "/.config";
    return folder + "/orva/profile";
}

CProfileStore& CProfileStore::User()
{
    static CProfileStore store(DefaultProfileFilePath());
    return store;
}

CProfileStore::CProfileStore(std::string filePath) : m_filePath(std::move(filePath)) {}

void CProfileStore::LoadOnce()
{
    if (m_loaded)
        return;
    // Set before reading, so that a failed load is not tried again: m_loadError keeps the failure,
    // and ApplyChange answers it for each later change.
    m_loaded = true;
    m_keys = EmptyProfileKeys();
    std::ifstream file(m_filePath, std::ios::binary);
    if (!file)
    {
        // A profile that is missing starts empty; one that exists but cannot be read
        // must not be replaced by the next save.
        struct stat info;
        if (stat(m_filePath.c_str(), &info) == 0)
            m_loadError = ERROR_ACCESS_DENIED;
        else if (errno != ENOENT)
            m_loadError = static_cast<LONG>(WindowsErrorFromErrno(errno));
        return;
    }
    std::ostringstream content;
    content << file.rdbuf();
    m_keys = ParseProfileFile(content.str());
}

// Builds the map key the way AddProfileKey does, so neither case nor doubled backslashes in the
// path matter. The pointer is good only while the key stays in m_keys and the caller holds the
// lock.
ProfileKey* CProfileStore::FindKey(const CString& keyPath)
{
    std::vector<CString> elements;
    if (!SplitProfileKeyPath(keyPath, elements))
        return nullptr;
    CString upperPath;
    for (const CString& element : elements)
    {
        if (!upperPath.IsEmpty())
            upperPath += L'\\';
        upperPath += CaseBlindName(element);
    }
    auto found = m_keys.find(upperPath);
    return found == m_keys.end() ? nullptr : &found->second;
}

LONG CProfileStore::OpenKey(const CString& keyPath, CString* canonicalPath)
{
    std::lock_guard lock(m_mutex);
    LoadOnce();
    const ProfileKey* key = FindKey(keyPath);
    if (key == nullptr)
        return ERROR_FILE_NOT_FOUND;
    if (canonicalPath != nullptr)
        *canonicalPath = key->path;
    return ERROR_SUCCESS;
}

// Runs one change; the change answers an error code and sets its flag when it
// altered the profile. Outside a batch an altered profile is saved at once and the
// change is taken back when the save fails.
template <typename Change> LONG CProfileStore::ApplyChange(Change change)
{
    std::lock_guard lock(m_mutex);
    LoadOnce();
    // After a failed load reads still see the empty profile, but changes stop here, so that no
    // save replaces the file.
    if (m_loadError != ERROR_SUCCESS)
        return m_loadError;
    if (m_batchDepth > 0)
    {
        bool changed = false;
        LONG result = change(changed);
        m_batchChanged = m_batchChanged || changed;
        return result;
    }
    ProfileKeyMap before = m_keys;
    bool changed = false;
    LONG result = change(changed);
    // The copy is not put back here, so a change that answers an error must leave m_keys as it
    // found it.
    if (result != ERROR_SUCCESS || !changed)
        return result;
    result = WriteFile();
    if (result != ERROR_SUCCESS)
        m_keys = std::move(before);
    return result;
}

LONG CProfileStore::CreateKey(const CString& keyPath)
{
    return ApplyChange(
        [&](bool& changed)
        {
            std::vector<CString> elements;
            if (!SplitProfileKeyPath(keyPath, elements))
                return ERROR_INVALID_PARAMETER;
            const size_t count = m_keys.size();
            AddProfileKey(m_keys, elements);
            changed = m_keys.size() != count;
            return ERROR_SUCCESS;
        });
}

LONG CProfileStore::DeleteKeyTree(const CString& keyPath)
{
    return ApplyChange(
        [&](bool& changed)
        {
            ProfileKey* key = FindKey(keyPath);
            if (key == nullptr)
                return ERROR_FILE_NOT_FOUND;
            const CString upperPath = CaseBlindName(key->path);
            // The trailing backslash limits the range to keys below this one: for SOFTWARE it
            // leaves out a neighbour SOFTWARE2. Keys that share the prefix stand together in the
            // map, so the range ends at the first key without it.
            const CString below = upperPath + L'\\';
            auto first = m_keys.lower_bound(below);
            auto last = first;
            while (last != m_keys.end() && last->first.Left(below.GetLength()) == below)
                ++last;
            changed = first != last;
            m_keys.erase(first, last);
            // A root stays in the map and only loses its values. The pointer key is still good
            // here, because the erased range holds only keys below it.
            if (upperPath.Find(L'\\') < 0)
            {
                changed = changed || !key->values.empty();
                key->values.clear();
            }
            else
            {
                m_keys.erase(upperPath);
                changed = true;
            }
            return ERROR_SUCCESS;
        });
}

LONG CProfileStore::DeleteValue(const CString& keyPath, const CString& name)
{
    return ApplyChange(
        [&](bool& changed)
        {
            ProfileKey* key = FindKey(keyPath);
            if (key == nullptr || key->values.erase(CaseBlindName(name)) == 0)
                return ERROR_FILE_NOT_FOUND;
            changed = true;
            return ERROR_SUCCESS;
        });
}

LONG CProfileStore::ListValues(const CString& keyPath, std::vector<CString>& names)
{
    std::lock_guard lock(m_mutex);
    LoadOnce();
    const ProfileKey* key = FindKey(keyPath);
    if (key == nullptr)
        return ERROR_FILE_NOT_FOUND;
    names.clear();
    for (const auto& [upperName, named] : key->values)
        names.push_back(named.name);
    return ERROR_SUCCESS;
}

LONG CProfileStore::ListSubKeys(const CString& keyPath, std::vector<CString>& names)
{
    std::lock_guard lock(m_mutex);
    LoadOnce();
    const ProfileKey* key = FindKey(keyPath);
    if (key == nullptr)
        return ERROR_FILE_NOT_FOUND;
    names.clear();
    const CString below = CaseBlindName(key->path) + L'\\';
    for (auto it = m_keys.lower_bound(below);
         it != m_keys.end() && it->first.Left(below.GetLength()) == below; ++it)
    {
        // Cutting by the length of the upper-cased prefix relies on upper-casing to keep the
        // length. Below HKEY_CURRENT_USER the prefix has 18 characters: Software is listed, while
        // Software\Orva still holds a backslash and is left out as a deeper key.
        const CString rest = it->second.path.Mid(below.GetLength());
        if (rest.Find(L'\\') < 0)
            names.push_back(rest);
    }
    return ERROR_SUCCESS;
}

LONG CProfileStore::QueryValue(const CString& keyPath, const CString& name, ProfileValue& value)
{
    std::lock_guard lock(m_mutex);
    LoadOnce();
    const ProfileKey* key = FindKey(keyPath);
    if (key == nullptr)
        return ERROR_FILE_NOT_FOUND;
    auto found = key->values.find(CaseBlindName(name));
    if (found == key->values.end())
        return ERROR_FILE_NOT_FOUND;
    value = found->second.value;
    return ERROR_SUCCESS;
}

LONG CProfileStore::QueryString(const CString& keyPath, const CString& name, CString& text)
{
    ProfileValue value;
    LONG result = QueryValue(keyPath, name, value);
    if (result != ERROR_SUCCESS)
        return result;
    // REG_EXPAND_SZ is refused too, although it also holds text; QueryValue answers it together
    // with its type.
    if (value.type != REG_SZ)
        return ERROR_UNSUPPORTED_TYPE;
    text = value.text;
    return ERROR_SUCCESS;
}

LONG CProfileStore::QueryDWord(const CString& keyPath, const CString& name, DWORD& number)
{
    ProfileValue value;
    LONG result = QueryValue(keyPath, name, value);
    if (result != ERROR_SUCCESS)
        return result;
    if (value.type != REG_DWORD)
        return ERROR_UNSUPPORTED_TYPE;
    number = value.number;
    return ERROR_SUCCESS;
}

LONG CProfileStore::QueryBinary(const CString& keyPath, const CString& name, std::vector<BYTE>& bytes)
{
    ProfileValue value;
    LONG result = QueryValue(keyPath, name, value);
    if (result != ERROR_SUCCESS)
        return result;
    if (value.type != REG_BINARY)
        return ERROR_UNSUPPORTED_TYPE;
    bytes = value.bytes;
    return ERROR_SUCCESS;
}

LONG CProfileStore::SetValue(const CString& keyPath, const CString& name, const ProfileValue& value)
{
    return ApplyChange(
        [&](bool& changed)
        {
            ProfileKey* key = FindKey(keyPath);
            if (key == nullptr)
                return ERROR_FILE_NOT_FOUND;
            ProfileNamedValue& stored = key->values[CaseBlindName(name)];
            if (stored.name.IsEmpty())
                stored.name = name;
            // Setting an existing value to what it already holds leaves the flag false, and
            // ApplyChange then writes no file.
            changed = !(stored.value == value);
            stored.value = value;
            return ERROR_SUCCESS;
        });
}

// The type has to be REG_SZ or REG_EXPAND_SZ: for others ValueData writes the number or the bytes,
// and the text would not reach the file.
LONG CProfileStore::SetString(const CString& keyPath, const CString& name, const CString& text, DWORD type)
{
    ProfileValue value;
    value.type = type;
    value.text = text;
    return SetValue(keyPath, name, value);
}

LONG CProfileStore::SetDWord(const CString& keyPath, const CString& name, DWORD number)
{
    ProfileValue value;
    value.type = REG_DWORD;
    value.number = number;
    return SetValue(keyPath, name, value);
}

LONG CProfileStore::SetBinary(const CString& keyPath, const CString& name, const std::vector<BYTE>& bytes)
{
    ProfileValue value;
    value.type = REG_BINARY;
    value.bytes = bytes;
    return SetValue(keyPath, name, value);
}

// The whole profile goes to a fresh file beside the old one, which is renamed over
// it only when every byte is on disk: a failure leaves the old file whole.
LONG CProfileStore::WriteFile() const
{
    if (int error = CreateParentFolders(m_filePath); error != 0)
        return static_cast<LONG>(WindowsErrorFromErrno(error));
    // The profile is the user's alone: a new one is readable by its owner only.
    if (int error = WriteFileAtomically(m_filePath, FormatProfileFile(m_keys), 0600); error != 0)
        return static_cast<LONG>(WindowsErrorFromErrno(error));
    return ERROR_SUCCESS;
}

LONG CProfileStore::SaveBatch()
{
    // Nested levels answer success without writing, since their changes go to disk with the
    // outermost level.
    if (m_batchDepth != 1 || !m_batchChanged)
        return ERROR_SUCCESS;
    m_batchChanged = false;
    LONG result = WriteFile();
    if (result != ERROR_SUCCESS)
        m_keys = m_batchStart;
    // After a save, Discard goes back to the saved state and not to the beginning of the batch.
    // After a failure the two maps are already equal.
    m_batchStart = m_keys;
    return result;
}

// Batches may nest within a thread, and the store's methods lock again inside them, so m_mutex has
// to let its owner lock it once more. The outermost batch has level 1.
CProfileStore::Batch::Batch(CProfileStore& store)
    : m_store(store), m_lock(store.m_mutex), m_level(store.m_batchDepth + 1)
{
    m_store.LoadOnce();
    // The outermost level keeps its start in the store, where SaveBatch can move it forward; a
    // nested level keeps a copy of its own.
    if (m_store.m_batchDepth++ == 0)
    {
        m_store.m_batchStart = m_store.m_keys;
        m_store.m_batchChanged = false;
    }
    else
        m_nestedStart = m_store.m_keys;
}

CProfileStore::Batch::~Batch()
{
    // SaveBatch writes only at depth 1, so it has to run before the count goes down. A caller that
    // needs the result calls Save first, which leaves nothing to write here.
    m_store.SaveBatch();
    --m_store.m_batchDepth;
}

LONG CProfileStore::Batch::Save()
{
    return m_store.SaveBatch();
}

void CProfileStore::Batch::Discard()
{
    // The outermost level goes back to the last save or to the start of the batch. A nested one
    // takes back what came after it began and leaves m_batchChanged alone, as the levels around it
    // may have changes of their own.
    if (m_level == 1)
    {
        m_store.m_keys = m_store.m_batchStart;
        m_store.m_batchChanged = false;
    }
    else
        m_store.m_keys = m_nestedStart;
}
