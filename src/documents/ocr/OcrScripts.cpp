/*
 * Composes script text without touching files or processes. A batch script is one OcrExportLine
 * followed by the OcrBatchLines of each document, while BuildOcrBatchText gives a whole script for
 * one document.
 */
#include "documents/ocr/OcrScripts.h"

CString ShellQuote(const CString& word)
{
    CString quoted = word;
    // Single quotes know no escape inside them, so the word is closed, an escaped quote added and
    // the word reopened: it's becomes 'it'\''s'.
    quoted.Replace(L"'", L"'\\''");
    return L"'" + quoted + L"'";
}

CString OcrExportLine(const CString& tessdataFolder)
{
    if (tessdataFolder.IsEmpty())
        return L"unset TESSDATA_PREFIX\n";
    return L"export TESSDATA_PREFIX=" + ShellQuote(tessdataFolder) + L"\n";
}

CString QuotedCommand(const CString& program, const std::vector<CString>& arguments)
{
    CString line = ShellQuote(program);
    for (const CString& argument : arguments)
        line += L" " + ShellQuote(argument);
    return line;
}

CString OcrBatchLines(int inBatch, int limit, const CString& program, const std::vector<CString>& arguments)
{
    CString echo;
    echo.Format(L"echo Datei %d/%d\n", inBatch, limit);
    return echo + QuotedCommand(program, arguments) + L"\n";
}

CString BuildOcrBatchText(const CString& tessdataFolder, const CString& program,
                          const std::vector<CString>& arguments, const CString& errorFile)
{
    return OcrExportLine(tessdataFolder) + QuotedCommand(program, arguments) + L" 2>" + ShellQuote(errorFile) + L"\n";
}
