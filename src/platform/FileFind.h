#pragma once
// The entries of a folder that match a name pattern ("*" any run of characters, "?"
// one character, "*.*" every name), as the framework's directory search gives them:
// FindFile starts the search, each FindNextFile steps to the next entry and answers
// FALSE at the last one. Names compare exactly, as Linux file names do. A pattern
// without wildcards finds the entry of that name; one that ends with "/" finds nothing.
// The folder's entries "." and ".." are found like the others (IsDots). A symbolic
// link is an entry of its own and never followed: it is no directory, whatever it
// leads to, and a link that leads nowhere is found as well.

#include "platform/CString.h"
#include "platform/Object.h"

#include <vector>

class CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind() = default;
    ~CFileFind() override = default;

    // Default pattern: every entry of the current folder. TRUE when something matched.
    virtual BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwUnused = 0);
    // Steps to the next entry; FALSE when this was the last one.
    virtual BOOL FindNextFile();
    void Close();

    CString GetFileName() const;  // name with extension
    CString GetFilePath() const;  // folder and name
    CString GetFileTitle() const; // name without extension
    CString GetRoot() const;      // the searched folder
    ULONGLONG GetLength() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    BOOL IsReadOnly() const;

private:
    struct Entry
    {
        CString name;
        ULONGLONG size;
        bool directory;
        bool readOnly;
    };
    const Entry* Current() const;

    CString m_strRoot;
    std::vector<Entry> m_entries;
    size_t m_nNext = 0; // entries handed out so far
};
