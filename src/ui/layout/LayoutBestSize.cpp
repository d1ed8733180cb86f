#include "ui/layout/LayoutBestSize.h"

#include "ui/layout/LiveWindow.h"

#include <wx/window.h>

#include <utility>

namespace
{
LayoutBestSizeSource& Source()
{
    static LayoutBestSizeSource source;
    return source;
}
} // namespace

SIZE GetLayoutBestSize(wxWindow* pControl)
{
    if (!IsLiveWindow(pControl))
        return SIZE{0, 0};
    if (Source())
        return Source()(pControl);
    // The toolkit caches the answer until the control's text or font changes.
    const wxSize best = pControl->GetBestSize();
    return SIZE{best.x, best.y};
}

void SetLayoutBestSizeSource(LayoutBestSizeSource source)
{
    Source() = std::move(source);
}
