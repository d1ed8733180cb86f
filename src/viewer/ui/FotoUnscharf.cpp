#include "viewer/ui/FotoUnscharf.h"

#include "ui/image/CImage.h"
#include "ui/image/ImageHelpers.h"
#include "ui/image/PhotoImage.h"
#include "viewer/ui/BitmapDisplay.h"

CBitmapDisplay* g_pPhotoDisplay = nullptr;

void CFotoUnscharf::Run()
{
    if (g_pPhotoImage && !g_pPhotoImage->IsNull() && g_pPhotoDisplay)
    {
        BlurPhotoImage(1.0f);
        // The scaled cache is refilled from the blurred copy at the next drawing.
        g_pPhotoDisplay->FreeBackBuffer();
        g_pPhotoDisplay->SetDirty();
        g_pPhotoDisplay->Refresh(true);
        g_pPhotoDisplay->SetSmoothed(1);
    }
    m_bDone = TRUE;
}
