#pragma once
// The deletion of documents with their image files as a batch: the program-wide switch
// that keeps "Löschen mit Bilddatei" from asking for each document, and the run over a
// collected list, in which deleting a main document may already have deleted pages
// that the list still names.

#include "platform/Arrays.h"

#include <functional>

// Off. While it is on, deleting a document with its image files asks neither whether to
// delete it nor anything but the question about its follow pages. The batch that turns
// it on restores it afterwards.
extern bool DeleteWithoutAsking;

// Sets the switch for its lifetime and puts the previous value back.
class CDeleteWithoutAskingScope
{
public:
    CDeleteWithoutAskingScope();
    ~CDeleteWithoutAskingScope();
    CDeleteWithoutAskingScope(const CDeleteWithoutAskingScope&) = delete;
    CDeleteWithoutAskingScope& operator=(const CDeleteWithoutAskingScope&) = delete;

private:
    bool m_previous;
};

// Runs DeleteWithImageFiles on each document of the list in order. step, when given,
// hears (index, count) before each entry; an entry that is no longer alive (a follow
// page deleted with its main document) or no document is skipped.
void DeleteWithImageFilesAll(const CObArray& documents, const std::function<void(int index, int count)>& step = {});
