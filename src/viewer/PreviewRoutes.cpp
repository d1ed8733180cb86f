/*
 * Chooses a converter from a table by extension and switches, without touching the file. The
 * extension becomes a lower-case key in brackets, which is looked for in the list of one row after
 * the other. The order of the rows is therefore their priority, and the position of a row is its
 * route number, so inserting or moving one renumbers those after it.
 */
#include "viewer/PreviewRoutes.h"

#include "foundation/system/paths/PathParts.h"
#include "viewer/FotoWinOptions.h"

namespace
{
constexpr const wchar_t* officeKeys = L"[ods][odt][doc][docx][xls][xlsx]";

struct Route
{
    const wchar_t* keys;
    // A pointer to member names the switch, so that the constant table can be applied to whichever
    // switches are passed in.
    bool PreviewSwitches::*on;
    PreviewConverter converter;
};

// Tried in this order; the first whose list holds the key and whose switch is on runs.
constexpr Route routes[] = {
    {L"[doc][docx]", &PreviewSwitches::Word, PreviewConverter::Word},
    {L"[xls][xlsx]", &PreviewSwitches::Excel, PreviewConverter::Excel},
    {officeKeys, &PreviewSwitches::LibreOffice, PreviewConverter::LibreOffice},
    {L"[odt]", &PreviewSwitches::Word, PreviewConverter::Word},
    {L"[ods]", &PreviewSwitches::Excel, PreviewConverter::Excel},
    {officeKeys, &PreviewSwitches::Batch, PreviewConverter::LibreOffice},
    {L"[msg]", &PreviewSwitches::Outlook, PreviewConverter::Mail},
};
} // namespace

CString PreviewExtensionKey(const CString& path)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    // Mid(1) drops the point. A file without an extension gets an empty key, whose search text
    // "[]" is in none of the lists.
    CString key = extension.GetLength() > 0 ? extension.Mid(1) : extension;
    key.MakeLower();
    return key;
}

CString PreviewSearchKey(const CString& extensionKey)
{
    return L"[" + extensionKey + L"]";
}

PreviewChoice ChoosePreviewRoute(const CString& extensionKey, const PreviewSwitches& switches)
{
    PreviewChoice choice;
    if (extensionKey == L"pdf" || extensionKey == L"html")
    {
        choice.ShowsItself = true;
        return choice;
    }
    const CString searchKey = PreviewSearchKey(extensionKey);
    int nRoute = 0;
    for (const Route& route : routes)
    {
        ++nRoute;
        // The brackets keep "doc" from being found inside "docx". With Word off and LibreOffice
        // on, "docx" fails at row 1 for its switch and is taken by row 3, so the route is 3.
        if (CString(route.keys).Find(searchKey.GetString()) >= 0 && switches.*route.on)
        {
            choice.Route = nRoute;
            choice.Converter = route.converter;
            return choice;
        }
    }
    return choice;
}

PreviewSwitches ReadPreviewSwitches(CFotoWinOptions& options)
{
    PreviewSwitches switches;
    switches.Word = options.IsWordConversionOn() != 0;
    switches.Excel = options.IsExcelConversionOn() != 0;
    switches.LibreOffice = options.IsLibreOfficeConversionOn() != 0;
    switches.Batch = options.IsBatchConversionOn() != 0;
    switches.Outlook = options.IsOutlookConversionOn() != 0;
    return switches;
}
