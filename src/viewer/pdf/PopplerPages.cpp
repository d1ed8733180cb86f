// The PDF module: pages rendered by poppler, the only library it links.

#include "viewer/PdfPageRendering.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <memory>

namespace
{
// The renderer's 32-bit pixels (blue, green, red, alpha in memory) as opaque red, green, blue.
void TakePixels(const poppler::image& rendered, RenderedPdfPage& page)
{
    page.width = rendered.width();
    page.height = rendered.height();
    page.rgb.resize(static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 3);
    unsigned char* pTarget = page.rgb.data();
    for (int y = 0; y < page.height; ++y)
    {
        const auto* pRow = reinterpret_cast<const unsigned char*>(rendered.const_data() + y * rendered.bytes_per_row());
        for (int x = 0; x < page.width; ++x, pTarget += 3)
        {
            pTarget[0] = pRow[x * 4 + 2];
            pTarget[1] = pRow[x * 4 + 1];
            pTarget[2] = pRow[x * 4 + 0];
        }
    }
}

bool RenderPage(const char* bytes, size_t size, int pageIndex, double resolution, RenderedPdfPage& page)
{
    // Poppler takes the bytes as they are; it writes nothing into them.
    std::unique_ptr<poppler::document> pDocument(
        poppler::document::load_from_raw_data(bytes, static_cast<int>(size)));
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
    const poppler::image rendered = renderer.render_page(pPage.get(), resolution, resolution);
    if (!rendered.is_valid() || rendered.width() <= 0 || rendered.height() <= 0)
        return false;
    TakePixels(rendered, page);
    page.pageCount = nPages;
    return true;
}
} // namespace

extern "C" __attribute__((visibility("default"))) const PdfModuleFunctions OrvaPdfModule = {&RenderPage};
