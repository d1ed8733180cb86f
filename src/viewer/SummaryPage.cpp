#include "viewer/SummaryPage.h"

namespace
{
const wchar_t* const styleRules =
    L"  * { box-sizing: border-box; }\n"
    L"  html, body { margin: 0; padding: 0; height: 100%; }\n"
    L"  body {\n"
    L"    font-family: 'Segoe UI', -apple-system, BlinkMacSystemFont, Roboto, Arial, sans-serif;\n"
    L"    font-size: 13.5px;\n    line-height: 1.6;\n    color: #1e293b;\n    background: #f1f5f9;\n    padding: 12px;\n  }\n"
    L"  .container {\n    max-width: 920px;\n    margin: 0 auto;\n    display: flex;\n    flex-direction: column;\n"
    L"    gap: 10px;\n  }\n"
    L"  .card {\n    background: #ffffff;\n    border: 1px solid #e2e8f0;\n    border-radius: 10px;\n"
    L"    box-shadow: 0 1px 3px rgba(15, 23, 42, 0.06);\n    padding: 14px 16px;\n  }\n"
    L"  .header-top {\n    display: flex;\n    align-items: center;\n    gap: 10px;\n    margin-bottom: 8px;\n  }\n"
    L"  .doc-icon {\n    width: 34px;\n    height: 34px;\n    border-radius: 8px;\n    background: #eff6ff;\n"
    L"    color: #2563eb;\n    display: flex;\n    align-items: center;\n    justify-content: center;\n"
    L"    flex-shrink: 0;\n  }\n"
    L"  .title-wrap {\n    min-width: 0;\n    flex: 1;\n  }\n"
    L"  .file-title-row {\n    display: flex;\n    align-items: center;\n    gap: 8px;\n    flex-wrap: wrap;\n  }\n"
    L"  .file-name {\n    font-size: 15px;\n    font-weight: 600;\n    color: #0f172a;\n    word-break: break-word;\n  }\n"
    L"  .ext-badge {\n    font-size: 10.5px;\n    font-weight: 700;\n    letter-spacing: 0.04em;\n"
    L"    text-transform: uppercase;\n    padding: 2px 7px;\n    border-radius: 999px;\n    background: #dbeafe;\n"
    L"    color: #1d4ed8;\n  }\n"
    L"  .breadcrumbs {\n    display: flex;\n    flex-wrap: wrap;\n    align-items: center;\n    gap: 5px;\n"
    L"    font-size: 12px;\n    color: #475569;\n    margin-top: 2px;\n  }\n"
    L"  .crumb { font-weight: 500; }\n"
    L"  .crumb-sep { color: #94a3b8; }\n"
    L"  .file-path-row {\n    margin-top: 6px;\n    padding: 6px 9px;\n    border-radius: 6px;\n    background: #f8fafc;\n"
    L"    border: 1px solid #e2e8f0;\n    display: flex;\n    flex-wrap: wrap;\n    align-items: center;\n"
    L"    justify-content: space-between;\n    gap: 8px;\n  }\n"
    // A path breaks after its "/" only, never inside a name; a narrow row puts the copy
    // button below it.
    L"  .file-path {\n    font-family: Consolas, 'Cascadia Mono', monospace;\n    font-size: 11.5px;\n    color: #475569;\n"
    L"    word-break: normal;\n    overflow-wrap: normal;\n    flex: 1 1 0;\n    min-width: min-content;\n  }\n"
    L"  .section-header {\n    display: flex;\n    align-items: center;\n    justify-content: space-between;\n"
    L"    gap: 8px;\n    margin: 0 0 10px 0;\n    padding-bottom: 6px;\n    border-bottom: 1px solid #f1f5f9;\n  }\n"
    L"  .section-label {\n    font-size: 11px;\n    font-weight: 700;\n    letter-spacing: 0.06em;\n"
    L"    text-transform: uppercase;\n    color: #64748b;\n    margin: 0;\n  }\n"
    L"  .copy-btn {\n    display: inline-flex;\n    align-items: center;\n    gap: 4px;\n    padding: 3px 8px;\n"
    L"    font-family: inherit;\n    font-size: 11px;\n    font-weight: 600;\n    color: #475569;\n    background: #ffffff;\n"
    L"    border: 1px solid #cbd5e1;\n    border-radius: 5px;\n    cursor: pointer;\n    flex-shrink: 0;\n"
    L"    transition: background-color 0.15s, border-color 0.15s, color 0.15s;\n  }\n"
    L"  .copy-btn:hover {\n    background: #f1f5f9;\n    border-color: #94a3b8;\n    color: #0f172a;\n  }\n"
    L"  .copy-btn.copied {\n    background: #ecfdf5;\n    border-color: #6ee7b7;\n    color: #047857;\n  }\n"
    L"  .copy-src { display: none; }\n"
    L"  .text-block {\n    margin: 0 0 10px 0;\n    color: #1e293b;\n    word-wrap: break-word;\n  }\n"
    L"  .text-block:last-child { margin-bottom: 0; }\n"
    L"  .muted-note {\n    color: #64748b;\n    font-style: italic;\n    margin: 0;\n  }\n"
    L"  .empty-state {\n    height: calc(100vh - 24px);\n    display: flex;\n    flex-direction: column;\n"
    L"    align-items: center;\n    justify-content: center;\n    text-align: center;\n    color: #64748b;\n"
    L"    gap: 8px;\n  }\n"
    L"  .empty-state svg { color: #94a3b8; }\n";

const wchar_t* const copyIcon =
    L"<svg width=\"12\" height=\"12\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"2\" "
    L"stroke-linecap=\"round\" stroke-linejoin=\"round\"><rect x=\"9\" y=\"9\" width=\"13\" height=\"13\" rx=\"2\" "
    L"ry=\"2\"/><path d=\"M5 15H4a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h9a2 2 0 0 1 2 2v1\"/></svg>";

const wchar_t* const documentPath = L"<path d=\"M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z\"/>";

const wchar_t* const copyScript =
    L"<script>\n"
    L"function markCopied(button) {\n"
    L"  if (!button) return;\n"
    L"  var label = button.querySelector('span');\n"
    L"  if (label && button.dataset.origLabel === undefined) button.dataset.origLabel = label.textContent;\n"
    L"  button.classList.add('copied');\n"
    L"  if (label) label.textContent = 'Kopiert \\u2713';\n"
    L"  if (button._copiedTimer) clearTimeout(button._copiedTimer);\n"
    L"  button._copiedTimer = setTimeout(function () {\n"
    L"    button.classList.remove('copied');\n"
    L"    if (label) label.textContent = button.dataset.origLabel;\n"
    L"  }, 1500);\n"
    L"}\n"
    L"function copyFrom(id, button) {\n"
    L"  var source = document.getElementById(id);\n"
    L"  if (!source) return;\n"
    L"  var text = source.value;\n"
    L"  var area = document.createElement('textarea');\n"
    L"  area.value = text;\n"
    L"  area.setAttribute('readonly', '');\n"
    L"  area.style.position = 'fixed';\n"
    L"  area.style.left = '-9999px';\n"
    L"  area.style.top = '0';\n"
    L"  document.body.appendChild(area);\n"
    L"  area.select();\n"
    L"  var copied = false;\n"
    L"  try { copied = document.execCommand('copy'); } catch (e) { copied = false; }\n"
    L"  document.body.removeChild(area);\n"
    L"  if (copied) { markCopied(button); return; }\n"
    L"  if (navigator.clipboard && navigator.clipboard.writeText)\n"
    L"    navigator.clipboard.writeText(text).then(function () { markCopied(button); });\n"
    L"}\n"
    L"</script>\n";

const CString fileNameLabel = L"Dateiname: ";

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// The escaped path with a break opportunity after every "/".
CString PathWithBreaks(const CString& path)
{
    CString text = HtmlEscape(path);
    text.Replace(L"/", L"/<wbr>");
    return text;
}

CString CopyButton(const wchar_t* source, const wchar_t* title)
{
    return CString(L"<button type=\"button\" class=\"copy-btn\" onclick=\"copyFrom('") + source + L"', this)\" title=\"" +
           title + L"\">" + copyIcon + L"<span>Kopieren</span></button>\n";
}

void AppendHeaderCard(CString& page, const CString& location, const CString& path)
{
    int nCut = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
    const CString displayName = path.Mid(nCut + 1);
    const int nDot = displayName.ReverseFind(L'.');
    CString extension;
    if (nDot >= 0 && nDot < displayName.GetLength() - 1)
    {
        extension = displayName.Mid(nDot + 1);
        extension.MakeUpper();
    }
    page += L"  <div class=\"card\">\n    <div class=\"header-top\">\n      <div class=\"doc-icon\">\n";
    page += CString(L"        <svg width=\"18\" height=\"18\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"currentColor\" "
                    L"stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">") +
            documentPath + L"<polyline points=\"14 2 14 8 20 8\"/></svg>\n";
    page += L"      </div>\n      <div class=\"title-wrap\">\n        <div class=\"file-title-row\">\n";
    page += L"          <span class=\"file-name\">" + HtmlEscape(displayName.IsEmpty() ? location : displayName) +
            L"</span>\n";
    if (!extension.IsEmpty())
        page += L"          <span class=\"ext-badge\">" + HtmlEscape(extension) + L"</span>\n";
    page += L"        </div>\n";
    const CString crumbs = BuildBreadcrumbs(location);
    if (!crumbs.IsEmpty())
        page += L"        <div class=\"breadcrumbs\">" + crumbs + L"</div>\n";
    page += L"      </div>\n    </div>\n";
    if (!path.IsEmpty())
    {
        page += L"    <div class=\"file-path-row\">\n";
        page += L"      <div class=\"file-path\">" + PathWithBreaks(path) + L"</div>\n";
        page += L"      " + CopyButton(L"copy-src-path", L"Dateiname in Zwischenablage kopieren");
        page += L"      <textarea id=\"copy-src-path\" class=\"copy-src\" readonly tabindex=\"-1\">" + HtmlEscape(path) +
                L"</textarea>\n";
        page += L"    </div>\n";
    }
    page += L"  </div>\n";
}
} // namespace

CString HtmlEscape(const CString& text)
{
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        switch (text[i])
        {
        case L'"': escaped += L"&quot;"; break;
        case L'&': escaped += L"&amp;"; break;
        case L'\'': escaped += L"&#39;"; break;
        case L'<': escaped += L"&lt;"; break;
        case L'>': escaped += L"&gt;"; break;
        default: escaped += text[i];
        }
    }
    return escaped;
}

void SplitLines(const CString& text, CStringArray& lines)
{
    lines.RemoveAll();
    CString normal = text;
    normal.Replace(L"\r\n", L"\n");
    normal.Replace(L"\r", L"\n");
    int nStart = 0;
    for (int nEnd; (nEnd = normal.Find(L'\n', nStart)) >= 0; nStart = nEnd + 1)
        lines.Add(normal.Mid(nStart, nEnd - nStart));
    lines.Add(normal.Mid(nStart));
}

CString BuildBreadcrumbs(const CString& location)
{
    const CString trimmed = Trimmed(location);
    CString crumbs;
    int nStart = 0;
    bool first = true;
    while (nStart <= trimmed.GetLength() && !trimmed.IsEmpty())
    {
        int nEnd = trimmed.Find(L", ", nStart);
        if (nEnd < 0)
            nEnd = trimmed.GetLength();
        const CString part = Trimmed(trimmed.Mid(nStart, nEnd - nStart));
        if (!part.IsEmpty())
        {
            if (!first)
                crumbs += L"<span class=\"crumb-sep\">&rsaquo;</span>";
            crumbs += L"<span class=\"crumb\">" + HtmlEscape(part) + L"</span>";
            first = false;
        }
        nStart = nEnd + 2;
    }
    return crumbs;
}

CString BuildTextBlocks(const CStringArray& lines, int nFirst, CString& rawText)
{
    rawText.Empty();
    int nLast = static_cast<int>(lines.GetSize()) - 1;
    while (nFirst <= nLast && Trimmed(lines[nFirst]).IsEmpty())
        ++nFirst;
    while (nLast >= nFirst && Trimmed(lines[nLast]).IsEmpty())
        --nLast;
    CString blocks;
    bool open = false;
    for (int i = nFirst; i <= nLast; ++i)
    {
        CString line = lines[i];
        line.TrimRight(L" \t");
        if (i > nFirst)
            rawText += L"\r\n";
        rawText += line;
        if (!Trimmed(line).IsEmpty())
        {
            blocks += open ? L"<br>\n" : L"<p class=\"text-block\">";
            open = true;
            blocks += HtmlEscape(line);
        }
        else if (open)
        {
            blocks += L"</p>\n";
            open = false;
        }
    }
    if (open)
        blocks += L"</p>\n";
    return blocks;
}

CString BuildSummaryPage(const CString& text)
{
    CString page = L"<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                   L"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n<style>\n";
    page += styleRules;
    page += L"</style>\n</head>\n<body>\n";
    if (Trimmed(text).IsEmpty())
    {
        page += L"<div class=\"empty-state\">\n";
        page += CString(L"  <svg width=\"32\" height=\"32\" viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"currentColor\" "
                        L"stroke-width=\"1.6\" stroke-linecap=\"round\" stroke-linejoin=\"round\">") +
                documentPath +
                L"<polyline points=\"14 2 14 8 20 8\"/><line x1=\"16\" y1=\"13\" x2=\"8\" y2=\"13\"/>"
                L"<line x1=\"16\" y1=\"17\" x2=\"8\" y2=\"17\"/></svg>\n";
        page += L"  <div>Keine Vorschau verf&uuml;gbar</div>\n</div>\n</body>\n</html>";
        return page;
    }

    CStringArray lines;
    SplitLines(text, lines);
    CString location, path;
    int nBody = 0;
    if (lines.GetSize() >= 2 && lines[1].Left(fileNameLabel.GetLength()) == fileNameLabel)
    {
        location = Trimmed(lines[0]);
        path = Trimmed(lines[1].Mid(fileNameLabel.GetLength()));
        nBody = 2;
    }
    else if (lines[0].Left(fileNameLabel.GetLength()) == fileNameLabel)
    {
        path = Trimmed(lines[0].Mid(fileNameLabel.GetLength()));
        nBody = 1;
    }
    const bool hasHeader = !path.IsEmpty() || !location.IsEmpty();

    page += L"<div class=\"container\">\n";
    if (hasHeader)
        AppendHeaderCard(page, location, path);

    CString rawText;
    const CString body = BuildTextBlocks(lines, nBody, rawText);
    page += L"  <div class=\"card\">\n    <div class=\"section-header\">\n";
    page += hasHeader ? L"      <div class=\"section-label\">Erkannter Text</div>\n"
                      : L"      <div class=\"section-label\">Textvorschau</div>\n";
    if (!body.IsEmpty())
        page += L"      " + CopyButton(L"copy-src-body", L"Text in Zwischenablage kopieren");
    page += L"    </div>\n";
    if (!body.IsEmpty())
    {
        page += L"    <textarea id=\"copy-src-body\" class=\"copy-src\" readonly tabindex=\"-1\">" + HtmlEscape(rawText) +
                L"</textarea>\n";
        page += body;
    }
    else
        page += L"    <p class=\"muted-note\">Kein erkannter Text vorhanden.</p>\n";
    page += L"  </div>\n</div>\n";
    page += copyScript;
    page += L"</body>\n</html>";
    return page;
}
