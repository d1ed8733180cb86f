/*
 * Turns Markdown into a complete HTML page, line by line, and judges whether a text is Markdown at
 * all. MarkdownToHtml tests each line in a fixed order: fence, code, blank line, table, heading,
 * list item, and last a plain paragraph. The text inside a block goes through
 * MarkdownInlineToHtml, which escapes it before it adds tags; code lines are only escaped. The
 * open lists and the open fence are the only state carried from line to line, and each must be
 * closed before the page ends.
 */
#include "ai/MarkdownToHtml.h"

// Ends with the body element open; MarkdownPageTail closes it, so the two belong together.
const wchar_t MarkdownPageHead[] =
    L"<!DOCTYPE html>\n"
    L"<html>\n"
    L"<head>\n"
    L"<meta charset=\"utf-8\">\n"
    L"<style>\n"
    L"body { font-family: 'Segoe UI', Arial, sans-serif; font-size: 14px; line-height: 1.5; color: #222; "
    L"margin: "
    L"16px; background: #fff; }\n"
    L"h1, h2, h3, h4 { color: #1b365d; margin-top: 14px; margin-bottom: 8px; }\n"
    L"p { margin: 6px 0 10px 0; }\n"
    L"table { border-collapse: collapse; width: 100%; margin: 10px 0 14px 0; font-size: 13.5px; }\n"
    L"th, td { border: 1px solid #cfd8dc; padding: 8px 10px; text-align: left; vertical-align: top; }\n"
    L"th { background-color: #f1f5f9; font-weight: 600; }\n"
    L"tr:nth-child(even) td { background-color: #fafbfc; }\n"
    L"ul, ol { margin: 6px 0 10px 20px; padding-left: 12px; }\n"
    L"li { margin-bottom: 4px; }\n"
    L"code { background: #f4f4f5; padding: 1px 4px; border-radius: 3px; font-family: Consolas, monospace; }\n"
    L"pre { background: #f4f4f5; padding: 10px; border-radius: 4px; overflow-x: auto; }\n"
    L"</style>\n"
    L"</head>\n"
    L"<body>\n";

const wchar_t MarkdownPageTail[] = L"</body>\n</html>\n";

namespace
{
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

bool StartsWith(const CString& text, const wchar_t* prefix)
{
    // Left gives the whole text when it is shorter than the prefix, so a short text simply does
    // not match.
    const CString start(prefix);
    return text.Left(start.GetLength()) == start;
}

// Lines between line feeds, the carriage returns at each end removed; a final line feed
// gives a last empty line, an empty text one empty line.
std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (;;)
    {
        const int feed = text.Find(L'\n', start);
        CString line = feed < 0 ? text.Mid(start) : text.Mid(start, feed - start);
        // Lines ending in CR LF and in LF come out alike: "a\r\nb\n" gives "a", "b" and an empty
        // line.
        line.TrimRight(L'\r');
        lines.push_back(line);
        if (feed < 0)
            break;
        start = feed + 1;
    }
    return lines;
}

// Whether the text between at and end begins with the prefix, read in place.
bool StartsWithAt(const CString& text, int at, int end, const wchar_t* prefix)
{
    for (int k = 0; prefix[k] != L'\0'; ++k)
    {
        // The end is exclusive and tested before the character is read, so a prefix that would run
        // past it does not match.
        if (at + k >= end || text[at + k] != prefix[k])
            return false;
    }
    return true;
}

// The first place of a text in a line at or after a start that never goes back: each
// search goes on from the place the one before it found, so all of them together read
// the line once.
class ForwardSearch
{
public:
    // Keeps a reference and a pointer, not copies: the line must outlive the search and stay
    // unchanged while it is in use.
    ForwardSearch(const CString& line, const wchar_t* what) : m_Line(line), m_What(what) {}

    int From(int start)
    {
        // Starts never go back, so a search that found nothing once cannot find anything later.
        if (m_None)
            return -1;
        // The earlier search began at or before this start, so a place it found that is not behind
        // the start is still the first one.
        if (m_Found >= start)
            return m_Found;
        m_Found = m_Line.Find(m_What, start);
        m_None = m_Found < 0;
        return m_Found;
    }

private:
    const CString& m_Line;
    const wchar_t* m_What;
    int m_Found = -1;
    bool m_None = false;
};

bool IsTableRow(const CString& trimmed)
{
    // At least one character must stand between the bars: "|a|" is a row, "||" is not.
    return trimmed.GetLength() > 2 && trimmed[0] == L'|' && trimmed[trimmed.GetLength() - 1] == L'|';
}

// The position behind "n. " of a numbered item (one to three digits), else -1.
int NumberedItemText(const CString& trimmed)
{
    // For "12. Text" the point is at 2 and the result is 4, where "Text" begins. "1234. x" fails
    // by the position of the point, "a. b" by the digit test.
    const int point = trimmed.Find(L". ");
    if (point < 1 || point > 3)
        return -1;
    for (int k = 0; k < point; ++k)
        if (trimmed[k] < L'0' || trimmed[k] > L'9')
            return -1;
    return point + 2;
}

CString Heading(int level, const CString& text)
{
    CString tag;
    tag.Format(L"h%d", level);
    return L"<" + tag + L">" + MarkdownInlineToHtml(text) + L"</" + tag + L">\n";
}
} // namespace

CString MarkdownInlineToHtml(const CString& line)
{
    // Escaping comes first; done later, it would also escape the tags added below. The line-break
    // tags are then restored from their escaped form, in these four spellings only, so "<Br>"
    // stays visible text.
    CString r = EscapeHtmlText(line);
    r.Replace(L"&lt;br&gt;", L"<br>");
    r.Replace(L"&lt;br/&gt;", L"<br>");
    r.Replace(L"&lt;br /&gt;", L"<br>");
    r.Replace(L"&lt;BR&gt;", L"<br>");

    // The searches for the end of each span go forward only, so the line is read once
    // for each kind of span however many openers it holds.
    ForwardSearch backtick(r, L"`");
    ForwardSearch doubleStar(r, L"**");
    ForwardSearch star(r, L"*");
    ForwardSearch linkMiddle(r, L"](");
    ForwardSearch linkEnd(r, L")");
    CString out;
    const int length = r.GetLength();
    int i = 0;
    while (i < length)
    {
        const wchar_t ch = r[i];
        // Code is tested before the stars, so stars between backticks are copied as they stand.
        // The contents of a span are not rendered again: in "**a *b* c**" the inner stars stay in
        // the strong text.
        if (ch == L'`' && i + 1 < length)
        {
            const int j = backtick.From(i + 1);
            if (j >= 0)
            {
                out += L"<code>" + r.Mid(i + 1, j - i - 1) + L"</code>";
                i = j + 1;
                continue;
            }
        }
        if (ch == L'*' && i + 1 < length && r[i + 1] == L'*')
        {
            // Without a closing pair the first star is written as text and the second may still
            // open an emphasis: "**a*b" becomes a star, an emphasised "a" and "b".
            const int j = doubleStar.From(i + 2);
            if (j >= 0)
            {
                out += L"<strong>" + r.Mid(i + 2, j - i - 2) + L"</strong>";
                i = j + 2;
                continue;
            }
        }
        if (ch == L'*' && i + 1 < length && r[i + 1] != L'*')
        {
            const int j = star.From(i + 1);
            if (j >= 0)
            {
                out += L"<em>" + r.Mid(i + 1, j - i - 1) + L"</em>";
                i = j + 1;
                continue;
            }
        }
        if (ch == L'[')
        {
            const int h = linkMiddle.From(i + 1);
            const int j = h >= 0 && h + 2 < length ? linkEnd.From(h + 2) : -1;
            if (j >= 0 && (StartsWithAt(r, h + 2, j, L"http://") || StartsWithAt(r, h + 2, j, L"https://")))
            {
                out += L"<a href=\"" + r.Mid(h + 2, j - h - 2) + L"\" target=\"_blank\">" +
                       r.Mid(i + 1, h - i - 1) + L"</a>";
                i = j + 1;
                continue;
            }
        }
        out += ch;
        ++i;
    }
    return out;
}

bool IsMarkdownTableSeparator(const CString& line)
{
    const CString t = Trimmed(line);
    // Both a bar and a dash are required, so a bare "---" is no separator and becomes a paragraph.
    if (t.IsEmpty() || t.Find(L'|') < 0 || t.Find(L'-') < 0)
        return false;
    for (int k = 0; k < t.GetLength(); ++k)
    {
        const wchar_t ch = t[k];
        if (ch != L'|' && ch != L'-' && ch != L':' && ch != L' ' && ch != L'\t')
            return false;
    }
    return true;
}

std::vector<CString> SplitMarkdownTableRow(const CString& line)
{
    CString t = Trimmed(line);
    // One outer bar at each end is dropped, so it makes no empty cell: "| a | b |" gives "a" and
    // "b". Empty cells inside are kept: "a||b" gives three.
    if (StartsWith(t, L"|"))
        t = t.Mid(1);
    if (!t.IsEmpty() && t[t.GetLength() - 1] == L'|')
        t.Truncate(t.GetLength() - 1);
    std::vector<CString> cells;
    int start = 0;
    for (;;)
    {
        const int bar = t.Find(L'|', start);
        cells.push_back(Trimmed(bar < 0 ? t.Mid(start) : t.Mid(start, bar - start)));
        if (bar < 0)
            break;
        start = bar + 1;
    }
    return cells;
}

void CloseMarkdownLists(CString& body, MarkdownListState& lists)
{
    if (lists.bulleted)
        body += L"</ul>\n";
    if (lists.numbered)
        body += L"</ol>\n";
    // Cleared with the end tags, so a repeated call adds nothing and the next item opens a new
    // list.
    lists.bulleted = false;
    lists.numbered = false;
}

CString MarkdownToHtml(const CString& markdown)
{
    const std::vector<CString> lines = SplitLines(markdown);
    CString body;
    MarkdownListState lists;
    bool inCode = false;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const CString& line = lines[i];
        const CString t = Trimmed(line);
        // Tested before everything else, since a fence must also be seen inside code to end it.
        // The rest of the line, such as a language name, is dropped.
        if (StartsWith(t, L"```"))
        {
            CloseMarkdownLists(body, lists);
            body += inCode ? L"</code></pre>\n" : L"<pre><code>";
            inCode = !inCode;
            continue;
        }
        if (inCode)
        {
            // Takes the untrimmed line, so the indentation of the code survives.
            body += EscapeHtmlText(line) + L"\n";
            continue;
        }
        if (t.IsEmpty())
        {
            CloseMarkdownLists(body, lists);
            continue;
        }
        // A line with a bar is a table header only when the next line is a separator; otherwise it
        // goes on to the tests below.
        if (t.Find(L'|') >= 0 && i + 1 < lines.size() && IsMarkdownTableSeparator(lines[i + 1]))
        {
            CloseMarkdownLists(body, lists);
            const std::vector<CString> header = SplitMarkdownTableRow(line);
            body += L"<table>\n<thead><tr>";
            for (const CString& cell : header)
                body += L"<th>" + MarkdownInlineToHtml(cell) + L"</th>";
            body += L"</tr></thead>\n<tbody>\n";
            // Starts behind the header and its separator. The body ends at the first line that is
            // blank or has no bar.
            size_t row = i + 2;
            for (; row < lines.size(); ++row)
            {
                const CString rowText = Trimmed(lines[row]);
                if (rowText.IsEmpty() || rowText.Find(L'|') < 0)
                    break;
                const std::vector<CString> cells = SplitMarkdownTableRow(lines[row]);
                body += L"<tr>";
                // The header sets the width: under three headings a row of two cells gets an empty
                // third one, and a fourth cell is left out.
                for (size_t k = 0; k < header.size(); ++k)
                    body +=
                        L"<td>" + (k < cells.size() ? MarkdownInlineToHtml(cells[k]) : CString()) + L"</td>";
                body += L"</tr>\n";
            }
            body += L"</tbody>\n</table>\n";
            i = row - 1; // the line that ended the table is handled next
            continue;
        }
        int level = 0;
        // Counts at most six, the deepest HTML heading. With seven signs the character after the
        // sixth is not a space, so the line becomes a paragraph, as does "#Text" without a space.
        while (level < 6 && level < t.GetLength() && t[level] == L'#')
            ++level;
        if (level >= 1 && t.GetLength() > level && t[level] == L' ')
        {
            CloseMarkdownLists(body, lists);
            body += Heading(level, Trimmed(t.Mid(level + 1)));
            continue;
        }
        if (StartsWith(t, L"- ") || StartsWith(t, L"* "))
        {
            // Each kind of item closes the other kind first, so at most one list is open at a
            // time. As the line was trimmed, indented items join the same flat list.
            if (lists.numbered)
                body += L"</ol>\n";
            lists.numbered = false;
            if (!lists.bulleted)
                body += L"<ul>\n";
            lists.bulleted = true;
            body += L"<li>" + MarkdownInlineToHtml(t.Mid(2)) + L"</li>\n";
            continue;
        }
        const int itemText = NumberedItemText(t);
        if (itemText >= 0)
        {
            if (lists.bulleted)
                body += L"</ul>\n";
            lists.bulleted = false;
            if (!lists.numbered)
                body += L"<ol>\n";
            lists.numbered = true;
            // The written number is dropped; the browser counts the items of the list itself.
            body += L"<li>" + MarkdownInlineToHtml(t.Mid(itemText)) + L"</li>\n";
            continue;
        }
        CloseMarkdownLists(body, lists);
        body += L"<p>" + MarkdownInlineToHtml(t) + L"</p>\n";
    }
    CloseMarkdownLists(body, lists);
    // A text that ends inside a fence, such as a cut-off answer, still gets its end tags.
    if (inCode)
        body += L"</code></pre>\n";
    return CString(MarkdownPageHead) + body + MarkdownPageTail;
}

bool LooksLikeMarkdown(const CString& text)
{
    if (text.Find(L"**") >= 0 || text.Find(L"```") >= 0)
        return true;
    if (text.IsEmpty())
        return false;
    bool tableRowSeen = false;
    int items = 0;
    for (const CString& line : SplitLines(text))
    {
        const CString t = Trimmed(line);
        if (StartsWith(t, L"# ") || StartsWith(t, L"## ") || StartsWith(t, L"### ") ||
            StartsWith(t, L"#### "))
            return true;
        // Tested before the line is noted as a row, because "|---|" also passes IsTableRow and
        // would otherwise serve as its own header. The row may stand anywhere above, not just
        // directly before.
        if (IsMarkdownTableSeparator(t) && tableRowSeen)
            return true;
        if (IsTableRow(t))
            tableRowSeen = true;
        // Counted over the whole text, so the two items need not be neighbours. A single dash line
        // is not enough, and numbered items do not count.
        if ((StartsWith(t, L"- ") || StartsWith(t, L"* ")) && ++items >= 2)
            return true;
    }
    return false;
}
