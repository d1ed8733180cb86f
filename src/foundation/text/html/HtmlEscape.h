#pragma once
// The four characters that carry meaning in HTML text and attribute values, escaped so
// that text from files, records or the language model cannot bring markup into a page.
// Umlauts and the apostrophe stay as they are.

#include "platform/CString.h"

// "&", "<", ">" and the double quote, in that order, so an "&" of a replacement stays.
CString EscapeHtmlSpecials(CString text);
// The same result under the name the Markdown page uses.
CString EscapeHtmlText(const CString& text);
