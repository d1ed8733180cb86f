#pragma once
// Text as it may stand in an RTF document that declares code page 1252 and one fallback
// byte per Unicode character ("\uc1"): the result is pure ASCII, so the document's
// Windows-1252 bytes and its UTF-8 bytes are the same.

#include "platform/CString.h"

// "\", "{" and "}" escaped with a backslash; a character of code page 1252 beyond ASCII
// as "\'xx" (lower-case hex); any other character as "\u" with its signed 16-bit value
// and "?" as the fallback, one such group per UTF-16 unit. A line end (CR LF, CR or LF)
// becomes "\line ": a reader passes over a raw one and joins the lines; each entry is one
// paragraph whose indent and font stand at its start, so its lines break inside it. Other
// ASCII stays as it is.
CString EscapeRtfText(const CString& text);
