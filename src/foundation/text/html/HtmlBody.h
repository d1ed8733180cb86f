#pragma once
// Work on finished HTML texts: taking out a page's body, removing elements by tag.

#include "platform/CString.h"

// The content of the body element ("<body" or "<BODY", case-sensitive; the whole text
// when neither is there), without "meta" elements and Word's zero right margins,
// empty paragraphs as line ends, trimmed.
CString HtmlBody(CString html);

// The text without the elements of that tag, found as plain case-sensitive text, so a
// longer tag name that begins with the given one counts too. An element whose closing
// tag does not follow loses its opening tag alone.
CString RemoveHtmlTag(CString html, CString tag);
