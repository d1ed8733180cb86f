#pragma once
// What every parameter dialog does when it opens and when its size changes: it is
// placed over the main window, and its size handler follows the size rule of
// DialogSizeRule.h once the setup is done, from the third size notification on (the
// ones before come from the setup itself). A size notification that the handler's own
// resizing causes is ignored through the dialog class's own flag, passed in.

#include <atomic>

class CAbstractLayout;
class wxDialog;
class wxSizeEvent;

class CParameterDialogSizing
{
public:
    explicit CParameterDialogSizing(std::atomic<int>& classSizingFlag) : m_ClassSizingFlag(classSizingFlag) {}

    void SetSetupDone() { m_bSetupDone = true; }
    bool IsSetupDone() const { return m_bSetupDone; }
    int GetSizeNotifications() const { return m_nSizeNotifications; }

    // A height of 0 in the notification resets the dialog to its preferred size.
    void OnSize(wxDialog* pDialog, CAbstractLayout& layout, const wxSizeEvent& event);

private:
    std::atomic<int>& m_ClassSizingFlag;
    bool m_bSetupDone = false;
    int m_nSizeNotifications = 0;
};

// Centres the dialog's current size over the main window (the screen without one) and
// gives it 200 x 24 pixels, which the size handler then replaces.
void PlaceOverMainWindow(wxDialog* pDialog);
