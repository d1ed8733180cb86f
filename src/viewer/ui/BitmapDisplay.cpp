/*
 * Passes wx events to the display state and carries out what the state asks of its window:
 * redraws, mouse capture, hold timer, cursor, smoothing and document steps. Loading fills
 * m_loadedImage and derives m_displayCopy from it; drawing picks one of them by zoom, renders it
 * into a memory bitmap and stretches that to the rectangle the state gives. Code that changes or
 * drops a picture must also let go of this cache, or the next drawing shows old pixels. The
 * smoothing job finds its target through the globals g_pPhotoImage and g_pPhotoDisplay.
 */
#include "viewer/ui/BitmapDisplay.h"

#include "foundation/system/jobs/JobList.h"
#include "platform/ui/RegisteredEvents.h"
#include "shell/RegisteredMessages.h"
#include "ui/image/ImageHelpers.h"
#include "ui/image/PhotoImage.h"
#include "foundation/system/paths/PathParts.h"
#include "viewer/ImageReduction.h"
#include "viewer/ui/PdfPageLoader.h"
#include "viewer/ui/FotoUnscharf.h"
#include "viewer/ui/MarkingOverlay.h"
#include "viewer/ui/ViewerStepDocumentEvent.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>

CBitmapDisplay::CBitmapDisplay(wxWindow* pParent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style)
{
    // The control takes every key, arrows included.
    if (!Create(pParent, id, position, size, style | wxWANTS_CHARS))
        return;
    m_state.SetMouseState(msIdle);
    SetStyleFlags(GetStyleFlags() | styleOwnBackground);
    SetBackgroundColorRef(backgroundColour);
    Bind(wxEVT_LEFT_DOWN, &CBitmapDisplay::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CBitmapDisplay::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &CBitmapDisplay::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CBitmapDisplay::OnRightUp, this);
    Bind(wxEVT_MOTION, &CBitmapDisplay::OnMouseMove, this);
    Bind(wxEVT_MOUSEWHEEL, &CBitmapDisplay::OnWheel, this);
    Bind(wxEVT_KEY_DOWN, &CBitmapDisplay::OnKeyDown, this);
    Bind(wxEVT_TIMER, &CBitmapDisplay::OnTimer, this, holdTimerId);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CBitmapDisplay::OnCaptureLost, this);
}

CBitmapDisplay::~CBitmapDisplay()
{
    // Stopped first, so that no tick reaches the state while the members are being destroyed.
    m_timer.Stop();
    // The smoothing job must not reach a control or a picture that is gone.
    if (g_pPhotoDisplay == this)
        g_pPhotoDisplay = nullptr;
    // Compared before clearing, because another display may have queued its own picture since, and
    // that pointer must stay.
    if (g_pPhotoImage == &m_displayCopy)
        g_pPhotoImage = nullptr;
    DropScaledCache();
}

bool CBitmapDisplay::Destroy()
{
    m_state.StopTimer();
    FreeBackBuffer();
    return CadvWnd::Destroy();
}

void CBitmapDisplay::LoadImageFile(CString path)
{
    SetFileName(path);
    if (!m_displayCopy.IsNull())
        m_displayCopy.Destroy();
    // A cache kept across loads would show the previous page, as paging did when both
    // pages were shown at zoom 1 or more.
    FreeBackBuffer();
    // The locals start from the present values and reach the state only when the loader succeeds.
    int nPageCount = m_state.GetPageCount();
    double dHorizontal = m_state.GetHorizontalResolution();
    double dVertical = m_state.GetVerticalResolution();
    // PDF pages come from their own renderer with the same outputs.
    const bool bPdf = GetExtension(path).CompareNoCase(L".pdf") == 0;
    // The page is taken from the state, so a caller sets the page index before loading.
    const bool bLoaded = bPdf ? LoadPdfPage(m_loadedImage, path, m_state.GetPageIndex(), &nPageCount, &dHorizontal,
                                            &dVertical)
                              : LoadImageFrame(m_loadedImage, path.GetString(), m_state.GetPageIndex(), &nPageCount,
                                               &dHorizontal, &dVertical);
    if (bLoaded)
    {
        m_state.SetPageCount(nPageCount);
        m_state.SetResolution(dHorizontal, dVertical);
        // The flag belonged to the previous page; the new pixels have not been blurred yet.
        m_state.SetSmoothed(0);
        ReducedSize reduced;
        // Reduced before the copy is made, so that the copy is taken from the smaller picture and
        // either one can fill a cache of the same size.
        if (ReduceLargeImage(m_loadedImage.GetWidth(), m_loadedImage.GetHeight(), reduced))
            ScaleImage(m_loadedImage, reduced.width, reduced.height);
        CopyImageAsRgb(m_displayCopy, m_loadedImage);
    }
    // Tests the copy, not bLoaded: the old copy was destroyed above, so this catches a failed load
    // as well as a copy that could not be made.
    if (m_displayCopy.IsNull())
    {
        m_state.LoadFailed();
        return;
    }
    m_state.FitLoadedImage(m_displayCopy.GetWidth(), m_displayCopy.GetHeight());
}

void CBitmapDisplay::RotateFlipImages(int nRotateFlipType)
{
    FreeBackBuffer();
    RotateFlipImage(m_loadedImage, nRotateFlipType);
    RotateFlipImage(m_displayCopy, nRotateFlipType);
    // The cache holds the old orientation.
    m_cacheBitmap = wxNullBitmap;
    // An 800 by 600 page turned by code 1 becomes 600 by 800. Without the swap the cache would
    // keep the old proportions and distort the picture.
    if (nRotateFlipType == 1 || nRotateFlipType == 3)
        m_state.SwapImageSize();
    InvalidateAll();
}

void CBitmapDisplay::ReleaseDisplayCopy()
{
    // The global goes before the pixels it points to. Afterwards HoldsImage is false, so drawings
    // leave out the image until a load succeeds.
    if (g_pPhotoImage == &m_displayCopy)
        g_pPhotoImage = nullptr;
    m_displayCopy.Destroy();
    DropScaledCache();
}

void CBitmapDisplay::ShowNothing()
{
    ReleaseDisplayCopy();
    m_loadedImage.Destroy();
    m_state.ForgetImage();
}

void CBitmapDisplay::InvalidateAll()
{
    SetDirty();
    Refresh(true);
    for (wxWindow* pChild : GetChildren())
        pChild->Refresh(true);
}

void CBitmapDisplay::FreeBackBuffer()
{
    if (!m_pCacheDC)
        return;
    // The bitmap is taken out of the context before the context goes, since wx allows a bitmap in
    // only one memory context at a time.
    m_pCacheDC->SelectObject(wxNullBitmap);
    m_pCacheDC.reset();
}

void CBitmapDisplay::DropScaledCache()
{
    FreeBackBuffer();
    m_cacheBitmap = wxNullBitmap;
}

void CBitmapDisplay::CaptureMouseInput()
{
    // wx asserts when a window captures a mouse it already holds, which a second button pressed
    // during a drag could cause.
    if (!HasCapture())
        CaptureMouse();
}

void CBitmapDisplay::ReleaseMouseInput()
{
    // Releasing a capture that is not held asserts too; after a lost capture there is nothing left
    // to release.
    if (HasCapture())
        ReleaseMouse();
}

void CBitmapDisplay::ShowCursor(DisplayCursor cursor)
{
    m_previousCursor = m_currentCursor;
    m_currentCursor = wxCursor(cursor == DisplayCursor::Cross ? wxCURSOR_CROSS : wxCURSOR_ARROW);
    SetCursor(m_currentCursor);
}

void CBitmapDisplay::QueueSmoothing()
{
    // Both globals are set before the job is handed over, so they are in place whenever it runs.
    // They hold one target: a call from another display replaces it.
    g_pPhotoImage = &m_displayCopy;
    g_pPhotoDisplay = this;
    auto* pJob = new CFotoUnscharf; // the job list owns it once taken
    if (!AddOrMergeJob(pJob))
        delete pJob;
}

int CBitmapDisplay::SendStepDocument(int direction)
{
    return SendViewerStepDocument(GetParent(), this, direction);
}

void CBitmapDisplay::SendSelectNext()
{
    SendRegisteredCommand(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, g_nMsgSelectNext);
}

void CBitmapDisplay::SendSelectPrev()
{
    SendRegisteredCommand(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, g_nMsgSelectPrev);
}

void CBitmapDisplay::DrawContent(wxDC& dc, const wxRect& client)
{
    // Stored before the destination is asked for, so the state knows the area of this very
    // drawing.
    m_state.StoreClientSize(client.width, client.height);
    DrawBackground(dc, client);
    // When the cache cannot be made, the background and the markings are still drawn.
    if (HoldsImage() && UpdateScaledCache(dc))
    {
        const RECT target = m_state.ImageDestination();
        // Pixels are copied, not blended, as the stretch mode that drops rows and columns does.
        wxGraphicsContext* pContext = dc.GetGraphicsContext();
        const wxInterpolationQuality quality =
            pContext ? pContext->GetInterpolationQuality() : wxINTERPOLATION_DEFAULT;
        if (pContext)
            pContext->SetInterpolationQuality(wxINTERPOLATION_NONE);
        // The whole cache is stretched to the target: a 1000 by 800 image with a 500 by 400 target
        // loses every second row and column.
        dc.StretchBlit(target.left, target.top, target.right - target.left, target.bottom - target.top,
                       m_pCacheDC.get(), 0, 0, m_state.GetImageWidth(), m_state.GetImageHeight(), wxCOPY);
        // The old quality is put back, so that the overlay and later drawing on this context are
        // not affected.
        if (pContext)
            pContext->SetInterpolationQuality(quality);
    }
    DrawMarkingOverlay(dc, m_state);
}

void CBitmapDisplay::DrawBackground(wxDC& dc, const wxRect& client)
{
    dc.SetClippingRegion(client);
    dc.SetBrush(wxBrush(ColourOf(backgroundColour)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(client);
    const CString fileName = m_state.GetFileName();
    // The name is written before the image is drawn, so the image covers it where they overlap.
    if (!fileName.IsEmpty())
    {
        const wxFont previousFont = dc.GetFont();
        dc.SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_TELETYPE)));
        dc.SetTextForeground(wxColour(0, 255, 0));
        dc.SetTextBackground(*wxBLACK);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.DrawText(wxString(fileName.GetString()), 10, 10);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetFont(previousFont);
    }
    dc.DestroyClippingRegion();
}

bool CBitmapDisplay::UpdateScaledCache(wxDC& target)
{
    const double zoom = m_state.GetZoom();
    const bool bFromCopy = m_state.GetCacheFromCopy() != 0;
    // At zoom 1 either picture will do. A cache filled from the copy at 0.5 is kept up to 1.0 and
    // refilled from the loaded page at 1.2; that one is kept back down to 1.0 and refilled from
    // the copy at 0.9.
    if (m_pCacheDC && ((bFromCopy && zoom <= 1.0) || (!bFromCopy && zoom >= 1.0)))
        return true;
    FreeBackBuffer();
    const int width = m_state.GetImageWidth();
    const int height = m_state.GetImageHeight();
    m_cacheBitmap = width > 0 && height > 0 ? wxBitmap(width, height) : wxNullBitmap;
    if (!m_cacheBitmap.IsOk())
    {
        // Drawn without the image this time; the next drawing tries again.
        m_cacheBitmap = wxNullBitmap;
        return false;
    }
    // Made only once the bitmap is good, so a context that exists means a filled cache, which the
    // test at the top relies on.
    m_pCacheDC = std::make_unique<wxMemoryDC>(&target);
    m_pCacheDC->SelectObject(m_cacheBitmap);
    const wxRect whole(0, 0, width, height);
    m_pCacheDC->SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    m_pCacheDC->SetPen(*wxTRANSPARENT_PEN);
    m_pCacheDC->DrawRectangle(whole);
    if (zoom < 1.0)
    {
        m_displayCopy.Draw(*m_pCacheDC, whole);
        // Records which picture the cache holds; the next call compares this with the zoom.
        m_state.SetCacheFromCopy(1);
    }
    else
    {
        m_loadedImage.Draw(*m_pCacheDC, whole);
        m_state.SetCacheFromCopy(0);
    }
    return true;
}

void CBitmapDisplay::OnLeftDown(wxMouseEvent& event)
{
    // The event is not skipped, so the toolkit's own focus handling does not run; without this
    // call the keys would not follow the click.
    SetFocus();
    m_state.OnLeftDown({event.GetX(), event.GetY()}, event.ControlDown());
}

void CBitmapDisplay::OnLeftUp(wxMouseEvent& event)
{
    (void)event;
    m_state.OnLeftUp();
}

void CBitmapDisplay::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    m_state.OnRightDown({event.GetX(), event.GetY()});
}

void CBitmapDisplay::OnRightUp(wxMouseEvent& event)
{
    (void)event;
    m_state.OnRightUp();
}

void CBitmapDisplay::OnMouseMove(wxMouseEvent& event)
{
    m_state.OnMouseMove({event.GetX(), event.GetY()});
}

void CBitmapDisplay::OnWheel(wxMouseEvent& event)
{
    // The rotation is signed, usually 120 for one notch, and positive when the wheel turns away
    // from the user.
    m_state.OnWheel(event.GetWheelRotation());
}

void CBitmapDisplay::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_SPACE:
        m_state.OnKeyDown(DisplayKey::Space);
        break;
    case WXK_UP:
        m_state.OnKeyDown(DisplayKey::Up);
        break;
    case WXK_DOWN:
        m_state.OnKeyDown(DisplayKey::Down);
        break;
    default:
        break;
    }
    // The key goes on to the usual handling in every case.
    event.Skip();
}

void CBitmapDisplay::OnTimer(wxTimerEvent& event)
{
    (void)event;
    m_state.OnTimer();
}

void CBitmapDisplay::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    (void)event;
    // wx expects a window that captures the mouse to handle this event. The capture is already
    // gone here, which ReleaseMouseInput allows for.
    m_state.OnCaptureLost();
}

void CBitmapDisplay::OnSizeChanged()
{
    CadvWnd::OnSizeChanged();
    const wxSize size = GetClientSize();
    m_state.OnClientSizeChanged(size.x, size.y);
}
