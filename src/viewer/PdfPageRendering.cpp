/*
 * Passes a page request on to the PDF module's function table, which a static module object
 * provides across calls.
 */
#include "viewer/PdfPageRendering.h"

#include "platform/modules/ProgramModule.h"

bool RenderPdfPage(const std::vector<char>& bytes, int pageIndex, double resolution, RenderedPdfPage& page,
                   CString& failure)
{
    static CProgramModule module(PdfModuleFile, PdfModuleTable);
    // Emptied first, so that false with an empty failure means that the PDF itself could not be
    // rendered, not that the module is missing.
    failure.Empty();
    const PdfModuleFunctions* pFunctions = module.Get<PdfModuleFunctions>();
    if (pFunctions == nullptr)
    {
        failure = L"Die PDF-Seite kann nicht angezeigt werden. " + FromUTF8(module.Failure());
        return false;
    }
    return pFunctions->renderPage(bytes.data(), bytes.size(), pageIndex, resolution, page);
}
