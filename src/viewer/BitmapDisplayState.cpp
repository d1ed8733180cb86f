/*
 * Runs the image display as a state machine: the handlers switch on the mouse state, change zoom
 * and offsets, and leave drawing, capture, cursor and timer to the window interface. A press arms
 * a waiting state; the timer turns it into a zoom once the wait has passed, and the release goes
 * back to idle. In idle the same timer starts the tour, which zooms to a marking, parks and
 * returns. The press point is shared but changes its unit: client pixels after a plain left press,
 * image points after a right press or while a marking is drawn.
 */
#include "viewer/BitmapDisplayState.h"

#include "foundation/system/jobs/Clock.h"
#include "platform/MessageBox.h"
#include "viewer/FotoKennzeichnung.h"
#include "viewer/FotoWinOptions.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
// Truncation towards zero, held inside the range of a 32-bit int.
int Truncate(double value)
{
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined. 3e9 becomes INT_MAX, -2.7 becomes -2.
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

bool Contains(const RECT& bounds, DisplayPoint point)
{
    // Right and bottom are outside, so a rectangle without area contains no point.
    return point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top && point.y < bounds.bottom;
}

// Ticks of the injected clock compare by difference, so "past" means strictly after.
bool MoreThanPast(ULONGLONG now, ULONGLONG since, ULONGLONG milliseconds)
{
    // The first test guards the unsigned subtraction: the hold states set the last activity up to
    // 80 ms ahead, and the difference would wrap to a huge value.
    return now > since && now - since > milliseconds;
}
} // namespace

RECT NormalizedBounds(CFotoKennzeichnung& marking)
{
    RECT bounds;
    marking.GetBounds(bounds);
    // A marking drawn upwards or to the left has its press point as left and top, so the edges can
    // arrive reversed.
    if (bounds.left > bounds.right)
        std::swap(bounds.left, bounds.right);
    if (bounds.top > bounds.bottom)
        std::swap(bounds.top, bounds.bottom);
    return bounds;
}

// The window is held by reference and must outlive this object.
CBitmapDisplayState::CBitmapDisplayState(IBitmapDisplayWindow& window) : m_window(window) {}

void CBitmapDisplayState::SetResolution(double dHorizontal, double dVertical)
{
    m_dHorizontalResolution = dHorizontal;
    m_dVerticalResolution = dVertical;
}

void CBitmapDisplayState::SetOffsets(int x, int y)
{
    m_nOffsetX = x;
    m_nOffsetY = y;
}

void CBitmapDisplayState::FitLoadedImage(int imageWidth, int imageHeight)
{
    m_bHoldsImage = true;
    SetMouseState(msIdle);
    SetOffsets(0, 0);
    m_nImageWidth = imageWidth;
    m_nImageHeight = imageHeight;
    // Zoom 0 from a window never drawn would make every point conversion divide by 0.
    m_bFitPending = m_nClientWidth <= 0 || m_nClientHeight <= 0;
    // Called even while the fit is pending: FitZoom then gives 0, the zoom stays as it was, and
    // OnClientSizeChanged calls this again once there is a size.
    FitWholeImage();
}

// An image of 1000 x 2000 in a client area of 800 x 600 gives 0.8 for the width and min(0.8, 0.3)
// = 0.3 for the whole. Callers take 0 as "no fit possible" and keep their zoom.
double CBitmapDisplayState::FitZoom(ShownFit fit) const
{
    if (m_nClientWidth <= 0 || m_nClientHeight <= 0 || m_nImageWidth <= 0 || m_nImageHeight <= 0)
        return 0.0;
    const double width = static_cast<double>(m_nClientWidth) / m_nImageWidth;
    if (fit == ShownFit::Width)
        return width;
    return std::min(width, static_cast<double>(m_nClientHeight) / m_nImageHeight);
}

void CBitmapDisplayState::FitWholeImage()
{
    if (const double dZoom = FitZoom(ShownFit::Whole); dZoom > 0.0)
    {
        m_dZoom = dZoom;
        if (m_dZoom < 1.0)
            m_window.QueueSmoothing();
    }
    m_shownFit = ShownFit::Whole;
    // Taken before the width fit below, so the tour returns to the zoom of the whole image even
    // when the load ends fitted to the width.
    m_dHomeZoom = m_dZoom;
    m_window.InvalidateDisplay();
    if (m_pOptions && m_pOptions->IsFitWidthAtLoad())
    {
        // The toggle goes by this flag; left at 1 from the image before, it would choose the whole
        // image instead of the width.
        SetFitWidth(0);
        ToggleFitMode();
        m_window.InvalidateDisplay();
    }
}

// Sizes, zoom and file name stay, unlike in ForgetImage; the cleared flag alone keeps size changes
// and limit checks from acting on them.
void CBitmapDisplayState::LoadFailed()
{
    m_bHoldsImage = false;
    m_window.InvalidateDisplay();
}

void CBitmapDisplayState::ForgetImage()
{
    m_bHoldsImage = false;
    m_shownFit = ShownFit::None;
    m_nImageWidth = 0;
    m_nImageHeight = 0;
    m_nPageIndex = 0;
    m_nPageCount = 1;
    m_strFileName.Empty();
    m_window.InvalidateDisplay();
}

void CBitmapDisplayState::ToggleFitMode()
{
    // The flag set means the width is fitted now, so the toggle fits the whole image.
    m_shownFit = m_nFitWidth ? ShownFit::Whole : ShownFit::Width;
    m_nFitWidth = m_nFitWidth ? 0 : 1;
    if (const double dZoom = FitZoom(m_shownFit); dZoom > 0.0)
        m_dZoom = dZoom;
    SetOffsets(0, 0);
    // Starts the idle wait afresh, so the tour does not set in right after the user's toggle.
    m_nLastActivity = CurrentTick();
    m_window.InvalidateDisplay();
}

// Steps to the next document when the image's lower edge has been moved above the middle of the
// window, to the previous one when its upper edge is below it. With a client height of 600, zoom
// 0.5 and an image height of 1000, offset -500 puts the lower edge at 250, above 300, so the
// direction is +1. If no other document is selected, the offset becomes 600 - 1000 = -400, which
// puts that edge at exactly 300.
int CBitmapDisplayState::CheckVerticalLimits()
{
    if (!m_bHoldsImage || m_nImageHeight <= 0 || m_dZoom <= 0.0)
        return 0;
    const double half = m_window.CurrentClientHeight() * 0.5;
    int direction = 0;
    if (m_nOffsetY * m_dZoom < 0.0 && (m_nOffsetY + m_nImageHeight) * m_dZoom < half)
        direction = +1;
    else if (m_nOffsetY * m_dZoom > half)
        direction = -1;
    else
        return 0;
    if (m_window.HasParentWindow())
    {
        // The pan ends before the parent is asked, so the drag stops even when the parent selects
        // nothing else.
        m_window.ReleaseMouseInput();
        if (m_nMouseState == msPanning)
        {
            SetMouseState(msIdle);
            EnterIdleState();
        }
        // The offset is left alone here, and Pan and OnWheel skip their redraw on 1.
        if (m_window.SendStepDocument(direction) != 0)
            return 1;
    }
    // Held with the edge at the middle of the window.
    m_nOffsetY = Truncate(half / m_dZoom);
    if (direction == +1)
        m_nOffsetY -= m_nImageHeight;
    return 0;
}

void CBitmapDisplayState::StartTimer()
{
    // A restart replaces the earlier timer, so the period counts from now.
    if (m_nTimerPeriod != 0)
        m_window.KillHoldTimer();
    m_nTimerPeriod = timerPeriod;
    m_window.StartHoldTimer(timerPeriod);
}

// Leaves m_nTimerPeriod set: a non-zero period means that a timer was started at some time, not
// that one is running.
void CBitmapDisplayState::KillTimer()
{
    if (m_nTimerPeriod != 0)
        m_window.KillHoldTimer();
}

void CBitmapDisplayState::StopTimer()
{
    KillTimer();
    // With the period at 0, further KillTimer calls do nothing until the next StartTimer.
    m_nTimerPeriod = 0;
}

// Does not set the mouse state; the callers here set msIdle first. The timer has to run in idle
// because OnIdleTick depends on it.
void CBitmapDisplayState::EnterIdleState()
{
    m_window.ShowCursor(DisplayCursor::Arrow);
    StartTimer();
}

void CBitmapDisplayState::CheckSmoothing()
{
    if (m_dZoom < 1.0 && !m_nSmoothed)
        m_window.QueueSmoothing();
}

// The zoom must not be 0. With zoom 0.5 and offset -100, client x 50 lies on image x 50 / 0.5 +
// 100 = 200.
DisplayPoint CBitmapDisplayState::ClientToImage(DisplayPoint client) const
{
    return {Truncate(client.x / m_dZoom - m_nOffsetX), Truncate(client.y / m_dZoom - m_nOffsetY)};
}

RECT CBitmapDisplayState::ImageToClient(const RECT& image) const
{
    return {Truncate((image.left + m_nOffsetX) * m_dZoom), Truncate((image.top + m_nOffsetY) * m_dZoom),
            Truncate((image.right + m_nOffsetX) * m_dZoom), Truncate((image.bottom + m_nOffsetY) * m_dZoom)};
}

// The size is truncated apart from the position, so the right edge can differ from that of
// ImageToClient: offset 1, width 1 and zoom 1.5 give left 1 and right 2 here, but right 3 there.
RECT CBitmapDisplayState::ImageDestination() const
{
    const int left = Truncate(m_nOffsetX * m_dZoom);
    const int top = Truncate(m_nOffsetY * m_dZoom);
    return {left, top, left + Truncate(m_nImageWidth * m_dZoom), top + Truncate(m_nImageHeight * m_dZoom)};
}

void CBitmapDisplayState::StoreClientSize(int width, int height)
{
    m_nClientWidth = width;
    m_nClientHeight = height;
}

void CBitmapDisplayState::OnClientSizeChanged(int width, int height)
{
    // An empty client area is not stored, so the last usable size and its fit survive it.
    if (width <= 0 || height <= 0)
        return;
    StoreClientSize(width, height);
    if (m_bFitPending)
    {
        // Cleared even without an image; the next load decides anew whether it has to wait.
        m_bFitPending = false;
        if (m_bHoldsImage)
            FitWholeImage();
        return;
    }
    // ShownFit::None marks a zoom that is no fit, such as one from a hold, and a new size leaves
    // it alone.
    if (!m_bHoldsImage || m_shownFit == ShownFit::None)
        return;
    // The offsets are image points: the row at the top stays there.
    if (const double dZoom = FitZoom(m_shownFit); dZoom > 0.0)
        m_dZoom = dZoom;
    CheckSmoothing();
    m_window.InvalidateDisplay();
}

// For a longer side of 4000 the zoom stays between 1 / 4000 = 0.00025 and 32767 / 4000, about
// 8.19.
double CBitmapDisplayState::BoundedHoldZoom(double dZoom) const
{
    const int longerSide = std::max(m_nImageWidth, m_nImageHeight);
    if (longerSide <= 0)
        return dZoom;
    // The upper bound wins for an image longer than the largest blit.
    return std::min(std::max(dZoom, 1.0 / longerSide), maxDrawnSide / longerSide);
}

void CBitmapDisplayState::ZoomInStep()
{
    const double z = m_dZoom;
    const double zNew = BoundedHoldZoom(z * holdFactor);
    // The image point under the press point stays where it is.
    m_nOffsetX = Truncate(m_press.x / zNew + m_nOffsetX - m_press.x / z);
    m_nOffsetY = Truncate(m_press.y / zNew + m_nOffsetY - m_press.y / z);
    m_dZoom = zNew;
    // The zoom is no longer a fit, so a size change must not replace it.
    m_shownFit = ShownFit::None;
    CheckSmoothing();
    m_window.InvalidateDisplay();
}

void CBitmapDisplayState::ZoomOutStep()
{
    const double z = m_dZoom;
    const double zNew = BoundedHoldZoom(z / holdFactor);
    // Here the press point is an image point and is kept in place by solving (offset + press) *
    // zoom for the new offset. From zoom 1.08 to 1 with press 100 and offset 0, the offset becomes
    // 108 - 100 = 8, and the point stays at client 108.
    m_nOffsetX = Truncate((m_nOffsetX + m_press.x) * (z / zNew) - m_press.x);
    m_nOffsetY = Truncate((m_nOffsetY + m_press.y) * (z / zNew) - m_press.y);
    m_dZoom = zNew;
    m_shownFit = ShownFit::None;
    CheckSmoothing();
    m_window.InvalidateDisplay();
}

// A plain press can become three things: a zoom when held past the deadline, a pan when moved far
// enough before it, or nothing when released early. Outside idle the press is ignored, so it
// cannot break into the tour or a right hold.
void CBitmapDisplayState::OnLeftDown(DisplayPoint client, bool bCtrlHeld)
{
    if (m_nMouseState != msIdle)
        return;
    if (bCtrlHeld)
    {
        if (m_pMarkingSource)
        {
            m_pMarkingSource->BeginMarking(m_strFileName);
            m_pCurrentMarking = m_pMarkingSource->TakeNewMarking();
            m_press = ClientToImage(client);
            // The list is rebuilt only after a new marking was handed over; without one the old
            // list stays, and OnMouseMove has nothing to resize.
            if (m_pCurrentMarking)
            {
                m_markings.RemoveAll();
                m_pMarkingSource->FillMarkingList(m_markings);
            }
        }
        // No ticks are needed while drawing; OnLeftUp starts the timer again through
        // EnterIdleState.
        KillTimer();
        SetMouseState(msDrawingMarking);
        return;
    }
    m_press = client;
    m_nHoldDeadline = CurrentTick() + holdWait;
    m_window.CaptureMouseInput();
    SetMouseState(msLeftWaiting);
    StartTimer();
}

void CBitmapDisplayState::OnLeftUp()
{
    switch (m_nMouseState)
    {
    case msDrawingMarking:
        m_nLastActivity = CurrentTick();
        if (m_pMarkingSource)
            m_pMarkingSource->OnMarkingFinished();
        break;
    case msPanning:
        m_nLastActivity = CurrentTick();
        m_window.ReleaseMouseInput();
        break;
    case msLeftWaiting:
    case msZoomingIn:
        m_nLastActivity = CurrentTick();
        m_window.ReleaseMouseInput();
        KillTimer();
        break;
    // The release of a press that was ignored, for instance during the tour, changes nothing.
    default:
        return;
    }
    SetMouseState(msIdle);
    EnterIdleState();
}

void CBitmapDisplayState::OnCaptureLost()
{
    // These are the states reached from the press that takes the capture; drawing a marking takes
    // none and goes on.
    if (m_nMouseState == msPanning || m_nMouseState == msLeftWaiting || m_nMouseState == msZoomingIn)
        OnLeftUp();
}

void CBitmapDisplayState::OnRightDown(DisplayPoint client)
{
    switch (m_nMouseState)
    {
    case msIdle:
        // Stored as an image point because ZoomOutStep works with one.
        m_press = ClientToImage(client);
        m_nLastActivity = CurrentTick();
        KillTimer();
        SetMouseState(msRightWaiting);
        StartTimer();
        break;
    // A right press breaks off the drag; the image stays where it was moved to.
    case msPanning:
        m_window.ReleaseMouseInput();
        SetMouseState(msIdle);
        m_window.ShowCursor(DisplayCursor::Arrow);
        StartTimer();
        break;
    // A right press during the left hold ends the zooming. SetZoom also drops the fit, so later
    // sizes keep zoom 1.
    case msZoomingIn:
        // The image at its own size from its top-left corner.
        SetZoom(1.0);
        SetOffsets(0, 0);
        m_window.InvalidateDisplay();
        m_nLastActivity = CurrentTick();
        m_window.ReleaseMouseInput();
        KillTimer();
        SetMouseState(msIdle);
        EnterIdleState();
        break;
    case msRightWaiting:
        AfxMessageBox(L"geht nicht", MB_OK);
        break;
    default:
        break;
    }
}

void CBitmapDisplayState::OnRightUp()
{
    // Still waiting means the button was held too briefly for a zoom, so the click switches the
    // fit. After a zoom the release merely stops it.
    if (m_nMouseState == msRightWaiting)
    {
        SetMouseState(msIdle);
        ToggleFitMode();
    }
    else if (m_nMouseState != msZoomingOut)
        return;
    KillTimer();
    SetMouseState(msIdle);
    EnterIdleState();
}

void CBitmapDisplayState::OnMouseMove(DisplayPoint client)
{
    switch (m_nMouseState)
    {
    case msIdle:
        m_nLastActivity = CurrentTick();
        if (m_nHoverMarkings)
            Hover(client);
        break;
    case msDrawingMarking:
        if (m_pCurrentMarking)
        {
            const DisplayPoint point = ClientToImage(client);
            // The press point stays one corner and the mouse gives the other, in either order;
            // NormalizedBounds sorts them for its readers.
            m_pCurrentMarking->SetBounds({m_press.x, m_press.y, point.x, point.y});
        }
        m_window.InvalidateDisplay();
        break;
    // A move breaks off the tour wherever it is, so the way back has to be prepared from the zoom
    // and offsets of this moment.
    case msTourZooming:
        PrepareReturn();
        KillTimer();
        SetMouseState(msTourReturning);
        StartTimer();
        break;
    // OnTimer prepared the return before parking, so only the state and the timer change here.
    case msTourParked:
        SetMouseState(msTourReturning);
        KillTimer();
        StartTimer();
        break;
    case msPanning:
        Pan(client);
        break;
    case msLeftWaiting:
        // Less than 4 pixels on both axes still counts as holding still. The press point is not
        // moved, so the first pan step includes this distance.
        if (std::abs(client.x - m_press.x) >= 4 || std::abs(client.y - m_press.y) >= 4)
        {
            KillTimer();
            SetMouseState(msPanning);
            m_window.ShowCursor(DisplayCursor::Cross);
        }
        break;
    default:
        break;
    }
}

void CBitmapDisplayState::Pan(DisplayPoint client)
{
    if (client == m_press)
        return;
    const int dx = Truncate((client.x - m_press.x) / m_dZoom);
    const int dy = Truncate((client.y - m_press.y) / m_dZoom);
    // An axis moves its press point only when it gains a whole image point; until then small moves
    // add up. At zoom 4, three client pixels give 0 and leave the press point, and the fourth
    // gives 1.
    if (dx != 0)
    {
        m_nOffsetX += dx;
        m_press.x = client.x;
    }
    if (dy != 0)
    {
        m_nOffsetY += dy;
        m_press.y = client.y;
    }
    if (dx == 0 && dy == 0)
        return;
    if (CheckVerticalLimits() == 1)
        return;
    m_window.InvalidateDisplay();
    m_nHoldDeadline = CurrentTick() + 9999;
}

void CBitmapDisplayState::Hover(DisplayPoint client)
{
    const DisplayPoint point = ClientToImage(client);
    if (m_pCurrentMarking)
    {
        // The current marking is tested alone and the search waits for the next move, so going
        // straight from one marking to another takes two moves.
        if (!Contains(NormalizedBounds(*m_pCurrentMarking), point))
        {
            m_pCurrentMarking = nullptr;
            m_window.InvalidateDisplay();
        }
        return;
    }
    // Where markings overlap, the first in the list wins.
    for (INT_PTR i = 0; i < m_markings.GetSize(); ++i)
        if (Contains(NormalizedBounds(*m_markings[i]), point))
        {
            m_pCurrentMarking = m_markings[i];
            m_window.InvalidateDisplay();
            return;
        }
}

void CBitmapDisplayState::OnWheel(int delta)
{
    if (m_nMouseState != msIdle)
        return;
    // A positive delta moves the image down. Being image points, the same delta covers more of the
    // window at a higher zoom.
    m_nOffsetY += delta;
    if (CheckVerticalLimits() == 0)
        m_window.InvalidateDisplay();
}

void CBitmapDisplayState::OnKeyDown(DisplayKey key)
{
    if (m_nMouseState != msIdle)
        return;
    switch (key)
    {
    case DisplayKey::Space:
        ToggleFitMode();
        break;
    case DisplayKey::Down:
        m_window.SendSelectNext();
        break;
    case DisplayKey::Up:
        m_window.SendSelectPrev();
        break;
    case DisplayKey::Other:
        break;
    }
}

// The timer ticks faster than the states act; m_nLastActivity spaces the steps. It holds either
// the time of the last step or, in the hold states, the time that must have passed before the
// next.
void CBitmapDisplayState::OnTimer()
{
    const ULONGLONG now = CurrentTick();
    switch (m_nMouseState)
    {
    case msIdle:
        OnIdleTick();
        break;
    case msTourZooming:
        // Ten steps more than 30 ms apart lead to the marking; after the tenth the view rests for
        // more than 3000 ms.
        if (MoreThanPast(now, m_nLastActivity, 30) && m_animation.step < 10)
        {
            AnimateStep(10);
            CheckSmoothing();
            m_window.InvalidateDisplay();
        }
        else if (MoreThanPast(now, m_nLastActivity, 3000) && m_animation.step >= 10)
        {
            FinishAnimation();
            m_window.InvalidateDisplay();
            // Must follow FinishAnimation, because the return starts from the zoom and offsets set
            // there.
            PrepareReturn();
            // With the timer stopped the view stays parked until a mouse move starts the return.
            KillTimer();
            SetMouseState(msTourParked);
        }
        break;
    case msTourReturning:
        if (!MoreThanPast(now, m_nLastActivity, 30))
            break;
        if (m_animation.step < 5)
        {
            AnimateStep(5);
            m_window.InvalidateDisplay();
            break;
        }
        FinishAnimation();
        m_window.InvalidateDisplay();
        m_nLastActivity = now;
        KillTimer();
        SetMouseState(msIdle);
        EnterIdleState();
        break;
    case msLeftWaiting:
        if (now > m_nHoldDeadline)
        {
            // Adds a pause after the hold is recognised: the first zoom step comes more than 80 ms
            // after this tick.
            m_nLastActivity = now + 80;
            KillTimer();
            SetMouseState(msZoomingIn);
            StartTimer();
        }
        break;
    case msZoomingIn:
        if (now > m_nHoldDeadline && now > m_nLastActivity)
        {
            m_nLastActivity = now + 30;
            ZoomInStep();
        }
        break;
    case msRightWaiting:
        if (MoreThanPast(now, m_nLastActivity, holdWait))
        {
            m_nLastActivity = now + 30;
            KillTimer();
            SetMouseState(msZoomingOut);
            StartTimer();
        }
        break;
    case msZoomingOut:
        if (now > m_nLastActivity)
        {
            m_nLastActivity = now + 30;
            ZoomOutStep();
        }
        break;
    default:
        break;
    }
}

void CBitmapDisplayState::OnIdleTick()
{
    const ULONGLONG now = CurrentTick();
    // Without markings the source is told after 5 seconds; with markings the shorter wait of 3
    // seconds below starts the tour.
    if (MoreThanPast(now, m_nLastActivity, 5000) && m_markings.IsEmpty())
    {
        if (m_nIdleNotice)
        {
            m_nLastActivity = now;
            if (m_pMarkingSource)
                m_pMarkingSource->OnIdle();
        }
        return;
    }
    if (!MoreThanPast(now, m_nLastActivity, 3000) || m_markings.IsEmpty())
        return;
    if (m_nMarkingTour)
    {
        m_nLastActivity = now;
        INT_PTR next = 0;
        if (m_pCurrentMarking)
        {
            // A current marking not in the list counts as the last.
            next = m_markings.GetSize();
            for (INT_PTR i = 0; i < m_markings.GetSize(); ++i)
                if (m_markings[i] == m_pCurrentMarking)
                {
                    next = i + 1;
                    break;
                }
        }
        // After the last marking the source is told and the state stays idle; without a source the
        // tour wraps. In a list of three, current index 2 gives next 3, which becomes 0.
        if (next >= m_markings.GetSize())
        {
            if (m_pMarkingSource)
            {
                m_pMarkingSource->OnIdle();
                return;
            }
            next = 0;
        }
        m_pCurrentMarking = m_markings[next];
        m_window.InvalidateDisplay();
        AimAtCurrentMarking();
    }
    KillTimer();
    StartTimer();
    SetMouseState(msTourZooming);
}

// Needs a current marking. The target puts its top-left corner at the window's corner, at the
// largest zoom that still shows it whole: 200 x 100 at (300, 400) in a client area of 800 x 600
// gives min(4, 6) = 4 and offsets -300, -400.
void CBitmapDisplayState::AimAtCurrentMarking()
{
    m_animation.startZoom = m_animation.targetZoom = m_dZoom;
    m_animation.step = 0;
    const RECT bounds = NormalizedBounds(*m_pCurrentMarking);
    // A marking without area in either direction would give an infinite zoom.
    if (bounds.bottom == bounds.top || bounds.right == bounds.left)
        return;
    m_animation.targetZoom = std::min(static_cast<double>(m_nClientWidth) / (bounds.right - bounds.left),
                                      static_cast<double>(m_nClientHeight) / (bounds.bottom - bounds.top));
    m_animation.startX = m_nOffsetX;
    m_animation.startY = m_nOffsetY;
    m_animation.targetX = -bounds.left;
    m_animation.targetY = -bounds.top;
}

void CBitmapDisplayState::PrepareReturn()
{
    m_animation.startZoom = m_dZoom;
    m_animation.targetZoom = m_dHomeZoom;
    m_animation.startX = m_nOffsetX;
    m_animation.startY = m_nOffsetY;
    m_animation.targetX = 0;
    m_animation.targetY = 0;
    // OnTimer counts the return from 0 to 5; the step left from the way out would end it at once
    // or shorten it.
    m_animation.step = 0;
}

void CBitmapDisplayState::AnimateStep(int steps)
{
    ++m_animation.step;
    m_nLastActivity = CurrentTick();
    const double share = static_cast<double>(m_animation.step);
    // Each step is worked out from the start values, so truncation does not add up. From zoom 1 to
    // 4 in 10 steps, step 3 gives 1 + 0.3 * 3 = 1.9.
    SetZoom(m_animation.startZoom + (m_animation.targetZoom - m_animation.startZoom) / steps * share);
    m_nOffsetX = Truncate(m_animation.startX + static_cast<double>(m_animation.targetX - m_animation.startX) / steps * share);
    m_nOffsetY = Truncate(m_animation.startY + static_cast<double>(m_animation.targetY - m_animation.startY) / steps * share);
}

// Sets the exact target, free of what rounding left over in the last step.
void CBitmapDisplayState::FinishAnimation()
{
    SetZoom(m_animation.targetZoom);
    m_nOffsetX = m_animation.targetX;
    m_nOffsetY = m_animation.targetY;
}
