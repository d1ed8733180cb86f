#pragma once
// The steps that take a document's file and its side files into another directory, for
// the folder's own move as for the folder list's. A file that is missing is passed over;
// nothing here shows a message: each command decides how a file that stays ends it.

#include "platform/CString.h"

#include <optional>

// How a side file that is there but can be neither moved nor copied is met.
enum class SideFileFailure
{
    PassOver, // the other side files still move
    Stop,     // the steps end at it
};

// A file that is there but could be neither moved nor copied, and where it should have gone.
struct StayedFile
{
    CString source;
    CString target;
    bool ownFile = false; // the document's own file rather than a side file
};

// The first file that stayed; nothing when every file that was there moved. Once the
// document's own file stays, none of its side files is tried.
using FileMoveOutcome = std::optional<StayedFile>;

// The file, then its recognised text ".txt", its word file ".doc" and its analysis
// answer ".ki" under the target's base name.
FileMoveOutcome MoveFileWithTextAndDoc(const CString& source, const CString& target,
                                       SideFileFailure onFailure);

// The file, then its numbered companions "_000" to "_098".
FileMoveOutcome MoveFileAndNumberedCompanions(const CString& source, const CString& target,
                                              SideFileFailure onFailure);

// The analysis answer ".ki" under the target's base name and "Preview_" + title + ".pdf"
// of the source's directory into the preview directory.
FileMoveOutcome MoveAnswerAndPreview(const CString& source, const CString& target,
                                     const CString& previewDirectory, SideFileFailure onFailure);
