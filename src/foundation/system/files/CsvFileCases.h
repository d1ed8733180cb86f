#pragma once
// The cases of the semicolon file reader, run both by the built-in self-test and by the
// unit tests: the text written into the file and the fields of each line read back.

#include "platform/CString.h"

#include <span>
#include <vector>

struct CsvFileCase
{
    const wchar_t* description;
    const wchar_t* text; // written with CFilename::WriteText
    std::vector<std::vector<CString>> lines;
};

// The first case is the one of the self-test.
std::span<const CsvFileCase> CsvFileCases();
