#pragma once
// The path of a file as a value, with the everyday actions on the file it names.
// Every action answers whether it succeeded.

#include "platform/CString.h"
#include "platform/OleDateTime.h"

class CFilename : public CString
{
public:
    CFilename() = default;
    CFilename(const CString& path) : CString(path) {}
    CFilename(const wchar_t* path) : CString(path) {}
    CFilename(const CFilename&) = default;
    CFilename& operator=(const CFilename&) = default;
    virtual ~CFilename() = default;

    BOOL Exists() const;
    // Whether the file can be opened for writing now: a file, not read-only.
    BOOL IsWritable() const;

    // With its point, lower-cased.
    CString GetExtension() const;
    CString GetFileName() const;
    CString GetTitle() const;
    // The folder with its trailing "/".
    CString GetFolder() const;
    BOOL HasExtension(const CString& extension) const;
    void SetExtension(const CString& extension);
    // Replaces the name, keeping folder and extension (the extension comes back lower-cased).
    void SetTitle(const CString& title);
    void SetCombined(const CString& folder, const CString& relativeName);
    // A fresh name in the program's temporary folder.
    void MakeTemp(const CString& extension);
    // A null date for a missing file.
    COleDateTime GetModificationTime() const;

    BOOL IsValidPath() const;
    BOOL IsUrl() const;

    // Copies over an existing target file; a target that is a folder is refused, so the
    // copy never lands inside it under another name.
    BOOL CopyFrom(const CFilename& source) const;
    BOOL CopyTo(const CFilename& target) const;
    // Takes the target's path only when the move succeeded.
    BOOL MoveTo(const CFilename& target);
    // Deletes at once when there is no delay, else queues the deletion. TRUE when the
    // file is gone or queued; FALSE for a file that exists but is not writable.
    BOOL Delete(int delayMs);
    // Hands the deletion to a job of the job list, due after the delay.
    void DeleteLater(unsigned delayMs) const;

    // Empties the text, then reads the file's lines joined by CR LF; code page 0 reads
    // the form WriteText writes.
    BOOL ReadText(CString& text, UINT codePage) const;
    // The whole file: UTF-8 with a byte-order mark, each line feed written as CR LF,
    // replacing the old file only once the new one is complete.
    BOOL WriteText(const CString& text) const;

    // For an existing PDF, the office document beside it from which it was made.
    CFilename FindSourceDocumentOfPdf() const;
};

CFilename MakeTempFilename(const CString& extension);
