#include "viewer/PreparePreviewFile.h"

namespace
{
PreviewPreparer& Preparer()
{
    static PreviewPreparer preparer;
    return preparer;
}
} // namespace

bool PreparePreviewFile(CFilename& file, CFotoWinOptions* pOptions)
{
    return Preparer() ? Preparer()(file, pOptions) : false;
}

void SetPreviewPreparer(PreviewPreparer preparer)
{
    Preparer() = std::move(preparer);
}
