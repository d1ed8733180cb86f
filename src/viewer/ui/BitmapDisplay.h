#pragma once
// The child window in which the viewer shows one page of an image file: fitted at load,
// zoomed while a mouse button is held, panned by dragging, scrolled by the wheel, and
// stepping to the next or previous document past the page's end or start. What it knows
// and how it reacts lives in CBitmapDisplayState; this window loads and draws.
//
// Two pictures: the loaded page (shown at zoom 1 and above) and its display copy of at
// least 24 bits (shown below zoom 1, blurred once by the smoothing job). The scaled cache
// holds the shown one at image size and is refilled only when the zoom crosses 1, so a
// drawing is one stretched blit.

#include "ui/image/CImage.h"
#include "viewer/BitmapDisplayState.h"
#include "viewer/ui/AdvWnd.h"

#include <wx/cursor.h>
#include <wx/timer.h>

#include <memory>

class wxMemoryDC;

class CBitmapDisplay : public CadvWnd, private IBitmapDisplayWindow
{
public:
    static constexpr int holdTimerId = 1;
    static constexpr COLORREF backgroundColour = 0xA4A4A4; // RGB(164,164,164)

    CBitmapDisplay(wxWindow* pParent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    ~CBitmapDisplay() override;

    virtual ULONGLONG GetLastActivity() { return m_state.GetLastActivity(); }
    virtual void SetLastActivity(ULONGLONG nTick) { m_state.SetLastActivity(nTick); }
    virtual double GetZoom() { return m_state.GetZoom(); }
    virtual void SetZoom(double dZoom) { m_state.SetZoom(dZoom); }
    virtual int GetFitWidth() { return m_state.GetFitWidth(); }
    virtual void SetFitWidth(int nFitWidth) { m_state.SetFitWidth(nFitWidth); }
    virtual int GetMouseState() { return m_state.GetMouseState(); }
    virtual void SetMouseState(int nState) { m_state.SetMouseState(nState); }
    virtual CFotoKennzeichnung* GetCurrentMarking() { return m_state.GetCurrentMarking(); }
    virtual void SetCurrentMarking(CFotoKennzeichnung* pMarking) { m_state.SetCurrentMarking(pMarking); }
    virtual int GetShowAllMarkings() { return m_state.GetShowAllMarkings(); }
    virtual void SetShowAllMarkings(int nShow) { m_state.SetShowAllMarkings(nShow); }
    virtual int GetMarkingTour() { return m_state.GetMarkingTour(); }
    virtual void SetMarkingTour(int nTour) { m_state.SetMarkingTour(nTour); }
    virtual int GetIdleNotice() { return m_state.GetIdleNotice(); }
    virtual void SetIdleNotice(int nNotice) { m_state.SetIdleNotice(nNotice); }
    virtual int GetHoverMarkings() { return m_state.GetHoverMarkings(); }
    virtual void SetHoverMarkings(int nHover) { m_state.SetHoverMarkings(nHover); }
    virtual CFotoMarkingSource* GetMarkingSource() { return m_state.GetMarkingSource(); }
    virtual void SetMarkingSource(CFotoMarkingSource* pSource) { m_state.SetMarkingSource(pSource); }
    virtual CString GetFileName() { return m_state.GetFileName(); }
    virtual void SetFileName(CString fileName) { m_state.SetFileName(fileName); }
    virtual int GetSmoothed() { return m_state.GetSmoothed(); }
    virtual void SetSmoothed(int nSmoothed) { m_state.SetSmoothed(nSmoothed); }
    virtual int GetCacheFromCopy() { return m_state.GetCacheFromCopy(); }
    virtual void SetCacheFromCopy(int nFromCopy) { m_state.SetCacheFromCopy(nFromCopy); }
    virtual CFotoWinOptions* GetOptions() { return m_state.GetOptions(); }
    virtual void SetOptions(CFotoWinOptions* pOptions) { m_state.SetOptions(pOptions); }

    // Loads the page at the page index; a failed load leaves the control without image.
    void LoadImageFile(CString path);
    void ToggleFitMode() { m_state.ToggleFitMode(); }
    // Sets the dirty flag and invalidates the control and its children with erasing.
    void InvalidateAll();
    // Lets go of the scaled cache's drawing context, so the next drawing refills the cache;
    // the cache bitmap stays until then.
    void FreeBackBuffer();
    int CheckVerticalLimits() { return m_state.CheckVerticalLimits(); }
    void EnterIdleState() { m_state.EnterIdleState(); }
    bool Destroy() override;

    int GetPageIndex() const { return m_state.GetPageIndex(); }
    void SetPageIndex(int nIndex) { m_state.SetPageIndex(nIndex); }
    int GetPageCount() const { return m_state.GetPageCount(); }
    // The logical size of the shown image.
    int GetImageWidth() const { return m_state.GetImageWidth(); }
    int GetImageHeight() const { return m_state.GetImageHeight(); }
    // Whether the display copy has a bitmap.
    bool HoldsImage() const { return !m_displayCopy.IsNull(); }
    // The page as loaded, which the viewer prints.
    const CImage& GetLoadedImage() const { return m_loadedImage; }
    // Turns or mirrors both pictures by the RotateFlipImage code; a quarter turn (1 or 3)
    // swaps the logical size.
    void RotateFlipImages(int nRotateFlipType);
    // Lets go of the display copy and the scaled cache; the loaded page stays until the
    // next load replaces it.
    void ReleaseDisplayCopy();
    // Shows the empty grey background: both pictures and the file name go.
    void ShowNothing();
    CFotoKennzeichnungArray& MarkingList() { return m_state.MarkingList(); }
    CFotoKennzeichnungArray& LabelList() { return m_state.LabelList(); }

    void DrawContent(wxDC& dc, const wxRect& client) override;
    // A load that came before the window had a size is fitted at its first size.
    void OnSizeChanged() override;

private:
    // What the state asks of the window.
    void InvalidateDisplay() override { InvalidateAll(); }
    void CaptureMouseInput() override;
    void ReleaseMouseInput() override;
    void ShowCursor(DisplayCursor cursor) override;
    void StartHoldTimer(int periodMs) override { m_timer.Start(periodMs); }
    void KillHoldTimer() override { m_timer.Stop(); }
    void QueueSmoothing() override;
    bool HasParentWindow() const override { return GetParent() != nullptr; }
    int SendStepDocument(int direction) override;
    void SendSelectNext() override;
    void SendSelectPrev() override;
    int CurrentClientHeight() const override { return GetClientSize().y; }

    void DrawBackground(wxDC& dc, const wxRect& client);
    // False when the cache could not be made this time.
    bool UpdateScaledCache(wxDC& target);
    void DropScaledCache();

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    CBitmapDisplayState m_state{*this};
    CImage m_displayCopy;
    CImage m_loadedImage;
    std::unique_ptr<wxMemoryDC> m_pCacheDC;
    wxBitmap m_cacheBitmap;
    wxCursor m_currentCursor;
    wxCursor m_previousCursor;
    wxTimer m_timer{this, holdTimerId};
};
