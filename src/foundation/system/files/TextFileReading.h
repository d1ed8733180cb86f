#pragma once
// Reading whole text files.

#include "platform/CString.h"

#include <string>

// The whole file: UTF-16 little-endian after FF FE, else UTF-8 (a leading EF BB BF
// skipped) when the bytes are valid UTF-8, else Windows-1252; every CR LF, LF CR and
// lone CR becomes LF. FALSE, with the text untouched, when the file is missing or
// cannot be opened (also while another CFile holds it).
BOOL ReadTextFile(CString path, CString& text);
// The text ReadTextFile makes of a file's bytes; the bytes are used up on the way.
CString TextOfFileBytes(std::string& bytes);

// The file's lines joined with CR LF, none after the last. UTF-16 when the file begins
// with FF FE; else the code page, where 0 means UTF-8 for a file that begins with
// EF BB BF (the form the program writes) and Windows-1252 otherwise. FALSE, with the
// text untouched, when the file cannot be opened for reading.
BOOL ReadTextFileLines(CString path, CString& text, int codePage);
