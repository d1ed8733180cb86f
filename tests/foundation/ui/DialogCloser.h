#pragma once
// Closes the next modal dialog from a timer shortly after it has opened, as a user
// answering it would, and keeps what the dialog showed.

#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <functional>

class wxDialog;

// GTK's answers of a native dialog's buttons.
constexpr int kGtkResponseOk = -5;
constexpr int kGtkResponseCancel = -6;
constexpr int kGtkResponseYes = -8;
constexpr int kGtkResponseNo = -9;

// Answers a native GTK dialog (a message box) as a click on one of its buttons would.
void RespondToNativeDialog(wxDialog& dialog, int gtkResponse);
// The folder a native GTK folder chooser shows; empty when it cannot be read.
wxString NativeChooserFolder(wxDialog& dialog);
// The name a native GTK save dialog's name field holds; empty when it cannot be read.
wxString NativeChooserName(wxDialog& dialog);
// Types the name into a native GTK save dialog's name field, as the user would.
void TypeInNativeChooser(wxDialog& dialog, const wxString& name);
// Selects a folder in a native GTK folder chooser; true once the chooser holds it as
// its choice (the chooser loads folders in the background, so it may take a while).
bool SelectInNativeChooser(wxDialog& dialog, const wxString& folder);

class CDialogCloser : public wxModalDialogHook
{
public:
    // Answers false when the dialog is not ready to be closed yet; it is tried again.
    using CloseAction = std::function<bool(wxDialog& dialog)>;

    explicit CDialogCloser(CloseAction close);
    ~CDialogCloser() override;

    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    int OpenedCount() const { return m_opened; }
    bool WasClosedFromTheTimer() const { return m_closedFromTimer; }
    // Kept when the timer closes it: its title and, for message boxes, text and style.
    wxString Title() const { return m_title; }
    wxString Message() const { return m_message; }
    long MessageStyle() const { return m_messageStyle; }
    wxString ShownFolder() const { return m_shownFolder; }

private:
    class CCloseTimer : public wxTimer
    {
    public:
        explicit CCloseTimer(CDialogCloser& closer) : m_closer(closer) {}
        void Notify() override;

    private:
        CDialogCloser& m_closer;
    };

    void CloseNow();

    CloseAction m_close;
    CCloseTimer m_timer{*this};
    wxDialog* m_dialog = nullptr;
    int m_opened = 0;
    int m_tries = 0;
    bool m_closedFromTimer = false;
    wxString m_title;
    wxString m_message;
    long m_messageStyle = 0;
    wxString m_shownFolder;
};

// Lets message boxes reach the real dialog while alive, though the tests run with
// ORVA_BATCH=1.
class CScopedInteractiveMode
{
public:
    CScopedInteractiveMode();
    ~CScopedInteractiveMode();
    CScopedInteractiveMode(const CScopedInteractiveMode&) = delete;
    CScopedInteractiveMode& operator=(const CScopedInteractiveMode&) = delete;

private:
    bool m_wasSet = false;
    wxString m_value;
};
