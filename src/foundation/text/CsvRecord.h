#pragma once
// One record of a delimiter-separated text file, whose quoted fields may hold line
// breaks. The fields themselves are split by StringToStringArray.

#include "platform/CString.h"

class CStdioFile;

// Reads lines until the record holds an even number of double quotes; the lines are
// joined by "\n". FALSE at the end of the file, and when the file ends inside an open
// quote, with what was gathered left in record.
BOOL ReadCsvRecord(CStdioFile& file, CString& record);
