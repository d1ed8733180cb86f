/*
 * Sends a case through a real temporary file: the text is written, parsed by CCsvFile and compared
 * line by line, and the first mismatch ends the check with FALSE.
 */
#include "foundation/system/files/CsvFileSelfTests.h"

#include "foundation/system/files/CsvFile.h"

BOOL CheckCsvFileCase(const CsvFileCase& testCase)
{
    CFilename file;
    file.MakeTemp(L"csv");
    if (file.IsEmpty() || !file.WriteText(testCase.text))
        return FALSE;
    CCsvFile csv(file);
    // The reader holds its lines once built, so the file can go before the comparison and the
    // early returns below need no clean-up.
    file.Delete(0);

    if (csv.GetLineCount() != static_cast<int>(testCase.lines.size()))
        return FALSE;
    for (int line = 0; line < csv.GetLineCount(); ++line)
    {
        const std::vector<CString>& fields = testCase.lines[static_cast<size_t>(line)];
        csv.SelectLine(line);
        CString joined;
        CString expectedJoined;
        for (size_t i = 0; i < fields.size(); ++i)
        {
            if (csv.GetField(static_cast<int>(i)) != fields[i])
                return FALSE;
            expectedJoined += fields[i];
        }
        // An extra field with text fails here when it comes directly after the expected ones, or
        // in the joined comparison when it comes later.
        if (!csv.GetField(static_cast<int>(fields.size())).IsEmpty())
            return FALSE;
        csv.ForEachField([&](int, const CString& field) { joined += field; });
        if (joined != expectedJoined)
            return FALSE;
    }
    return TRUE;
}

BOOL CTest_TestCSV::Test()
{
    return CheckCsvFileCase(CsvFileCases().front());
}
