#pragma once
// Self-test of the semicolon file reader.

#include "foundation/system/files/CsvFileCases.h"
#include "foundation/text/selftest/SelfTest.h"

// Writes the case's text into a new temporary file, reads it back and compares the
// line count, the fields of every line and the fields joined by ForEachField.
BOOL CheckCsvFileCase(const CsvFileCase& testCase);

// The first case; a failure answers FALSE without a text.
class CTest_TestCSV : public CSelfTest
{
public:
    BOOL Test();
};
