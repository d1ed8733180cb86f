#pragma once
// The column headings that the forms of the import offer: the first line of the file
// that the definition above a record names, read as the import run reads the file
// (UTF-16 through the archive) and split as the run splits a record, so that the n-th
// heading names column n. Only the first physical line counts, whether or not the
// definition says the file has a header line.

#include "platform/Arrays.h"

class CTreeEntry;

// Empty when no definition answers, or the file is missing or cannot be read; nothing
// is reported.
void ReadColumnHeadings(CTreeEntry& record, CStringArray& headings);
