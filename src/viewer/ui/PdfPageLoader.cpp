/*
 * Turns one page of a PDF file into the display's bitmap: the file's bytes are rendered to RGB
 * pixels, which pass through a wxImage into the CImage. The old bitmap is dropped first, so no
 * earlier page stays visible after a failure. The optional outputs are written only once every
 * step has succeeded; on failure the caller's variables keep their values.
 */
#include "viewer/ui/PdfPageLoader.h"

#include "platform/MessageBox.h"
#include "viewer/PdfPageRendering.h"

#include <wx/image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
std::vector<char> ReadWholeFile(const CString& path)
{
    std::ifstream in(ToUTF8(path), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

wxImage ToWxImage(const RenderedPdfPage& page)
{
    wxImage picture(page.width, page.height, false);
    // wxImage stores its rows as RGB triples without padding, so one copy does when rgb is packed
    // alike: 2 x 2 pixels take 12 bytes.
    std::memcpy(picture.GetData(), page.rgb.data(), page.rgb.size());
    return picture;
}
} // namespace

bool LoadPdfPage(CImage& image, const CString& path, int pageIndex, int* pageCount, double* horizontalResolution,
                 double* verticalResolution)
{
    if (!image.IsNull())
        image.Destroy();
    const std::vector<char> bytes = ReadWholeFile(path);
    // An unreadable file and an empty one both end here, without a message.
    if (bytes.empty())
        return false;
    RenderedPdfPage page;
    CString failure;
    if (!RenderPdfPage(bytes, pageIndex, PdfPageResolution, page, failure))
    {
        if (!failure.IsEmpty())
            AfxMessageBox(failure, MB_ICONERROR);
        return false;
    }
    if (!image.CreateFromWxImage(ToWxImage(page), 24))
        return false;
    if (pageCount != nullptr)
        *pageCount = page.pageCount;
    if (horizontalResolution != nullptr)
        *horizontalResolution = PdfPageResolution;
    if (verticalResolution != nullptr)
        *verticalResolution = PdfPageResolution;
    return true;
}
