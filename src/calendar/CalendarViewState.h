#pragma once
// What the calendar view shows and how it is laid out, without a window: the mode, the
// dates, the selection, the compact flag and the hidden projects, the layout quantities
// every mode shares, the project colours and the filtered entries, the settings, and the
// drawing of the frame (header, entry chips and cards, status strip) on the drawing seam.
// The window derives from it and answers the few window steps below. Every length is
// given at 96 dots per inch and scaled on its own for the view's resolution.

#include "calendar/CalendarKeyOrder.h"
#include "calendar/CalendarModel.h"
#include "platform/DrawingCanvas.h"
#include "platform/OleDateTime.h"

#include <map>
#include <vector>

class CTreeEntry;

enum CalendarViewMode : int
{
    CalendarListMode = 0,
    CalendarDayMode = 1,
    CalendarWeekMode = 2,
    CalendarMonthMode = 3,
};

enum CalendarHitKind : int
{
    CalendarHitPrevious = 0,
    CalendarHitNext = 1,
    CalendarHitToday = 2,
    CalendarHitViewSwitch = 3, // index = the segment's mode
    CalendarHitEntry = 4,      // day, record, entry
    CalendarHitDay = 5,        // day
    CalendarHitDayNumber = 6,  // day
    CalendarHitMoreEntries = 7, // day
    CalendarHitProjects = 8,
    CalendarHitCompact = 9,
    CalendarHitMore = 10,
};

// One clickable area recorded while painting, in client coordinates.
struct CalendarHitRegion
{
    CanvasRect rect;
    int kind = 0;
    int index = 0;
    // The day number of a day region, or of the entry's date.
    int day = 0;
    CTreeEntry* record = nullptr;
    const CCalendarEntry* entry = nullptr;
};

struct CalendarHover
{
    bool valid = false;
    int kind = 0;
    int day = 0;
    int index = 0;
    CTreeEntry* record = nullptr;
};

// The scroll bar as the last paint drew it, and a thumb drag under way.
struct CalendarScrollBar
{
    CanvasRect track;
    CanvasRect thumb;
    bool mouseTracking = false;
    bool thumbDrag = false;
    int dragStartY = 0;
    int dragStartPosition = 0;
};

// The accent and header colours of the main window's colour theme.
struct CalendarThemeColours
{
    COLORREF accent = 0;
    COLORREF header = 0;
};
CalendarThemeColours GetCalendarThemeColours(int theme);

// One line of the project menu: a command, a fixed text or a project.
struct CalendarMenuItem
{
    int id = 0; // 0: disabled text
    CString text;
    bool checked = false;
    bool hasColour = false;
    COLORREF colour = 0;
};

inline constexpr int CalendarCommandShowAllProjects = 59824;
inline constexpr int CalendarCommandToggleCompact = 59826;
inline constexpr int CalendarCommandProjectMenu = 59827;
inline constexpr int CalendarCommandOnlyContextProject = 59828;
inline constexpr int CalendarCommandHideContextProject = 59829;
inline constexpr int CalendarCommandFirstProject = 59904;
inline constexpr int CalendarCommandLastProject = 59967;
inline constexpr const wchar_t* CalendarProfileSection = L"Terminkalender";

class CCalendarViewState
{
public:
    using EntryMap = CCalendarModel::EntryMap;
    using HolidayMap = CCalendarModel::HolidayMap;
    using DayEntries = std::vector<CCalendarEntry>;

    CCalendarViewState();
    virtual ~CCalendarViewState();
    CCalendarViewState(const CCalendarViewState&) = delete;
    CCalendarViewState& operator=(const CCalendarViewState&) = delete;

    // The window steps; without a window nothing is repainted or posted.
    virtual bool HasWindow() const { return false; }
    virtual void Repaint() {}
    // Tells the pane that the user chose the mode.
    virtual void NotifyViewChanged(int /*mode*/) {}

    // The model's maps; not owned, may be null.
    void SetEntryMap(const EntryMap* pEntries) { m_pEntries = pEntries; }
    void SetHolidayMap(const HolidayMap* pHolidays) { m_pHolidays = pHolidays; }
    const HolidayMap* GetHolidayMap() const { return m_pHolidays; }
    const EntryMap* GetEntryMap() const { return m_pEntries; }
    // The filtered map while entries are hidden, else the entry map.
    const EntryMap* GetVisibleEntryMap() const;
    // Null without a map, for a day without entries or with an empty list.
    const DayEntries* FindDayEntries(int day) const;
    CString GetHolidayName(int day) const;

    void SetViewSize(int width, int height);
    int GetClientWidth() const { return m_clientWidth; }
    int GetClientHeight() const { return m_clientHeight; }
    void SetDpi(int dpi) { m_dpi = dpi > 0 ? dpi : 96; }
    int GetDpi() const { return m_dpi; }
    int Scale(int length) const;
    // The header's right end that the pane covers with its own button.
    void SetRightReserve(int width) { m_rightReserve = width; }
    int GetRightReserve() const { return m_rightReserve; }

    bool IsNarrowHeader() const;
    int GetHeaderHeight() const;
    int GetBandHeight() const;
    int GetVisibleHeight() const;
    int GetContentHeight() const;
    // The largest number of visible entries of one day of the week shown.
    int GetLargestWeekDayCount() const;
    void UpdateScrollRange();
    int GetScrollPosition() const { return m_scrollPosition; }
    int GetMaxScrollPosition() const { return m_maxScrollPosition; }
    // Clamped to 0 .. maximum; true when the position changed.
    bool SetScrollPosition(int position);
    // Moves by the wheel's delta; false when the mode does not scroll (the wheel goes on).
    bool ScrollByWheel(int wheelDelta);
    CalendarScrollBar& GetScrollBar() { return m_scrollBar; }

    int GetViewMode() const { return m_mode; }
    void SetViewMode(int mode, bool notify);
    const COleDateTime& GetAnchorDate() const { return m_anchorDate; }
    const COleDateTime& GetSelectedDate() const { return m_selectedDate; }
    // The Monday of the week that holds the anchor date.
    COleDateTime GetWeekStart() const;
    void MovePeriod(int n);
    void GoToToday();
    void SelectDate(const COleDateTime& date);
    // Null clears the selected record; an entry's record shows its document in the viewer.
    void SelectEntry(const CCalendarEntry* pEntry);
    CTreeEntry* GetSelectedRecord() const { return m_pSelectedRecord; }
    void SetContextDate(const COleDateTime& date) { m_contextDate = date; }
    const COleDateTime& GetContextDate() const { return m_contextDate; }
    void SetContextProjectKey(const CString& key) { m_contextProjectKey = key; }
    const CString& GetContextProjectKey() const { return m_contextProjectKey; }

    bool IsCompact() const { return m_compact; }
    void SetCompact(bool compact);
    // Below 480 the view turns into the compact list; above 520 it gets back the mode and
    // compact flag it had, unless the user changed them meanwhile.
    void AdaptToWidth(int width);

    // After every rebuild and reset of the model.
    void RefreshEntries();
    void RebuildProjectState();
    // The project's colour, else the entry's own.
    COLORREF GetEntryColour(const CCalendarEntry& entry) const;
    const CalendarKeySet& GetHiddenProjects() const { return m_hiddenProjects; }
    bool AreEntriesHidden() const { return m_entriesHidden; }
    // The record was deleted: it is neither selected nor hovered nor hit any more.
    void ForgetRecord(CTreeEntry* pRecord);

    // Section "Terminkalender": "ListeKompakt" and "ProjekteAusgeblendet".
    void LoadCalendarSettings();
    void SaveHiddenProjects();

    // The project filter; every change is saved and refreshes the entries.
    CalendarKeySet CollectProjectKeys() const;
    void ShowOnlyProject(const CString& key);
    void ShowAllProjects();
    void HideProject(const CString& key);
    // A project command of the menu; with control the project is shown or hidden alone.
    void OnProjectMenuItem(int id, bool control);
    // The commands of the header and the entry menu that need no window; false for others.
    bool OnCalendarCommand(int id, bool control);
    std::vector<CalendarMenuItem> BuildProjectMenu(bool withCompactItem) const;

    // The status strip's text; true when it changed.
    bool SetStatusText(const CString& text);
    const CString& GetStatusText() const { return m_statusText; }
    CalendarThemeColours GetThemeColours() const;

    const std::vector<CalendarHitRegion>& GetHitRegions() const { return m_hitRegions; }
    void AddHitRegion(const CalendarHitRegion& region) { m_hitRegions.push_back(region); }
    void ClearHitRegions() { m_hitRegions.clear(); }
    const CalendarHover& GetHover() const { return m_hover; }
    void SetHover(const CalendarHover& hover) { m_hover = hover; }
    void ClearHover() { m_hover = CalendarHover(); }
    // Hover of a header element: the kind with that index, day 0 and no record.
    bool IsHeaderHovered(int kind, int index = 0) const;

    // The whole client area: header, the mode's body, the status strip; rebuilds the hit list.
    void DrawCalendar(IDrawingCanvas& canvas);
    void DrawHeader(IDrawingCanvas& canvas, const CanvasRect& rect);
    int MeasureHeaderButton(IDrawingCanvas& canvas, const CString& text, bool chevron) const;
    // Draws at x, moves x past the button.
    void DrawHeaderButton(IDrawingCanvas& canvas, int& x, const CString& text, int kind, bool active, bool chevron);
    CString GetPeriodTitle(bool shortTitle) const;
    CString GetProjectsLabel(bool withCount) const;
    void DrawStatusStrip(IDrawingCanvas& canvas);

    void DrawMonthChip(IDrawingCanvas& canvas, const CanvasRect& rect, const CCalendarEntry& entry);
    void DrawEntryCard(IDrawingCanvas& canvas, const CanvasRect& rect, const CCalendarEntry& entry, bool large);
    // The tag's width; 0 without a project or in a rectangle at most 24 wide.
    int DrawProjectTag(IDrawingCanvas& canvas, const CanvasRect& rect, const CCalendarEntry& entry,
                       bool rightAligned);

private:
    bool IsEntryHovered(const CCalendarEntry& entry) const;
    bool IsEntrySelected(const CCalendarEntry& entry) const;
    void AfterProjectFilterChange();
    void ForgetShownState();
    void ScrollListToTodayInList();
    // After a change of mode, density or entries: the old hit regions and hover are
    // dropped; with a window the scroll range is redone and the view repainted. Returns
    // whether there is a window.
    bool ShowRearrangedContent();
    void DrawArrow(IDrawingCanvas& canvas, int x, int y, int kind);
    void DrawViewSwitch(IDrawingCanvas& canvas, int gx, int gy, int padding);

    int m_mode = CalendarMonthMode;
    COleDateTime m_anchorDate;
    COleDateTime m_selectedDate;
    CTreeEntry* m_pSelectedRecord = nullptr;
    COleDateTime m_contextDate;
    CString m_contextProjectKey;
    const EntryMap* m_pEntries = nullptr;
    const HolidayMap* m_pHolidays = nullptr;
    bool m_compact = false;
    CalendarKeySet m_hiddenProjects;
    bool m_entriesHidden = false;
    EntryMap m_filteredEntries;
    std::map<CString, COLORREF, CalendarKeyLess> m_projectColours;
    bool m_smallWidth = false;
    bool m_restorePending = false;
    bool m_insideAutomaticChange = false;
    int m_savedMode = CalendarMonthMode;
    bool m_savedCompact = false;
    CString m_statusText;
    int m_scrollPosition = 0;
    int m_maxScrollPosition = 0;
    int m_rightReserve = 0;
    CalendarScrollBar m_scrollBar;
    CalendarHover m_hover;
    int m_dpi = 96;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    std::vector<CalendarHitRegion> m_hitRegions;
};
