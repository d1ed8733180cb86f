#pragma once
// A small line-oriented Markdown renderer of its own for the model's answers: fenced
// code, tables, headings, flat bulleted and numbered lists, one paragraph per text line,
// and inline code, strong, emphasis, web links and line-break tags. Every text of the
// answer is escaped before any tag is added, so an answer cannot bring markup of its own.

#include "foundation/text/html/HtmlEscape.h"
#include "platform/CString.h"

#include <vector>

// The complete page: the fixed head with its style sheet, the body, the fixed tail.
CString MarkdownToHtml(const CString& markdown);
// Whether the answer is worth rendering: strong text or a fence anywhere, a heading of
// one to four "#", a table row followed by its separator line, or two list items.
bool LooksLikeMarkdown(const CString& text);
CString MarkdownInlineToHtml(const CString& line);
bool IsMarkdownTableSeparator(const CString& line);
std::vector<CString> SplitMarkdownTableRow(const CString& line);

// The open lists of one rendering; closing appends their end tags, bulleted first.
struct MarkdownListState
{
    bool bulleted = false;
    bool numbered = false;
};
void CloseMarkdownLists(CString& body, MarkdownListState& lists);

// The page's fixed frame around the body.
extern const wchar_t MarkdownPageHead[];
extern const wchar_t MarkdownPageTail[];
