#pragma once
// A file read straight from its descriptor, for readers that go through many files one
// after the other (the search reads one per document), where a file object's bookkeeping
// would cost more than the reading.

#include "platform/CString.h"

#include <cstddef>

// The folder of the file opened last through it, kept open so that the next file there is
// opened by its name alone: a reader going through a folder's files one after the other
// then does not walk the whole path again for each. For one run over a tree only, since a
// folder moved meanwhile stays the one kept.
class KeptFolder
{
public:
    KeptFolder() = default;
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;
    ~KeptFolder();

    // The path opened for reading; the descriptor, or -1 as open answers.
    int OpenForReading(const CString& path);

private:
    CString m_Path;
    int m_fd = -1;
};

class ReadOnlyFile
{
public:
    ReadOnlyFile() = default;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // FALSE for a missing file, one that cannot be opened, and a folder. With
    // refuseWhileHeld also while another file object holds the file (its exclusive lock),
    // as a file object opened for reading in the compatibility share mode is refused.
    // The path must stay while the file is open: a read error names it. Opened at the
    // folder when one is given.
    bool Open(const CString& path, bool refuseWhileHeld, KeptFolder* pFolder = nullptr);
    // What there is to read: a regular file's size when it was opened, else nothing.
    size_t Size() const { return m_size; }
    // Up to count bytes, fewer only at the end of the file; a read error throws
    // CFileException.
    size_t Read(char* into, size_t count);

private:
    int m_fd = -1;
    size_t m_size = 0;
    const CString* m_pPath = nullptr;
};
