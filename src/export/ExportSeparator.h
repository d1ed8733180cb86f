#pragma once
// The separator words of the export and import definitions and their characters. A
// word is recognised in the current string table, in the built-in German one and in
// every language module the program knows, so a definition saved under another language
// keeps its separator.

#include "platform/CString.h"

class CDateiInfo;

// ';' for the text of string 10092 ("Semikolon"), '\t' for 10094 ("Tabulator"), ','
// for 10121 ("Komma"); 0 for any other text, an empty or typed one included.
char ExportSeparatorCharacter(const CString& word);
// The text the export writes between two cells: the character, a tab for a word that
// has none.
CString ExportSeparatorText(const CString& word);
// A definition's answer to the request for its text file: the file name, and the
// character of the separator word when it has one (else the request's stays).
void AnswerDateiInfo(CDateiInfo& request, const CString& fileName, const CString& separatorWord);
