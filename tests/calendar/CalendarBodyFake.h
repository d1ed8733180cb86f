/*
 * Stands in for the view behind ICalendarBodySource, so body code can be driven without a real
 * one. A test fills the public fields first, and the const overrides hand them straight back. The
 * drawing overrides append to regions, texts, cards and clips in call order, and the test then
 * reads these directly or through FindText and CardsOf. Nothing empties the lists between two
 * drawings, so a test that draws twice on one object must clear them itself or use a fresh one.
 */
#pragma once
// A view for the body tests: dates, selection, scroll state and maps set by the test;
// entry cards, chips and tags drawn as plain rectangles that record their hit regions
// as the view's own do; texts measured by the recording canvas.

#include "calendar/CalendarBodySource.h"
#include "calendar/CalendarInputTables.h"
#include "platform/RecordingCanvas.h"

#include <optional>

// AddHitRegion fills this by position, so the order rect, kind, index, day, record, entry is
// fixed; swapping index and day would still compile and mix up the two numbers.
struct FakeHitRegion
{
    CanvasRect rect;
    int kind = 0;
    int index = 0;
    int day = 0;
    CTreeEntry* pRecord = nullptr;
    const CCalendarEntry* pEntry = nullptr;
};

struct FakeText
{
    CString text;
    CanvasRect rect;
    CalendarFont font = CalendarFont::Regular9;
    CanvasColour colour;
    CalendarAlign align = CalendarAlign::Left;
};

struct FakeCard
{
    CanvasRect rect;
    // The address of the entry handed to the draw call, not a copy: read it only while that entry
    // is alive and unmoved.
    const CCalendarEntry* pEntry = nullptr;
    enum Kind
    {
        SmallCard,
        LargeCard,
        Chip,
        Tag,
    } kind = SmallCard;
};

class CFakeBodyView : public ICalendarBodySource
{
public:
    int dpi = 96;
    CanvasColour accent{0x00, 0x67, 0xC0};
    int today = 0;
    int selectedDay = 0;
    int anchorDay = 0;
    const CTreeEntry* pSelectedRecord = nullptr;
    int scrollPosition = 0;
    int maximumScrollPosition = 0;
    int contentHeight = 0;
    bool compact = false;
    bool thumbDragged = false;
    CCalendarModel::EntryMap entries;
    CCalendarModel::HolidayMap holidays;
    struct Hover
    {
        int kind;
        int day;
        int index;
        const CTreeEntry* pRecord;
    };
    // Empty means nothing is hovered; otherwise IsHovered needs kind, day, index and record all to
    // match, so a null record matches only a null one.
    std::optional<Hover> hover;

    std::vector<FakeHitRegion> regions;
    std::vector<FakeText> texts;
    std::vector<FakeCard> cards;
    // ClipTo adds its rectangle and RemoveClip adds a default one, so a balanced pair leaves two
    // elements and the order of clipping can be checked.
    std::vector<CanvasRect> clips;
    CalendarScrollBar scrollBar;

    int Dpi() const override { return dpi; }
    CanvasColour Accent() const override { return accent; }
    int Today() const override { return today; }
    int SelectedDay() const override { return selectedDay; }
    int AnchorDay() const override { return anchorDay; }
    const CTreeEntry* SelectedRecord() const override { return pSelectedRecord; }
    int ScrollPosition() const override { return scrollPosition; }
    int MaximumScrollPosition() const override { return maximumScrollPosition; }
    int ContentHeight() const override { return contentHeight; }
    bool IsCompact() const override { return compact; }
    bool IsThumbDragged() const override { return thumbDragged; }
    const CCalendarModel::EntryMap* CurrentEntries() const override { return &entries; }
    const CCalendarModel::HolidayMap* Holidays() const override { return &holidays; }
    // A day that is missing and a day whose list is empty both give null, so callers can take a
    // non-null result to have at least one entry.
    const std::vector<CCalendarEntry>* FindDayEntries(int day) const override
    {
        const auto found = entries.find(day);
        return found == entries.end() || found->second.empty() ? nullptr : &found->second;
    }
    CString GetHolidayName(int day) const override
    {
        const auto found = holidays.find(day);
        return found == holidays.end() ? CString() : found->second;
    }
    bool IsHovered(int kind, int day, int index, const CTreeEntry* pRecord) const override
    {
        return hover && hover->kind == kind && hover->day == day && hover->index == index &&
               hover->pRecord == pRecord;
    }
    CanvasColour GetEntryColour(const CCalendarEntry&) const override { return {1, 2, 3}; }
    void AddHitRegion(const CanvasRect& rect, int kind, int index, int day, CTreeEntry* pRecord,
                      const CCalendarEntry* pEntry) override
    {
        regions.push_back({rect, kind, index, day, pRecord, pEntry});
    }
    void SetScrollBar(const CalendarScrollBar& bar) override { scrollBar = bar; }
    void DrawEntryCard(IDrawingCanvas&, const CanvasRect& rect, const CCalendarEntry& entry,
                       bool large) override
    {
        cards.push_back({rect, &entry, large ? FakeCard::LargeCard : FakeCard::SmallCard});
        // The day comes from the entry's own date, not from where the card is drawn, and the index
        // is 0 for cards and chips alike.
        AddHitRegion(rect, CalendarRegionEntry, 0, CalendarDayNumber(entry.date), entry.record, &entry);
    }
    void DrawMonthChip(IDrawingCanvas&, const CanvasRect& rect, const CCalendarEntry& entry) override
    {
        cards.push_back({rect, &entry, FakeCard::Chip});
        AddHitRegion(rect, CalendarRegionEntry, 0, CalendarDayNumber(entry.date), entry.record, &entry);
    }
    int DrawProjectTag(IDrawingCanvas&, const CanvasRect& rect, const CCalendarEntry& entry, bool) override
    {
        cards.push_back({rect, &entry, FakeCard::Tag});
        // Claims the whole width offered, so whatever the caller places after the tag starts
        // beyond the full rectangle; unlike cards and chips, a tag records no hit region.
        return rect.Width();
    }
    void DrawTextLine(IDrawingCanvas& canvas, CalendarFont font, CanvasColour colour, const CString& text,
                      const CanvasRect& rect, CalendarAlign align) override
    {
        texts.push_back({text, rect, font, colour, align});
        // The canvas gets the Dialog font and flags 0 whatever was asked for; the requested font
        // and alignment are found only in texts. GetTextWidthInFont measures in Dialog too, so
        // widths agree with what is drawn.
        canvas.Text(text, rect, CanvasFont::Dialog, colour, 0);
    }
    int GetTextWidthInFont(IDrawingCanvas& canvas, CalendarFont, const CString& text) override
    {
        return canvas.TextWidth(text, CanvasFont::Dialog);
    }
    void ClipTo(IDrawingCanvas&, const CanvasRect& rect) override { clips.push_back(rect); }
    void RemoveClip(IDrawingCanvas&) override { clips.push_back({}); }

    // Gives the first exact match or null. The pointer goes into texts, so a later DrawTextLine
    // may invalidate it.
    const FakeText* FindText(const CString& text) const
    {
        for (const FakeText& shown : texts)
            if (shown.text == text)
                return &shown;
        return nullptr;
    }
    std::vector<FakeCard> CardsOf(FakeCard::Kind kind) const
    {
        std::vector<FakeCard> found;
        for (const FakeCard& card : cards)
            if (card.kind == kind)
                found.push_back(card);
        return found;
    }
};
