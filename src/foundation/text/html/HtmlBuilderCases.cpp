/*
 * Fixed inputs, each paired with the exact text it must give, for the element builder, the entity
 * writer and the body and tag helpers. The tables are private to this unit and leave it as spans,
 * so a row added to a table reaches the callers without a count to update. The spans stay valid
 * for the whole run because the tables are static.
 */
#include "foundation/text/html/HtmlBuilderCases.h"

namespace
{
// An empty attribute text leaves no blank behind the tag name, and an element without content
// still gets its closing tag, as the "br" row shows.
constexpr HtmlAddCase kAddCases[] = {
    {L"div", L"content", L"", L"<div>content</div>\n"},
    {L"div", L"content", L"class='test'", L"<div class='test'>content</div>\n"},
    {L"div", L"content", L"class='test' id='special'", L"<div class='test' id='special'>content</div>\n"},
    {L"br", L"", L"", L"<br></br>\n"},
};

constexpr HtmlBeginCase kBeginCases[] = {
    {L"div", L"", L"<div>"},
    {L"div", L"class='test'", L"<div class='test'>"},
    {L"a", L"href='https://www.example.com'", L"<a href='https://www.example.com'>"},
};

// The line end is expected as lower-case "<br>", unlike the "<BR>" that StrToHtml writes.
constexpr HTMLStrCase kHTMLStrCases[] = {
    {L"äöüß", FALSE, FALSE, L"&auml;&ouml;&uuml;&szlig;"},
    {L"çñéà", FALSE, FALSE, L"&ccedil;&ntilde;&eacute;&agrave;"},
    {L"Preis: 100€", FALSE, FALSE, L"Preis: 100&euro;"},
    {L"Zeile 1\r\nZeile 2", FALSE, TRUE, L"Zeile 1<br>Zeile 2"},
    {L"He said, \"Hello!\" and 'Goodbye'", TRUE, FALSE,
     L"He said, &quot;Hello!&quot; and &apos;Goodbye&apos;"},
};

constexpr HtmlBodyCase kHtmlBodyCases[] = {
    {L"<html><header id=1>mein Header</header><body>Hello World</body></html>", L"Hello World"},
};

constexpr RemoveHtmlTagCase kRemoveHtmlTagCases[] = {
    {L"<html><header id=1>mein Header</header><body>Hello World</body></html>", L"header",
     L"<html><body>Hello World</body></html>"},
};
} // namespace

std::span<const HtmlAddCase> HtmlAddCases()
{
    return kAddCases;
}

std::span<const HtmlBeginCase> HtmlBeginCases()
{
    return kBeginCases;
}

std::span<const HTMLStrCase> HTMLStrCases()
{
    return kHTMLStrCases;
}

std::span<const HtmlBodyCase> HtmlBodyCases()
{
    return kHtmlBodyCases;
}

std::span<const RemoveHtmlTagCase> RemoveHtmlTagCases()
{
    return kRemoveHtmlTagCases;
}
