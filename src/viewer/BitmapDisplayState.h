#pragma once
// Everything the image display knows besides its window handles and pictures: zoom and
// offsets, client and image size, the fit-width flag, the page, the mouse state with its
// hold deadline and last activity, the press point, the markings and the tour's
// animation record. It turns mouse, wheel, key and timer input into changes of these and
// into requests to its window. Time comes from the injectable clock.
//
// An image point (ix, iy) is drawn at ((ix + offset x) * zoom, (iy + offset y) * zoom);
// a client point (cx, cy) lies on (truncate(cx / zoom - offset x), truncate(cy / zoom - offset y)).

#include "platform/CString.h"
#include "platform/Geometry.h"
#include "viewer/BitmapDisplayWindow.h"
#include "viewer/FotoMarkingSource.h"

#include <utility>

class CFotoKennzeichnung;
class CFotoWinOptions;

struct DisplayPoint
{
    int x = 0;
    int y = 0;
    friend bool operator==(const DisplayPoint&, const DisplayPoint&) = default;
};

enum class DisplayKey
{
    Space,
    Up,
    Down,
    Other
};

// The mouse states; 2 to 5 belong to the markings overlay.
enum MouseState : int
{
    msIdle = 1,
    msDrawingMarking = 2,
    msTourZooming = 3,
    msTourParked = 4,
    msTourReturning = 5,
    msPanning = 6,
    msLeftWaiting = 7,
    msZoomingIn = 8,
    msRightWaiting = 9,
    msZoomingOut = 10
};

class CBitmapDisplayState
{
public:
    static constexpr int timerPeriod = 10;
    static constexpr ULONGLONG holdWait = 300;
    static constexpr double holdFactor = 1.08;
    // The hold zoom keeps the image's longer side between 1 and this many pixels, the
    // largest size a blit takes.
    static constexpr double maxDrawnSide = 32767.0;

    explicit CBitmapDisplayState(IBitmapDisplayWindow& window);

    // The load once the display copy exists: mouse state 1, offsets 0, the image size,
    // the fit of the whole image, smoothing when reduced, home zoom, and the fit to the
    // width when the options ask for it. With no client size yet the fit waits for it.
    void FitLoadedImage(int imageWidth, int imageHeight);
    // A load that left no display copy.
    void LoadFailed();
    // Nothing shown any more: no image, no file name, the first of one page.
    void ForgetImage();
    void ToggleFitMode();
    // 1 when the parent selected another document.
    int CheckVerticalLimits();
    void EnterIdleState();
    // Zoom below 1 on an image not yet smoothed queues the smoothing.
    void CheckSmoothing();

    void OnLeftDown(DisplayPoint client, bool bCtrlHeld);
    void OnLeftUp();
    void OnRightDown(DisplayPoint client);
    void OnRightUp();
    void OnMouseMove(DisplayPoint client);
    void OnTimer();
    // The wheel delta is taken as image pixels.
    void OnWheel(int delta);
    void OnKeyDown(DisplayKey key);
    // Every drawing stores the client size.
    void StoreClientSize(int width, int height);
    // The size event: a fit that found no client size at its load is made now, and a
    // shown fit (whole image or width) is made again for the new size.
    void OnClientSizeChanged(int width, int height);
    // The mouse capture was taken away: a hold or a pan ends as on the release.
    void OnCaptureLost();
    // Stops timer 1 for good, as the window's destruction does.
    void StopTimer();

    DisplayPoint ClientToImage(DisplayPoint client) const;
    RECT ImageToClient(const RECT& image) const;
    // Where the whole image is drawn: from (offset x * zoom, offset y * zoom), image width
    // * zoom by image height * zoom, each truncated.
    RECT ImageDestination() const;

    // The accessor pairs of the control.
    ULONGLONG GetLastActivity() const { return m_nLastActivity; }
    void SetLastActivity(ULONGLONG nTick) { m_nLastActivity = nTick; }
    double GetZoom() const { return m_dZoom; }
    // A zoom set from outside is the user's: later sizes keep it.
    void SetZoom(double dZoom)
    {
        m_dZoom = dZoom;
        m_shownFit = ShownFit::None;
    }
    int GetFitWidth() const { return m_nFitWidth; }
    void SetFitWidth(int nFitWidth) { m_nFitWidth = nFitWidth; }
    int GetMouseState() const { return m_nMouseState; }
    void SetMouseState(int nState) { m_nMouseState = nState; }
    CFotoKennzeichnung* GetCurrentMarking() const { return m_pCurrentMarking; }
    void SetCurrentMarking(CFotoKennzeichnung* pMarking) { m_pCurrentMarking = pMarking; }
    int GetShowAllMarkings() const { return m_nShowAllMarkings; }
    void SetShowAllMarkings(int nShow) { m_nShowAllMarkings = nShow; }
    int GetMarkingTour() const { return m_nMarkingTour; }
    void SetMarkingTour(int nTour) { m_nMarkingTour = nTour; }
    int GetIdleNotice() const { return m_nIdleNotice; }
    void SetIdleNotice(int nNotice) { m_nIdleNotice = nNotice; }
    int GetHoverMarkings() const { return m_nHoverMarkings; }
    void SetHoverMarkings(int nHover) { m_nHoverMarkings = nHover; }
    CFotoMarkingSource* GetMarkingSource() const { return m_pMarkingSource; }
    void SetMarkingSource(CFotoMarkingSource* pSource) { m_pMarkingSource = pSource; }
    CString GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    int GetSmoothed() const { return m_nSmoothed; }
    void SetSmoothed(int nSmoothed) { m_nSmoothed = nSmoothed; }
    int GetCacheFromCopy() const { return m_nCacheFromCopy; }
    void SetCacheFromCopy(int nFromCopy) { m_nCacheFromCopy = nFromCopy; }
    CFotoWinOptions* GetOptions() const { return m_pOptions; }
    void SetOptions(CFotoWinOptions* pOptions) { m_pOptions = pOptions; }

    int GetPageIndex() const { return m_nPageIndex; }
    void SetPageIndex(int nIndex) { m_nPageIndex = nIndex; }
    int GetPageCount() const { return m_nPageCount; }
    void SetPageCount(int nCount) { m_nPageCount = nCount; }
    double GetHorizontalResolution() const { return m_dHorizontalResolution; }
    double GetVerticalResolution() const { return m_dVerticalResolution; }
    void SetResolution(double dHorizontal, double dVertical);
    bool HoldsImage() const { return m_bHoldsImage; }
    int GetImageWidth() const { return m_nImageWidth; }
    int GetImageHeight() const { return m_nImageHeight; }
    // A quarter turn of the shown images swaps their logical size.
    void SwapImageSize() { std::swap(m_nImageWidth, m_nImageHeight); }
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }
    int GetOffsetX() const { return m_nOffsetX; }
    int GetOffsetY() const { return m_nOffsetY; }
    void SetOffsets(int x, int y);
    double GetHomeZoom() const { return m_dHomeZoom; }
    ULONGLONG GetHoldDeadline() const { return m_nHoldDeadline; }
    DisplayPoint GetPressPoint() const { return m_press; }
    int GetTimerPeriod() const { return m_nTimerPeriod; }
    int GetAnimationStep() const { return m_animation.step; }
    CFotoKennzeichnungArray& MarkingList() { return m_markings; }
    CFotoKennzeichnungArray& LabelList() { return m_labels; }

private:
    struct Animation
    {
        int targetX = 0;
        int targetY = 0;
        int startX = 0;
        int startY = 0;
        double targetZoom = 0.0;
        double startZoom = 1.0;
        int step = 0;
    };

    // Which fit the zoom is, if any: a size change makes it again.
    enum class ShownFit
    {
        None,
        Whole,
        Width
    };

    void FitWholeImage();
    // The zoom of the fit for the stored client and image size; 0 without either.
    double FitZoom(ShownFit fit) const;
    void StartTimer();
    void KillTimer();
    void ZoomInStep();
    void ZoomOutStep();
    double BoundedHoldZoom(double dZoom) const;
    void Pan(DisplayPoint client);
    void Hover(DisplayPoint client);
    void OnIdleTick();
    void AimAtCurrentMarking();
    void PrepareReturn();
    // One step of the tour's interpolation over steps steps.
    void AnimateStep(int steps);
    void FinishAnimation();

    IBitmapDisplayWindow& m_window;
    double m_dHomeZoom = 1.0;
    ULONGLONG m_nHoldDeadline = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    bool m_bHoldsImage = false;
    int m_nPageCount = 1;
    double m_dHorizontalResolution = 96.0;
    double m_dVerticalResolution = 96.0;
    CFotoKennzeichnungArray m_markings;
    CFotoKennzeichnungArray m_labels;
    int m_nPageIndex = 0;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    ULONGLONG m_nLastActivity = 0;
    double m_dZoom = 1.0;
    int m_nFitWidth = 0;
    int m_nMouseState = msIdle;
    CFotoKennzeichnung* m_pCurrentMarking = nullptr;
    int m_nShowAllMarkings = 0;
    int m_nMarkingTour = 1;
    int m_nIdleNotice = 1;
    int m_nHoverMarkings = 1;
    CFotoMarkingSource* m_pMarkingSource = nullptr;
    CString m_strFileName;
    int m_nSmoothed = 0;
    int m_nCacheFromCopy = 1;
    CFotoWinOptions* m_pOptions = nullptr;
    DisplayPoint m_press;
    int m_nTimerPeriod = 0;
    Animation m_animation;
    // A load found no client size to fit into; the first size event fits.
    bool m_bFitPending = false;
    ShownFit m_shownFit = ShownFit::None;
};

// Left at most right, top at most bottom.
RECT NormalizedBounds(CFotoKennzeichnung& marking);
