/*
 * Turns plain text into a complete HTML page, builds a title from a moment, and writes a page to
 * disk as single bytes. The page declares iso-8859-1, so it has to be stored through
 * WriteLatin1Page for its bytes to match that declaration.
 */
#include "folders/ClipboardDocument.h"

#include "foundation/text/html/HtmlTexts.h"
#include "foundation/text/splitting/LineEnds.h"

#include <filesystem>
#include <fstream>
#include <string>

CString TextToHtmlPage(const CString& text)
{
    CString lines = text;
    ToCrLf(lines);
    return CString(L"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n") +
           L"<html><head><meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">\r\n"
           L"</head>\r\n" +
           L"<body bgcolor=\"#ffffff\">\r\n" + L"<p><font face=\"Courier New,Courier,Monaco\">\r\n" +
           StrToHtml(lines) + L"\r\n" + L"</font></p>\r\n</body>\r\n</html>";
}

CString TimestampTitle(const COleDateTime& moment)
{
    // Reading the parts only when valid keeps the title defined: an invalid date gives
    // "-001-1-1-1-1-1", since the year is padded to four characters.
    const bool valid = moment.GetStatus() == COleDateTime::valid;
    CString title;
    title.Format(L"%04d%02d%02d%02d%02d%02d", valid ? moment.GetYear() : -1, valid ? moment.GetMonth() : -1,
                 valid ? moment.GetDay() : -1, valid ? moment.GetHour() : -1, valid ? moment.GetMinute() : -1,
                 valid ? moment.GetSecond() : -1);
    return title;
}

BOOL WriteLatin1Page(const CString& path, const CString& page)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(page.GetLength()));
    for (int i = 0; i < page.GetLength(); ++i)
    {
        const auto code = static_cast<unsigned long>(page[i]);
        // "ä" (U+00E4) stays the single byte E4, while the euro sign (U+20AC) becomes "&#8364;".
        if (code <= 0xFF)
            bytes += static_cast<char>(code);
        else
            bytes += "&#" + std::to_string(code) + ";";
    }
    std::ofstream file(std::filesystem::path(ToUTF8(path)), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may fail only when they are flushed; a failed
    // open also ends in FALSE here.
    file.close();
    return file ? TRUE : FALSE;
}
