#include "viewer/ui/PdfPageLoader.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <wx/image.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
std::vector<char> ReadWholeFile(const CString& path)
{
    std::ifstream in(ToUTF8(path), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The renderer's 32-bit pixels (blue, green, red, alpha in memory) as an opaque picture.
wxImage ToWxImage(const poppler::image& rendered)
{
    const int width = rendered.width();
    const int height = rendered.height();
    wxImage picture(width, height, false);
    unsigned char* pTarget = picture.GetData();
    for (int y = 0; y < height; ++y)
    {
        const auto* pRow = reinterpret_cast<const unsigned char*>(rendered.const_data() + y * rendered.bytes_per_row());
        for (int x = 0; x < width; ++x, pTarget += 3)
        {
            pTarget[0] = pRow[x * 4 + 2];
            pTarget[1] = pRow[x * 4 + 1];
            pTarget[2] = pRow[x * 4 + 0];
        }
    }
    return picture;
}
} // namespace

bool LoadPdfPage(CImage& image, const CString& path, int pageIndex, int* pageCount, double* horizontalResolution,
                 double* verticalResolution)
{
    if (!image.IsNull())
        image.Destroy();
    std::vector<char> bytes = ReadWholeFile(path);
    if (bytes.empty())
        return false;
    std::unique_ptr<poppler::document> pDocument(poppler::document::load_from_raw_data(bytes.data(),
                                                                                        static_cast<int>(bytes.size())));
    if (!pDocument || pDocument->is_locked() || pDocument->pages() <= 0)
        return false;
    const int nPages = pDocument->pages();
    if (pageIndex < 0 || pageIndex >= nPages)
        pageIndex = 0;
    std::unique_ptr<poppler::page> pPage(pDocument->create_page(pageIndex));
    if (!pPage)
        return false;
    poppler::page_renderer renderer;
    renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
    renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    renderer.set_image_format(poppler::image::format_argb32);
    const poppler::image rendered = renderer.render_page(pPage.get(), PdfPageResolution, PdfPageResolution);
    if (!rendered.is_valid() || rendered.width() <= 0 || rendered.height() <= 0)
        return false;
    if (!image.CreateFromWxImage(ToWxImage(rendered), 24))
        return false;
    if (pageCount != nullptr)
        *pageCount = nPages;
    if (horizontalResolution != nullptr)
        *horizontalResolution = PdfPageResolution;
    if (verticalResolution != nullptr)
        *verticalResolution = PdfPageResolution;
    return true;
}
