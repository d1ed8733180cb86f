/*
 * Checks the image names, loads the pages through a PdfPagePool and lets WritePdfFile fetch them
 * by index. The public functions differ only in the list and the worker count they pass to
 * WritePages, which turns refusal, failure and file errors into 0.
 */
#include "documents/pdf/ImagesToPdf.h"

#include "documents/pdf/PdfFileWriter.h"
#include "documents/pdf/PdfPagePool.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ErrorWindow.h"
#include "platform/Exceptions.h"

namespace
{
constexpr UINT LongestErrorText = 1024;

bool IsAcceptedSource(const CString& source)
{
    return HasExtension(source, L"tif") || HasExtension(source, L"png") || HasExtension(source, L"jpg");
}

int WritePages(const std::vector<CString>& sources, const CString& target, unsigned workers)
{
    if (sources.empty())
        return 0;
    // The whole list is checked before the pool or the target is touched, so one refused name
    // means no page is loaded.
    for (const CString& source : sources)
        if (!IsAcceptedSource(source))
            return 0;
    PdfPagePool pool(sources, workers);
    try
    {
        return WritePdfFile(target, sources.size(), [&pool](size_t index) { return pool.Next(index); }) ? 1 : 0;
    }
    catch (CException* e)
    {
        // The buffer starts zeroed, so it is a valid empty string if no text is delivered. The
        // text is taken before Delete, which frees the exception caught by pointer.
        wchar_t message[LongestErrorText] = {};
        e->GetErrorMessage(message, LongestErrorText);
        e->Delete();
        ShowErrorWindow(message, LoadResString(PdfErstellenFehlerId));
        return 0;
    }
}
} // namespace

int WriteImagesToPdf(const CString& source, const CString& target)
{
    return WritePages(std::vector<CString>{source}, target, 1);
}

BOOL WriteImageListToPdf(const std::vector<CString>& sources, const CString& target)
{
    return WriteImageListToPdfOnWorkers(sources, target, 0);
}

BOOL WriteImageListToPdfOnWorkers(const std::vector<CString>& sources, const CString& target, unsigned workers)
{
    return WritePages(sources, target, workers) == 1 ? TRUE : FALSE;
}
