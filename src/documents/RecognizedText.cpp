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
} // namespace

CString RecognizedTextFile(CDokumentendatei& document)
{
    const CString places[] = {SideFilePath(document, SideFile::RecognizedText),
                              *SecondSideFilePath(document, SideFile::RecognizedText)};
    for (const CString& place : places)
        for (const wchar_t* extension : {L"txt", L"TXT"})
            if (const CString path = PathWithExtension(place, extension); FileExists(path))
                return path;
    return CString();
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
