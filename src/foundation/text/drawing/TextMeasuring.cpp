/*
 * Passes text measuring on to one installed measurer, held in a global pointer that a mutex
 * guards.
 */
#include "foundation/text/drawing/TextMeasuring.h"

#include <mutex>

namespace
{
constexpr int kMaxFaceNameLength = 31;

std::mutex g_mutex;
std::shared_ptr<const ITextMeasurer> g_measurer;
} // namespace

void SetTextMeasurer(std::shared_ptr<const ITextMeasurer> measurer)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_measurer = std::move(measurer);
}

CSize GetTextWidth(CString text, CString faceName, int pointSize)
{
    // The copy keeps the measurer alive if another thread replaces it, and lets the measuring run
    // without the lock.
    std::shared_ptr<const ITextMeasurer> measurer;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        measurer = g_measurer;
    }
    if (!measurer)
        return CSize{80, 12};
    return measurer->MeasureText(text, faceName.Left(kMaxFaceNameLength), pointSize);
}
