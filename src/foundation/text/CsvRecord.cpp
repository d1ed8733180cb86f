#include "foundation/text/CsvRecord.h"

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
} // namespace

BOOL ReadCsvRecord(CStdioFile& file, CString& record)
{
    if (!file.ReadString(record))
        return FALSE;
    int quotes = CountQuotes(record);
    while (quotes % 2 != 0)
    {
        CString line;
        if (!file.ReadString(line))
            return FALSE;
        record += L'\n';
        record += line;
        quotes += CountQuotes(line);
    }
    return TRUE;
}
