#pragma once
// One record of a delimiter-separated text file, whose quoted fields may hold line
// breaks. The fields themselves are split by StringToStringArray.

#include "platform/CString.h"

class CArchive;
class CStdioFile;

// Reads lines until the record holds an even number of double quotes; the lines are
// joined by "\n". FALSE at the end of the file, and when the file ends inside an open
// quote, with what was gathered left in record. The file form reads through the
// file's own line reading, so derived text files read in their encoding.
BOOL ReadCsvRecord(CStdioFile& file, CString& record);
// The same over a loading archive, whose lines are UTF-16 units.
BOOL ReadCsvRecord(CArchive& archive, CString& record);
