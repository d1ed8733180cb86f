#pragma once
// Helpers of the control tests: the main window, counting signal receivers and the
// texts of list rows.

#include "foundation/system/jobs/Signal.h"

#include <wx/app.h>
#include <wx/listctrl.h>

#include <string>
#include <vector>

inline wxWindow* MainWindow()
{
    return wxTheApp->GetTopWindow();
}

// Counts the emissions of the signals it is connected to.
class CSignalCounter
{
public:
    void Connect(CSignal& signal)
    {
        signal.Connect(&m_slot);
        m_slot.SetHandler(&m_handler);
        m_slot.AddSignal(&signal);
    }
    int Count() const { return m_handler.count; }

private:
    class CHandler : public ISignalHandler
    {
    public:
        void OnSignal(CSlot*, CSignalParameter*) override { ++count; }
        int count = 0;
    };
    CHandler m_handler;
    CSlot m_slot;
};

// The texts of one column, top to bottom.
inline std::vector<std::string> ColumnTexts(const wxListCtrl& list, int column = 0)
{
    std::vector<std::string> texts;
    for (long row = 0; row < list.GetItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column).utf8_string());
    return texts;
}

inline std::vector<long> SelectedRows(const wxListCtrl& list)
{
    std::vector<long> rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
    {
        if (list.GetItemState(row, wxLIST_STATE_SELECTED) != 0)
            rows.push_back(row);
    }
    return rows;
}
