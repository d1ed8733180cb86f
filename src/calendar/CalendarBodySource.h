#pragma once
// What the calendar's list, week, day and month bodies read of the view and hand back
// to it while they paint: its resolution and colours, dates and selection, the scroll
// position, the current entry and holiday maps, the entry drawings that record their
// own hit regions, the fonts' texts, and the hit regions and scroll bar of this paint.

#include "calendar/CalendarModel.h"
#include "calendar/CalendarScrollBar.h"
#include "platform/DrawingCanvas.h"

#include <vector>

class CTreeEntry;

enum class CalendarFont
{
    Regular9,
    Regular8,
    SemiBold9,
    SemiBold13,
    SemiBold24,
    SemiBold8,
    Italic9,
    Italic8,
};

enum class CalendarAlign
{
    Left,
    Centre,
    Right,
};

class ICalendarBodySource
{
public:
    virtual ~ICalendarBodySource() = default;

    virtual int Dpi() const = 0;
    virtual CanvasColour Accent() const = 0;
    virtual int Today() const = 0;
    virtual int SelectedDay() const = 0;
    virtual int AnchorDay() const = 0;
    // Null when no entry is selected.
    virtual const CTreeEntry* SelectedRecord() const = 0;
    virtual int ScrollPosition() const = 0;
    virtual int MaximumScrollPosition() const = 0;
    virtual int ContentHeight() const = 0;
    virtual bool IsCompact() const = 0;
    virtual bool IsThumbDragged() const = 0;
    // The filtered map while projects are hidden, else the entry map; may be null.
    virtual const CCalendarModel::EntryMap* CurrentEntries() const = 0;
    virtual const CCalendarModel::HolidayMap* Holidays() const = 0;
    // Null for a day without visible entries.
    virtual const std::vector<CCalendarEntry>* FindDayEntries(int day) const = 0;
    virtual CString GetHolidayName(int day) const = 0;
    virtual bool IsHovered(int kind, int day, int index, const CTreeEntry* pRecord) const = 0;
    virtual CanvasColour GetEntryColour(const CCalendarEntry& entry) const = 0;

    virtual void AddHitRegion(const CanvasRect& rect, int kind, int index, int day, CTreeEntry* pRecord,
                              const CCalendarEntry* pEntry) = 0;
    virtual void SetScrollBar(const CalendarScrollBar& bar) = 0;

    virtual void DrawEntryCard(IDrawingCanvas& canvas, const CanvasRect& rect, const CCalendarEntry& entry,
                               bool large) = 0;
    virtual void DrawMonthChip(IDrawingCanvas& canvas, const CanvasRect& rect,
                               const CCalendarEntry& entry) = 0;
    virtual int DrawProjectTag(IDrawingCanvas& canvas, const CanvasRect& rect, const CCalendarEntry& entry,
                               bool rightAligned) = 0;
    // One line, vertically centred, ending with an ellipsis where it does not fit.
    virtual void DrawTextLine(IDrawingCanvas& canvas, CalendarFont font, CanvasColour colour,
                              const CString& text, const CanvasRect& rect, CalendarAlign align) = 0;
    virtual int GetTextWidthInFont(IDrawingCanvas& canvas, CalendarFont font, const CString& text) = 0;
    virtual void ClipTo(IDrawingCanvas& canvas, const CanvasRect& rect) = 0;
    virtual void RemoveClip(IDrawingCanvas& canvas) = 0;
};
