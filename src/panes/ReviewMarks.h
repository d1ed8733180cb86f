#pragma once
// The three review marks that turn the result list into a work queue. A mark is one
// edit of the document: a change reaches views, modified flags and ancestors, while a
// mark that leaves the document as it was changes nothing.

#include "platform/CString.h"

class CTreeEntry;

enum class ReviewMark
{
    Checked,    // "uberpruft" 1, "noch_mal_uberprufen" 0, "Uberpruft_von" the editor, "Loschen" 0
    CheckAgain, // "uberpruft" 0, "noch_mal_uberprufen" 1, "Uberpruft_von" the editor, "Loschen" 0
    ToDelete,   // "Loschen" 1, then "uberpruft" 0 and "noch_mal_uberprufen" 0; the editor stays
};

// False, changing nothing, when the record is not a document.
bool ApplyReviewMark(CTreeEntry* pRecord, ReviewMark mark, const CString& editor);
