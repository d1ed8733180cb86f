/*
 * Checks key paths and keeps the key map complete: a path is first split by SplitProfileKeyPath,
 * and its elements then go to AddProfileKey, which upper-cases them into map keys.
 */
#include "platform/ProfileKeys.h"

namespace
{
const wchar_t* const g_roots[] = {L"HKEY_CURRENT_USER", L"HKEY_CLASSES_ROOT"};
}

CString CaseBlindName(const CString& name)
{
    CString upper(name);
    upper.MakeUpper();
    return upper;
}

bool SplitProfileKeyPath(const CString& keyPath, std::vector<CString>& elements)
{
    elements.clear();
    int start = 0;
    const int length = keyPath.GetLength();
    while (start <= length)
    {
        int end = keyPath.Find(L'\\', start);
        if (end < 0)
            end = length;
        if (end > start)
        {
            CString element = keyPath.Mid(start, end - start);
            // The profile file holds key paths without escapes, so a line feed in an element would
            // break the key line in two.
            for (int i = 0; i < element.GetLength(); ++i)
                if (element[i] < 0x20)
                    return false;
            elements.push_back(element);
        }
        start = end + 1;
    }
    if (elements.empty())
        return false;
    for (const wchar_t* root : g_roots)
        if (CaseBlindName(elements[0]) == root)
        {
            elements[0] = root;
            return true;
        }
    return false;
}

ProfileKeyMap EmptyProfileKeys()
{
    ProfileKeyMap keys;
    for (const wchar_t* root : g_roots)
        keys[root].path = root;
    return keys;
}

ProfileKey& AddProfileKey(ProfileKeyMap& keys, const std::vector<CString>& elements)
{
    CString upperPath;
    ProfileKey* key = nullptr;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        // A new key takes over the stored spelling of its parent: with HKEY_CURRENT_USER\Software
        // present, adding SOFTWARE\Orva below that root gives HKEY_CURRENT_USER\Software\Orva.
        const CString parentPath = key != nullptr ? key->path : CString();
        if (i > 0)
            upperPath += L'\\';
        upperPath += CaseBlindName(elements[i]);
        key = &keys[upperPath];
        if (key->path.IsEmpty())
            key->path = i == 0 ? elements[i] : parentPath + L'\\' + elements[i];
    }
    // The elements must not be empty, or key would still be null here.
    return *key;
}
