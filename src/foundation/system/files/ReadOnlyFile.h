#pragma once
// A file read straight from its descriptor, for readers that go through many files one
// after the other (the search reads one per document), where a file object's bookkeeping
// would cost more than the reading.

#include "platform/CString.h"

#include <cstddef>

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
    // The path must stay while the file is open: a read error names it.
    bool Open(const CString& path, bool refuseWhileHeld);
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
