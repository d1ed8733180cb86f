#pragma once
// The shell scripts that run tesseract for documents. Every word is quoted for /bin/sh,
// so nothing in a path or in the parameters is expanded. Lines end with "\n".

#include "platform/CString.h"

#include <vector>

// The word in single quotes, a quote inside written as '\''.
CString ShellQuote(const CString& word);

// The first line of every script: TESSDATA_PREFIX names the folder, or is removed when
// there is none, so that tesseract finds its own data.
CString OcrExportLine(const CString& tessdataFolder);

// The program followed by each argument, all quoted, without a line end.
CString QuotedCommand(const CString& program, const std::vector<CString>& arguments);

// The two lines of one document in a batch script: its number in the script and the
// limit, then the command.
CString OcrBatchLines(int inBatch, int limit, const CString& program, const std::vector<CString>& arguments);

// The script of one document: tesseract's error output goes to the error file.
CString BuildOcrBatchText(const CString& tessdataFolder, const CString& program,
                          const std::vector<CString>& arguments, const CString& errorFile);
