#pragma once
// The entries of a folder that match a name pattern ("*" any run of characters, "?"
// one character, "*.*" every name), as the framework's directory search gives them:
// FindFile starts the search, each FindNextFile steps to the next entry and answers
// FALSE at the last one. Names compare exactly, as Linux file names do. A pattern
// without wildcards finds the entry of that name; one that ends with "/" finds nothing.
// The folder's entries "." and ".." are found like the others (IsDots). A symbolic
// link is an entry of its own and never followed: it is no directory, whatever it
// leads to, and a link that leads nowhere is found as well. The directory's own entry
// types say which entries are directories; only a size or the write permission asked for
// examines the entry itself, once.

#include "platform/CString.h"
#include "platform/Object.h"

#include <string>
#include <vector>

struct stat;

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
        bool directory = false;
        // Size and permission, filled when first asked for.
        mutable bool examined = false;
        mutable ULONGLONG size = 0;
        mutable bool readOnly = false;
    };
    static void Examine(const Entry& entry, const struct stat& info);
    static Entry EntryOf(const CString& name, const struct stat& info);
    const Entry* Current() const;
    const Entry* Examined() const;

    CString m_strRoot;
    // The folder as it was opened, for examining its entries later.
    std::string m_searchedFolder;
    std::vector<Entry> m_entries;
    size_t m_nNext = 0; // entries handed out so far
};
