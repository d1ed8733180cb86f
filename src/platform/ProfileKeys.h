#pragma once
// The keys and values of the profile in memory. Keys are kept by their upper-cased
// full path and values by their upper-cased name, so that lookups ignore case and the
// map order is the case-blind order in which the profile file lists them.

#include "platform/CString.h"

#include <map>
#include <vector>

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// One stored value: the text for REG_SZ and REG_EXPAND_SZ, the number for REG_DWORD,
// the bytes for REG_BINARY and for every other type, which is kept as it was read.
struct ProfileValue
{
    DWORD type = REG_NONE;
    CString text;
    DWORD number = 0;
    std::vector<BYTE> bytes;

    friend bool operator==(const ProfileValue&, const ProfileValue&) = default;
};

struct ProfileNamedValue
{
    CString name;
    ProfileValue value;
};

struct ProfileKey
{
    CString path;
    std::map<CString, ProfileNamedValue> values;
};

using ProfileKeyMap = std::map<CString, ProfileKey>;

CString CaseBlindName(const CString& name);

// The elements of a key path: empty elements are dropped, the first must name a root
// (answered in its own spelling) and no element may hold a control character.
bool SplitProfileKeyPath(const CString& keyPath, std::vector<CString>& elements);

// A profile that holds only the two root keys.
ProfileKeyMap EmptyProfileKeys();

// Finds or creates the key with every key above it; new keys take the given spelling.
ProfileKey& AddProfileKey(ProfileKeyMap& keys, const std::vector<CString>& elements);
