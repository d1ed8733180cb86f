#include "viewer/ViewerInfoPage.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/File.h"

namespace
{
constexpr UINT LastChangeLabelId = 19723;

constexpr const char* PageHead = "<!DOCTYPE html>\n"
                                 "<html><head><meta charset=\"utf-8\">\n"
                                 "<style>\n"
                                 "  * { box-sizing: border-box; }\n"
                                 "  html, body { margin: 0; padding: 0; width: 100%; height: 100%; background: #f3f3f3; "
                                 "font-family: 'Segoe UI', system-ui, -apple-system, sans-serif; color: #1b1b1b; }\n"
                                 "  body { display: flex; align-items: flex-start; justify-content: center; padding: "
                                 "28px 20px; }\n"
                                 "  .card { width: 100%; max-width: 680px; background: #ffffff; border: 1px solid "
                                 "#e0e0e0; border-radius: 8px; padding: 24px 28px; box-shadow: 0 2px 8px "
                                 "rgba(0,0,0,0.04); }\n"
                                 "  .header { display: flex; align-items: center; gap: 12px; margin-bottom: 16px; }\n"
                                 "  .badge { width: 32px; height: 32px; border-radius: 50%; background: #fff4ce; "
                                 "color: #9d5d00; display: flex; align-items: center; justify-content: center; "
                                 "font-weight: 600; font-size: 16px; flex-shrink: 0; }\n"
                                 "  h1 { margin: 0; font-size: 18px; font-weight: 600; color: #1b1b1b; }\n"
                                 "  .path { background: #f6f8fa; border: 1px solid #e5e7eb; border-radius: 6px; "
                                 "padding: 10px 12px; font-family: 'Cascadia Mono', Consolas, monospace; font-size: "
                                 "12.5px; color: #24292f; word-break: break-all; margin: 0 0 14px 0; }\n"
                                 "  .meta { font-size: 13px; color: #4b5563; margin: 0 0 12px 0; }\n"
                                 "  .msg { font-size: 13.5px; color: #616161; margin: 0; line-height: 1.5; }\n"
                                 "</style></head><body><div class=\"card\">\n";

std::string Escaped(const CString& text)
{
    return ToUTF8(EscapeHtmlSpecials(text));
}
} // namespace

std::string BuildViewerInfoPage(const CString& path, const CString& heading, const CString& message,
                                bool bFileExists, const CString& dateText)
{
    std::string page = PageHead;
    page += "  <div class=\"header\"><div class=\"badge\">!</div><h1>" + Escaped(heading) + "</h1></div>\n";
    page += "  <div class=\"path\">" + Escaped(path) + "</div>\n";
    if (bFileExists)
        page += "  <div class=\"meta\"><strong>" + Escaped(LoadResString(LastChangeLabelId)) + ": " +
                Escaped(dateText) + "</strong></div>\n";
    page += "  <p class=\"msg\">" + Escaped(message) + "</p>\n";
    page += "</div></body></html>\n";
    return page;
}

CFilename WriteViewerInfoPage(const CFilename& file, const CString& heading, const CString& message)
{
    CFilename page;
    page.MakeTemp(L".htm");
    const bool bExists = FileExists(file) != FALSE;
    const COleDateTime changed = bExists ? GetFileModificationTime(file) : COleDateTime();
    // An invalid time gives an empty date, not the placeholder other dates show.
    const CString date = bExists && changed.GetStatus() == COleDateTime::valid ? FormatDate(changed) : CString();
    const std::string text = BuildViewerInfoPage(file, heading, message, bExists, date);
    CFile out;
    if (out.Open(page.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
    {
        out.Write(text.data(), static_cast<UINT>(text.size()));
        out.Close();
    }
    return page;
}
