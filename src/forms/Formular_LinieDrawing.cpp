// The line element on a device context.

#include "forms/FormCoordinates.h"
#include "forms/Formular_Linie.h"
#include "forms/RecordProcessingRequests.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "platform/DC.h"
#include "platform/Exceptions.h"

void CFormular_Linie::Draw(CDrawFormularelement& request)
{
    CDC* pDC = request.GetDeviceContext();
    if (pDC == nullptr)
        return;
    // A solid pen is always made; its width is used as stored, 0 the thinnest the device draws.
    CPen pen;
    pen.CreatePen(PS_SOLID, GetStrichstaerke(), RGB(0, 0, 0));
    CPen* pPreviousPen = nullptr;
    const CScopeGuard penSelection([&] { pPreviousPen = pDC->SelectObject(&pen); },
                                   [&]
                                   {
                                       if (pPreviousPen != nullptr)
                                           pDC->SelectObject(pPreviousPen);
                                   });
    try
    {
        const CSize start = FormToDevice(*pDC, GetX(), GetY());
        const CSize end = FormToDevice(*pDC, GetX2(), GetY2());
        pDC->MoveTo(start.cx, start.cy);
        if (GetRechteck() == 0)
        {
            pDC->LineTo(end.cx, end.cy);
            return;
        }
        pDC->LineTo(end.cx, start.cy);
        pDC->LineTo(end.cx, end.cy);
        pDC->LineTo(start.cx, end.cy);
        pDC->LineTo(start.cx, start.cy);
    }
    catch (CException* e)
    {
        // One element that cannot be drawn leaves the rest of the layout to be drawn.
        e->Delete();
    }
}
