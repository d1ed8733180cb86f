/*
 * Gathers a record by joining lines for as long as the number of double quotes read so far is odd.
 * Both public forms pass their source to one template, so files and archives follow the same rule.
 */
#include "foundation/text/splitting/CsvRecord.h"

#include "platform/Archive.h"
#include "platform/StdioFile.h"

namespace
{
// Doubled quotes inside a field count as two and so keep the balance.
int CountQuotes(const CString& text)
{
    int quotes = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == L'"')
            ++quotes;
    return quotes;
}

template <typename LineReader>
BOOL ReadRecordLines(LineReader& reader, CString& record)
{
    if (!reader.ReadString(record))
        return FALSE;
    int quotes = CountQuotes(record);
    while (quotes % 2 != 0)
    {
        CString line;
        if (!reader.ReadString(line))
            return FALSE;
        record += L'\n';
        record += line;
        // For example, a,"b holds one quote, so c",d is joined to it and the count of two ends the
        // loop.
        quotes += CountQuotes(line);
    }
    return TRUE;
}
} // namespace

BOOL ReadCsvRecord(CStdioFile& file, CString& record)
{
    return ReadRecordLines(file, record);
}

BOOL ReadCsvRecord(CArchive& archive, CString& record)
{
    return ReadRecordLines(archive, record);
}
