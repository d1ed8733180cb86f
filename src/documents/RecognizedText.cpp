#include "documents/RecognizedText.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/SideFiles.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"

namespace
{
void AppendRecognizedTextOf(CDokumentendatei& document, CString& result)
{
    const CString text = ReadRecognizedText(document);
    if (!result.IsEmpty() && !text.IsEmpty())
        result += L"\r\n";
    result += text;
}

// The side file's place ends in ".txt" already; the same place with ".TXT" is next.
CString ExistingTextFileAt(const CString& place)
{
    if (FileExists(place))
        return place;
    const CString upper = PathWithExtension(place, L"TXT");
    return FileExists(upper) ? upper : CString();
}
} // namespace

CString RecognizedTextFile(CDokumentendatei& document)
{
    if (CString path = ExistingTextFileAt(SideFilePath(document, SideFile::RecognizedText)); !path.IsEmpty())
        return path;
    // The sanitised place is built only for a text that is not beside the file itself.
    return ExistingTextFileAt(*SecondSideFilePath(document, SideFile::RecognizedText));
}

bool IsRecognizableImage(const CFilename& path)
{
    return path.HasExtension(L"tif") || path.HasExtension(L"jpg") || path.HasExtension(L"png");
}

CString ReadRecognizedText(CDokumentendatei& document)
{
    const CString path = RecognizedTextFile(document);
    CString text;
    if (path.IsEmpty() || !ReadTextFile(path, text))
        return CString();
    return text;
}

CString GetRecognizedText(CTreeEntry* pRecord)
{
    CString result;
    if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pRecord))
        AppendRecognizedTextOf(*pDocument, result);
    ForEachDokumentendatei(pRecord,
                           [&result](CDokumentendatei* pBelow)
                           {
                               AppendRecognizedTextOf(*pBelow, result);
                               return true;
                           });
    return result;
}
