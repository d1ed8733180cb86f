#pragma once
// How an import file is read: UTF-16 little-endian code units, no byte-order mark
// handling (an FF FE at the start is the first character of the first line).
//   - A line ends at LF; a CR ends it too and takes the next unit along, which is
//     dropped when it is an LF and else kept as the line's last character.
//   - A record is a line; while it holds an odd number of double quotes the next line
//     is appended with one LF between, so a quoted column may hold line breaks.
//   - An odd last byte is no unit and is not read.
// Two bounds keep a careless file from hanging the program or filling its memory: only
// a regular file is read (a pipe or a device may never end, or never begin), and a
// record stops at MaxImportRecordUnits.

#include "platform/CString.h"

#include <string>
#include <vector>

class CFile;

// 16 MiB of the file: far above any sane record, far below what fills the memory.
constexpr size_t MaxImportRecordUnits = 8 * 1024 * 1024;

// The message that refuses the file, naming it, or empty when it may be read. Refused
// are what is not a regular file (a folder, a named pipe, a device) and a file that
// starts with the byte-order mark of UTF-8 or of UTF-16 big-endian, whose values would
// all come out garbled. A file that is missing or cannot be opened passes: the open
// that reads it reports that.
CString ImportFileRefusal(const CString& path);

enum class ImportRead
{
    Record,    // a record, empty for an empty line
    End,       // the end of the file: nothing was read
    OpenQuote, // the file ended inside a quote the record opened; the record is dropped
    TooLong,   // the record holds more than MaxImportRecordUnits; reading stopped there
};

class CImportFileReader
{
public:
    // Reads the file from its current position; failures of the file throw.
    explicit CImportFileReader(CFile& file);
    CImportFileReader(const CImportFileReader&) = delete;
    CImportFileReader& operator=(const CImportFileReader&) = delete;

    // One line without its end; record is empty unless the answer is Record.
    ImportRead ReadLine(CString& line);
    // One record; record is empty unless the answer is Record.
    ImportRead ReadRecord(CString& record);
    // The line of the file, from 1, on which the record last read began.
    int GetRecordLine() const { return m_nRecordLine; }

private:
    bool NextUnit(char16_t& unit);
    // Appends the next line to the units; Record when a line was read.
    ImportRead AppendLine(std::u16string& units);

    CFile& m_File;
    std::vector<unsigned char> m_Buffer;
    size_t m_nNext = 0;
    size_t m_nEnd = 0;
    bool m_bEnded = false;
    int m_nLinesRead = 0;
    int m_nRecordLine = 0;
};
