#include "documents/RecognizedText.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/SideFiles.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/paths/PathQueries.h"

namespace
{
void AppendRecognizedTextOf(CDokumentendatei& document, CString& result)
{
    CString path = SideFilePath(document, SideFile::RecognizedText);
    if (!FileExists(path))
    {
        const CString second = *SecondSideFilePath(document, SideFile::RecognizedText);
        if (!FileExists(second))
            return;
        path = second;
    }
    CString text;
    if (!ReadTextFile(path, text))
        return;
    if (!result.IsEmpty() && !text.IsEmpty())
        result += L"\r\n";
    result += text;
}
} // namespace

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
