#pragma once
// The recognised text of a record: its own text side file, then that of every document
// below it (for a document: its follow pages), joined with "\r\n"; a piece that is
// empty adds no separator. A text found only beside the sanitised path is read too.

#include "platform/CString.h"

class CTreeEntry;

CString GetRecognizedText(CTreeEntry* pRecord);
