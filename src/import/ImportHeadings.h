#pragma once
// The column headings that the forms of the import offer: the first line of the file
// that the definition above a record names, read as the import run reads the file
// (ImportFileReader.h) and split as the run splits a record, so that the n-th
// heading names column n. Only the first physical line counts, whether or not the
// definition says the file has a header line.

#include "platform/Arrays.h"

class CTreeEntry;

// Empty when no definition answers, or the file is missing, refused or cannot be read,
// or its first line is longer than a record may be; nothing is reported.
void ReadColumnHeadings(CTreeEntry& record, CStringArray& headings);
