#pragma once
// Test helper: removes the folders a test created, when it goes out of scope.

#include "platform/Arrays.h"

class CRemoveTestDirectory
{
public:
    CRemoveTestDirectory() = default;
    // Removes the folders in the reverse order of adding; a folder that is not empty
    // stays.
    ~CRemoveTestDirectory();
    CRemoveTestDirectory(const CRemoveTestDirectory&) = delete;
    CRemoveTestDirectory& operator=(const CRemoveTestDirectory&) = delete;

    void Add(const CString& folder) { m_folders.Add(folder); }

private:
    CStringArray m_folders;
};
