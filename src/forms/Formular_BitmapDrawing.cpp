// The bitmap element on a device context.

#include "forms/FormCoordinates.h"
#include "forms/Formular_Bitmap.h"
#include "forms/RecordProcessingRequests.h"
#include "platform/DC.h"

void CFormular_Bitmap::Draw(CDrawFormularelement& request)
{
    CDC* pDC = request.GetDeviceContext();
    if (pDC == nullptr)
        return;
    const CSize position = FormToDevice(*pDC, GetX(), GetY());
    const std::optional<CBitmapFile> bitmap = pDC->LoadBitmapFile(GetDateiname());
    // The proportional width divides by the pixel height.
    if (!bitmap || bitmap->height <= 0)
        return;
    // The width is converted in either case, but without the flag only the height counts.
    const CSize size = FormToDevice(*pDC, GetBreite(), GetHoehe());
    // The cast keeps the division out of integers: a picture of 200 by 100 pixels and a height of
    // 50 give 200 * 0.5 = 100, where 50 / 100 would be 0.
    const int width = GetNichtIsometrisch() != 0
                          ? size.cx
                          : static_cast<int>(bitmap->width * (static_cast<double>(size.cy) / bitmap->height));
    pDC->StretchBlt(position.cx, position.cy, width, size.cy, *bitmap, 0, 0, bitmap->width, bitmap->height,
                    SRCCOPY);
}
