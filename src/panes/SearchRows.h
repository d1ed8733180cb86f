#pragma once
// What the result list shows and hands on for its rows, apart from the window: the full
// path of a row's file, its size column and the text the list puts on the clipboard.

#include "platform/CString.h"

#include <vector>

class CTreeEntry;

// The record's directory chain joined with the file text; only the file text without record.
CString SearchRowPath(CTreeEntry* pRecord, const CString& file);
// The size in bytes as twelve digits padded with "0"; "" when there is no such file
// (a directory is none).
CString SearchRowSizeText(const CString& path);
// One line per document row: display name, tab, file path, CR LF. Rows without record
// and rows of other records (the folders' warning rows) have no file to list.
CString BuildSearchListText(const std::vector<CTreeEntry*>& rows);
