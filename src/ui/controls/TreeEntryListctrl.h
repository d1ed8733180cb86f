#pragma once
// A sortable list whose rows stand for records: a row's item data is the record it
// shows, or none. It reports user input through six signals, colours rows by their
// record and keeps itself consistent with the project trees: the rows of a deleted
// record, or of one below it, disappear, and leaving any document empties the list.
// The result lists of the panes derive from it. While the list or a window around it is
// being taken apart, no report of its rows reaches a handler (the list's own, those of
// derived lists or of the pane): the toolkit's list reports the selection it loses on
// the way, when those handlers may be gone.

#include "foundation/system/jobs/Signal.h"
#include "platform/Object.h"
#include "ui/controls/ListCtrlEx.h"

class CTreeEntry;

class CTreeEntryListctrl : public CListCtrlEx, public CObject
{
public:
    // Subscribes to entry-deleted and document-left under the list's key.
    CTreeEntryListctrl();
    // Unsubscribes both before the signals go, so no notice reaches a list being destroyed,
    // and empties the rows while their reports are still held back.
    ~CTreeEntryListctrl() override;

    bool Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Sees every key press of the rows before the list does. Enter emits
    // m_SignalCtrlEnter with Ctrl held, else m_SignalEnter, and is handled (TRUE);
    // other keys, and no event, are left to the list (FALSE).
    virtual BOOL PreTranslateMessage(wxKeyEvent* pKeyDown);
    // Green RGB(64,255,64) for a row whose column 0 is "-"; else the record's colour;
    // without a record RGB(212,212,255) and RGB(236,236,255) alternately.
    COLORREF GetRowColor(int row, DWORD_PTR itemData) override;
    // Binds the row to the record; 0, changing nothing, without window or for a row
    // that does not exist.
    virtual BOOL SetItemEntry(int row, CTreeEntry* pEntry);

    CSignal m_SignalLButtonDown;
    CSignal m_SignalCtrlEnter;
    CSignal m_SignalDoubleClick;
    CSignal m_SignalEnter;
    // Selection, focus or check of any row changed; these changes stay with the list.
    CSignal m_SignalItemChanged;
    CSignal m_SignalRButtonDown;

protected:
    // The row's record, when it still lives.
    static CTreeEntry* LiveEntryOf(DWORD_PTR itemData);
    bool TryBefore(wxEvent& event) override;

private:
    bool HasWindow() const;
    void RemoveRowsOf(CTreeEntry* pDeleted);
    void RemoveAllRows();
    void OnRowsKeyDown(wxKeyEvent& event);
    void OnItemChanged(wxListEvent& event);

    bool m_bTakenApart = false;
};
