#pragma once
// The per-user profile that stands in for the registry: keys, typed values and their
// names in one text file. Key paths are "\"-separated and begin with one of the roots
// "HKEY_CURRENT_USER" and "HKEY_CLASSES_ROOT"; key and value names compare without
// regard to case and keep the spelling they were created with. Outside a batch every
// change is saved at once; a change whose save fails is taken back, so the profile in
// memory and the file never disagree. Operations answer 0 or an error code.

#include "platform/ProfileKeys.h"
#include "platform/SystemError.h"

#include <mutex>
#include <string>
#include <vector>

constexpr DWORD KEY_QUERY_VALUE = 0x0001;
constexpr DWORD KEY_SET_VALUE = 0x0002;

// A key of the profile, named by its full path; the empty path names no key.
struct HKEY
{
    CString path;
    bool IsOpen() const { return !path.IsEmpty(); }
    friend bool operator==(const HKEY& a, const HKEY& b) { return a.path == b.path; }
};

inline const HKEY HKEY_CURRENT_USER{L"HKEY_CURRENT_USER"};
inline const HKEY HKEY_CLASSES_ROOT{L"HKEY_CLASSES_ROOT"};

// The key path of a sub-key below a key ("" gives the key itself).
CString ProfileKeyPath(const HKEY& parent, const CString& subKey);

// $XDG_CONFIG_HOME/orva/profile, with ~/.config when the variable is unset or relative.
std::string DefaultProfileFilePath();

class CProfileStore
{
public:
    // The user's profile at DefaultProfileFilePath(), loaded on first use.
    static CProfileStore& User();

    explicit CProfileStore(std::string filePath);
    CProfileStore(const CProfileStore&) = delete;
    CProfileStore& operator=(const CProfileStore&) = delete;

    const std::string& GetFilePath() const { return m_filePath; }

    // 0 when the key exists; the key's path as stored goes to canonicalPath.
    LONG OpenKey(const CString& keyPath, CString* canonicalPath = nullptr);
    bool KeyExists(const CString& keyPath) { return OpenKey(keyPath) == ERROR_SUCCESS; }
    // Creates the key and every missing key above it; an existing key is no change.
    LONG CreateKey(const CString& keyPath);
    // Deletes the key with every key below it; a root key keeps itself but loses the rest.
    LONG DeleteKeyTree(const CString& keyPath);
    LONG DeleteValue(const CString& keyPath, const CString& name);

    // Names as stored, in case-blind order.
    LONG ListValues(const CString& keyPath, std::vector<CString>& names);
    LONG ListSubKeys(const CString& keyPath, std::vector<CString>& names);

    LONG QueryValue(const CString& keyPath, const CString& name, ProfileValue& value);
    // The typed reads answer ERROR_UNSUPPORTED_TYPE for a value of another type and
    // leave the result untouched on every failure.
    LONG QueryString(const CString& keyPath, const CString& name, CString& text);
    LONG QueryDWord(const CString& keyPath, const CString& name, DWORD& number);
    LONG QueryBinary(const CString& keyPath, const CString& name, std::vector<BYTE>& bytes);

    // The key must exist; an existing value of that name is replaced, type and all.
    LONG SetValue(const CString& keyPath, const CString& name, const ProfileValue& value);
    LONG SetString(const CString& keyPath, const CString& name, const CString& text, DWORD type = REG_SZ);
    LONG SetDWord(const CString& keyPath, const CString& name, DWORD number);
    LONG SetBinary(const CString& keyPath, const CString& name, const std::vector<BYTE>& bytes);

    // While a batch lives, changes are kept in memory and other threads wait; the
    // profile is saved once, by Save or when the outermost batch ends. A save that
    // fails takes back every change of the batch.
    class Batch
    {
    public:
        explicit Batch(CProfileStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        LONG Save();
        // Takes back every change since this batch began (for the outermost batch:
        // since its last save) without saving anything.
        void Discard();

    private:
        CProfileStore& m_store;
        std::unique_lock<std::recursive_mutex> m_lock;
        int m_level;
        // What a nested batch returns to; the outermost returns to the saved profile.
        ProfileKeyMap m_nestedStart;
    };

private:
    void LoadOnce();
    ProfileKey* FindKey(const CString& keyPath);
    template <typename Change> LONG ApplyChange(Change change);
    LONG SaveBatch();
    LONG WriteFile() const;

    std::string m_filePath;
    std::recursive_mutex m_mutex;
    bool m_loaded = false;
    LONG m_loadError = ERROR_SUCCESS;
    ProfileKeyMap m_keys;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    ProfileKeyMap m_batchStart;
};
