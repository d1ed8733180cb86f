#pragma once
// Text that a data object offers in the program's own text format.

#include "platform/CString.h"

class COleDataObject;

// No such format is ever registered, so the answer is always the empty text and the
// callers paste the data object in their own way.
CString GetDataObjectText(COleDataObject* pDataObject);
