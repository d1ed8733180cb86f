/*
 * Decides whether an import file may be read, and reads it as lines or records. ImportFileRefusal
 * looks at the kind of the file and its first three bytes through a file object of its own. The
 * reader works in layers: NextUnit takes code units from a chunk buffer, AppendLine gathers them
 * up to a line end, and ReadLine and ReadRecord turn them into text. Both share one position and
 * one line count, so each call goes on where the last one stopped.
 */
#include "import/ImportFileReader.h"

#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileSystemCalls.h"
#include "platform/SystemError.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr UINT NotAFileText = 19780;
constexpr UINT ForeignEncodingText = 19781;
constexpr size_t BufferBytes = 65536;

// The encoding whose byte-order mark the bytes start with, if it is not the file's own.
CString ForeignEncoding(const unsigned char* bytes, UINT count)
{
    // The count is tested before the bytes, so a file shorter than a mark has none.
    if (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return L"UTF-8";
    if (count >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return L"UTF-16 Big Endian";
    return CString();
}

// Whether the unit still fits into the record.
bool Append(std::u16string& units, char16_t unit)
{
    // Exactly MaxImportRecordUnits still fit; the next unit is refused.
    if (units.size() >= MaxImportRecordUnits)
        return false;
    units.push_back(unit);
    return true;
}

int CountQuotes(const std::u16string& units, size_t from)
{
    return static_cast<int>(std::count(units.begin() + static_cast<std::ptrdiff_t>(from), units.end(), u'"'));
}
} // namespace

CString ImportFileRefusal(const CString& path)
{
    EntryInfo target;
    if (ExamineTarget(path, target) != ERROR_SUCCESS)
        return CString();
    // Tested before the open, which could wait without end on a named pipe.
    if (target.kind != EntryKind::File)
        return FormatStr(LoadResString(NotAFileText), path);
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return CString();
    unsigned char head[3] = {};
    // Stays 0 when the read throws, so that no mark is found and the file passes.
    UINT count = 0;
    try
    {
        count = file.Read(head, sizeof head);
    }
    catch (CException* e)
    {
        // The reading pass meets the same failure and reports it.
        e->Delete();
    }
    const CString encoding = ForeignEncoding(head, count);
    return encoding.IsEmpty() ? CString() : FormatStr(LoadResString(ForeignEncodingText), path, encoding);
}

CImportFileReader::CImportFileReader(CFile& file) : m_File(file), m_Buffer(BufferBytes) {}

bool CImportFileReader::NextUnit(char16_t& unit)
{
    // Fewer than two bytes are left, so a refill is due. With 5 bytes in the buffer, two units are
    // taken, the fifth byte moves to the front and the next read continues behind it.
    if (m_nEnd - m_nNext < 2)
    {
        if (m_bEnded)
            return false;
        // A unit cut by the chunk keeps its first byte.
        const size_t kept = m_nEnd - m_nNext;
        std::memmove(m_Buffer.data(), m_Buffer.data() + m_nNext, kept);
        m_nNext = 0;
        m_nEnd = kept;
        // A read may deliver a single byte, so this repeats until a unit is complete or the file
        // ends.
        while (!m_bEnded && m_nEnd < 2)
        {
            const UINT read =
                m_File.Read(m_Buffer.data() + m_nEnd, static_cast<UINT>(m_Buffer.size() - m_nEnd));
            m_bEnded = read == 0;
            m_nEnd += read;
        }
        if (m_nEnd < 2)
            return false;
    }
    unit = static_cast<char16_t>(m_Buffer[m_nNext] | (m_Buffer[m_nNext + 1] << 8));
    m_nNext += 2;
    return true;
}

ImportRead CImportFileReader::AppendLine(std::u16string& units)
{
    char16_t unit = 0;
    // Only a line without any unit is the end. A closing LF therefore adds no empty line, and a
    // last line without LF still counts.
    if (!NextUnit(unit))
        return ImportRead::End;
    ++m_nLinesRead;
    do
    {
        if (unit == u'\n')
            break;
        if (unit == u'\r')
        {
            // For "a", CR, "b", LF the line is "ab", and the LF then ends an empty line of its
            // own.
            char16_t after = 0;
            if (NextUnit(after) && after != u'\n' && !Append(units, after))
                return ImportRead::TooLong;
            break;
        }
        if (!Append(units, unit))
            return ImportRead::TooLong;
    } while (NextUnit(unit));
    return ImportRead::Record;
}

ImportRead CImportFileReader::ReadLine(CString& line)
{
    line.Empty();
    m_nRecordLine = m_nLinesRead + 1;
    std::u16string units;
    const ImportRead read = AppendLine(units);
    if (read == ImportRead::Record)
        line = FromUTF16(units);
    return read;
}

ImportRead CImportFileReader::ReadRecord(CString& record)
{
    record.Empty();
    m_nRecordLine = m_nLinesRead + 1;
    std::u16string units;
    ImportRead read = AppendLine(units);
    int quotes = CountQuotes(units, 0);
    // A column quoted as "a, line break, b" has one quote after the first line and two after the
    // second, which ends the loop. A doubled quote adds two and leaves the parity alone.
    while (read == ImportRead::Record && quotes % 2 != 0)
    {
        const size_t joined = units.size();
        if (!Append(units, u'\n'))
            return ImportRead::TooLong;
        read = AppendLine(units);
        if (read == ImportRead::End)
            return ImportRead::OpenQuote;
        // Counts only what was joined, so a long record is not scanned again for every line.
        quotes += CountQuotes(units, joined);
    }
    if (read == ImportRead::Record)
        record = FromUTF16(units);
    return read;
}
