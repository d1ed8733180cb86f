#pragma once
// Filling the field placeholders of an RTF text: "<<name>>" and "<<-name>>", where an
// RTF editor may have put control words or escaped umlauts inside the name. A "@"
// right behind a placeholder belongs to it: it goes with an empty value and becomes a
// blank behind any other.

#include "platform/CString.h"

#include <functional>

// The value that stands for a field no record knows.
inline constexpr const wchar_t* UnknownFieldValue = L"%<%xxxunbekankt%>%";

// The field name of a raw placeholder name: "_" as blanks, the umlaut escapes as their
// characters, control words dropped up to the blank that ends them, blank runs as one.
CString RtfFieldName(CString rawName);
// The value as RTF: line breaks as "\par ", umlauts and sharp s escaped.
CString RtfFieldValue(CString value);

// Answers the value of a field, or the preset when no record has one.
using RtfFieldLookup = std::function<CString(const CString& fieldName, const CString& preset)>;

// Fills the text in place. With markUnknown, placeholders whose value is
// UnknownFieldValue stay in the text; without, they are removed like empty ones. A
// value may hold placeholders, which are filled in turn; the 17th fill of the same
// placeholder in one call removes it as empty, so that a value that yields its own
// placeholder cannot keep the filling going.
void FillRtfFieldTemplate(CString& text, int markUnknown, const RtfFieldLookup& lookUp);
