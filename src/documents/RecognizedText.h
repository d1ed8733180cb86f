#pragma once
// The recognised text of a record: its own text side file, then that of every document
// below it (for a document: its follow pages), joined with "\r\n"; a piece that is
// empty adds no separator. A text found only beside the sanitised path is read too.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CDokumentendatei;
class TextFileSearch;
class CFilename;
class CTreeEntry;

CString GetRecognizedText(CTreeEntry* pRecord);

// The one place that says which file holds a document's recognised text, whatever kind
// of file the document is: its path with ".txt" (".TXT" when only that exists), else the
// same beside the sanitised path; the empty text when there is none.
CString RecognizedTextFile(CDokumentendatei& document);
// The text of that file; empty when there is none or it cannot be read.
CString ReadRecognizedText(CDokumentendatei& document);
// Whether that text holds every one of the upper-cased words, as the words' test of the
// read text answers, but searched in the file's own bytes and without its lock.
bool RecognizedTextHoldsAllWords(CDokumentendatei& document, const CStringArray& words, TextFileSearch& files);

// The kinds of file the text recognition reads: ".tif", ".jpg" and ".png", in any case.
bool IsRecognizableImage(const CFilename& path);
