#pragma once
// The one-line text form of a bar's entries, used by the profile values "Buttons%d" and
// "Buttons" and by the "Buttons=" lines of tool bar files. Tokens are joined by single
// commas: a plain entry is its id in decimal (a separator "0"); a group is "g" with its
// escaped title, one token per member id, then "e". A title escapes "%" as "%25" first,
// then "," as "%2C", so a comma in a title never splits the token.
//   6001,6004,0,gScan%2C OCR,6028,6062,e,6013

#include "look/ToolbarConfig.h"

#include <functional>

// Answers whether a non-zero command id may stand on a bar.
using ToolbarCommandValidator = std::function<bool(UINT commandId)>;

CString FormatToolbarEntries(const std::vector<ToolbarEntry>& entries);
// Empty tokens are skipped; "g" opens a group (also while one is open), "e" closes it.
// Any other token is read as a decimal number up to its first non-digit, so one without
// leading digits is a separator. A non-zero id the validator refuses is dropped, and so
// is a number beyond 32 bits: it is no command, and wrapping it could make it one.
std::vector<ToolbarEntry> ParseToolbarEntries(const CString& text, const ToolbarCommandValidator& isValid);
