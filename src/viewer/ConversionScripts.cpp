/*
 * Builds PowerShell scripts as text in which Office applications convert a document and write the
 * result beside the source. The converters return the script without running it; they fill
 * templates through one substitution helper and give the source path the wanted extension, then
 * quote it. The steps follow the object model: create the application, open, save or export,
 * close.
 */
#include "viewer/ConversionScripts.h"

namespace
{
// One pass, so that a "%" in a substituted path stays as it is.
CString Substituted(const CString& line, const CString& first, const CString& second = CString())
{
    CString result;
    for (int i = 0; i < line.GetLength(); ++i)
    {
        // A "%" before anything but 1 or 2 is copied as it is. "$%1.Quit()" with Word becomes
        // "$Word.Quit()".
        if (line[i] == L'%' && i + 1 < line.GetLength() && (line[i + 1] == L'1' || line[i + 1] == L'2'))
        {
            result += line[i + 1] == L'1' ? first : second;
            ++i;
        }
        else
            result += line[i];
    }
    return result;
}

// A single-quoted script string takes a quote as two.
CString Quoted(CString path)
{
    // Without this a quote in the path would end the script string early: it's.doc becomes
    // it''s.doc.
    path.Replace(L"'", L"''");
    return path;
}

CString WithExtension(const CString& path, const CString& extensionKey)
{
    const int nSlash = path.ReverseFind(L'/');
    const int nDot = path.ReverseFind(L'.');
    // A dot counts only after the last slash: "dir.old/file" keeps its whole name and becomes
    // "dir.old/file.doc". With neither found, both are -1 and the path stays whole.
    const CString stem = nDot > nSlash ? path.Left(nDot) : path;
    return stem + L"." + extensionKey;
}
} // namespace

// The application name serves as script variable and as COM class prefix, and the application must
// offer Documents. Both keys come without the dot.
CString ConvertWithOfficeApp(const CString& source, const CString& application, const CString& extensionKey,
                             const CString& targetKey)
{
    CString script;
    script += Substituted(L"$%1 = New-Object -ComObject %1.Application\r\n", application);
    script += Substituted(L"$FName = '%1'\r\n", Quoted(WithExtension(source, extensionKey)));
    script += Substituted(L"$Doc = $%1.Documents.Open($FName)\r\n", application);
    script += Substituted(L"$Name=($FName).replace('.%1', '.%2')\r\n", extensionKey, targetKey);
    script += L"$Doc.SaveAs($Name, 17)\r\n";
    script += L"$Doc.Close()\r\n";
    script += Substituted(L"$%1.Quit()\r\n", application);
    return script;
}

CString ConvertWithExcel(const CString& source, const CString& extensionKey, const CString& targetKey)
{
    CString script;
    script += L"$E = New-Object -ComObject Excel.Application\r\n";
    script += Substituted(L"$FName = '%1'\r\n", Quoted(WithExtension(source, extensionKey)));
    script += L"$D = $E.Workbooks.Open($FName)\r\n";
    script += Substituted(L"$Name=($FName).replace('.%1', '.%2')\r\n", extensionKey, targetKey);
    script += L"$E.ActiveSheet.ExportAsFixedFormat($xlFixedFormat::xlTypePDF,$Name)\r\n";
    script += L"$D.Close()\r\n";
    script += L"$E.Quit()\r\n";
    return script;
}

// Goes in two stages: Outlook saves the message as a .doc file, Word turns that into the PDF, and
// the .doc file is deleted after Word has closed it.
CString ConvertMailWithOutlook(const CString& source)
{
    CString script;
    script += L"$Outlook = New-Object -ComObject Outlook.Application\n";
    script += L"$word = New-Object -ComObject Word.Application\n";
    script += Substituted(L"$FName = '%1'\n", Quoted(WithExtension(source, L"msg")));
    script += L"$DocName=($FName).replace('.msg', '.doc')\n";
    script += L"$PdfName=($FName).replace('.msg', '.pdf')\n";
    script += L"$msg=$Outlook.CreateItemFromTemplate($FName)\n";
    script += L"$msg.SaveAs($DocName, 4)\n";
    script += L"$doc = $word.Documents.Open($DocName)\n";
    script += L"$doc.SaveAs([ref] $PdfName, [ref] 17)\n";
    script += L"\n";
    script += L"$doc.Close()\n";
    script += L"del $DocName\n";
    return script;
}
