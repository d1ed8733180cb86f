#pragma once
// The path of a folder as a value. The root "/" is the top of every absolute path:
// it is a folder name of its own ("/Test/A" has the parts "/", "Test" and "A").
// A folder path may end with "/" or not; each operation says how it treats that.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CDirectory : public CString
{
public:
    CDirectory() = default;
    CDirectory(const CString& path) : CString(path) {}
    CDirectory(const wchar_t* path) : CString(path) {}
    CDirectory(const CDirectory&) = default;
    CDirectory& operator=(const CDirectory&) = default;
    virtual ~CDirectory() = default;

    // The path becomes the relative path placed below the base folder.
    void SetCombined(const CString& baseFolder, const CString& relativePath);
    // The name placed in this folder, in its lexical normal form.
    CDirectory Combine(const CString& name) const;

    // The last folder name, whole; "/" for the root.
    CString GetName() const;
    // The parent without a trailing "/" ("/" for a folder below the root); "." and
    // ".." steps are followed. Empty for a name without "/".
    CDirectory GetParent() const;
    // The folder names from the root down; upper-cased when bUpperCase is exactly 1.
    void GetParts(CStringArray& parts, int bUpperCase) const;
    CString GetPathWithoutBackslash() const;
    // The way from this folder to the target ("../../B/C"); the target's own path when
    // the two share not even their first part. Case does not count.
    CString GetRelativePath(const CDirectory& target) const;
    // The path with its "." and ".." steps folded.
    CDirectory Normalize() const;

    BOOL HasEntries() const;
    // Creates the folder with every missing parent; TRUE when it exists afterwards.
    BOOL Create() const;
    // Lets the user pick a folder; on OK the path becomes the chosen one.
    BOOL Browse();
};

// The user's documents folder; empty when the system names none.
CDirectory GetMyDocumentsDirectory();
