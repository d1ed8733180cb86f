/*
 * Closes modal dialogs from a timer so that tests can run them unattended. The hook's Enter notes
 * the dialog and starts the timer; each tick then waits until the dialog is ready, records its
 * texts and calls the action given by the test. An action that returns false is called again after
 * another delay, up to a limit. The helpers reach the native GTK dialog through functions looked
 * up at run time, and a scoped class takes ORVA_BATCH out of the environment for its lifetime.
 */
#include "DialogCloser.h"

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>

#include <cstdlib>

#include <dlfcn.h>

namespace
{
constexpr int kCloseDelayMs = 300;
// After this many tries the dialog is cancelled, so that a failing test cannot hang.
constexpr int kMaxTries = 30;

// GTK is loaded with wx; its functions are looked up so that the tests need not be
// built against GTK's headers.
template <class Function> Function GtkFunction(const char* name)
{
    // Searches the libraries already loaded and gives null for an unknown name, so callers test
    // the result before they call it.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// A text the native GTK file chooser answers through the function, which the caller frees.
wxString NativeChooserText(wxDialog& dialog, const char* function)
{
    using Answer = char* (*)(void* chooser);
    using Free = void (*)(void* memory);
    auto answer = GtkFunction<Answer>(function);
    auto release = GtkFunction<Free>("g_free");
    // g_free is required before the question is asked, because the answer could not be released
    // without it.
    if (answer == nullptr || release == nullptr || dialog.GetHandle() == nullptr)
        return wxString();
    char* text = answer(dialog.GetHandle());
    if (text == nullptr)
        return wxString();
    // The text is copied into the wxString before its memory is released.
    const wxString shown = wxString::FromUTF8(text);
    release(text);
    return shown;
}
} // namespace

void RespondToNativeDialog(wxDialog& dialog, int gtkResponse)
{
    using DialogResponse = void (*)(void* dialog, int response);
    if (dialog.GetHandle() == nullptr)
        return;
    if (auto respond = GtkFunction<DialogResponse>("gtk_dialog_response"))
        respond(dialog.GetHandle(), gtkResponse);
}

wxString NativeChooserFolder(wxDialog& dialog)
{
    return NativeChooserText(dialog, "gtk_file_chooser_get_current_folder");
}

wxString NativeChooserName(wxDialog& dialog)
{
    return NativeChooserText(dialog, "gtk_file_chooser_get_current_name");
}

void TypeInNativeChooser(wxDialog& dialog, const wxString& name)
{
    using SetName = void (*)(void* chooser, const char* name);
    if (auto setName = GtkFunction<SetName>("gtk_file_chooser_set_current_name");
        setName != nullptr && dialog.GetHandle() != nullptr)
        setName(dialog.GetHandle(), name.utf8_str());
}

// Tells whether the chooser already held the folder when called. If not, it asks for the folder
// and still returns false, so a close action can return this result and have it checked again on
// the next tick.
bool SelectInNativeChooser(wxDialog& dialog, const wxString& folder)
{
    using Selected = char* (*)(void* chooser);
    using Select = int (*)(void* chooser, const char* path);
    using Free = void (*)(void* memory);
    auto selected = GtkFunction<Selected>("gtk_file_chooser_get_filename");
    auto select = GtkFunction<Select>("gtk_file_chooser_select_filename");
    auto release = GtkFunction<Free>("g_free");
    if (selected == nullptr || select == nullptr || release == nullptr || dialog.GetHandle() == nullptr)
        return false;
    char* current = selected(dialog.GetHandle());
    const bool held = current != nullptr && wxString::FromUTF8(current) == folder;
    // g_free accepts null, so a chooser without a selection needs no case of its own.
    release(current);
    if (!held)
        select(dialog.GetHandle(), folder.utf8_str());
    return held;
}

CDialogCloser::CDialogCloser(CloseAction close) : m_close(std::move(close))
{
    Register();
}

CDialogCloser::~CDialogCloser()
{
    // The timer stops first, so that no tick comes once the hook is being taken down.
    m_timer.Stop();
    Unregister();
}

int CDialogCloser::Enter(wxDialog* dialog)
{
    m_dialog = dialog;
    // Tries are counted for each dialog, while m_opened goes on counting over all of them.
    m_tries = 0;
    ++m_opened;
    m_timer.StartOnce(kCloseDelayMs);
    return wxID_NONE; // show it
}

void CDialogCloser::Exit(wxDialog* /*dialog*/)
{
    m_timer.Stop();
    // A late tick then finds no dialog and returns at once.
    m_dialog = nullptr;
}

void CDialogCloser::CCloseTimer::Notify()
{
    m_closer.CloseNow();
}

void CDialogCloser::CloseNow()
{
    if (m_dialog == nullptr)
        return;
    // Waiting for the handle or the folder uses up tries as well. With 30 tries 300 ms apart, the
    // dialog is given up after about nine seconds.
    if (++m_tries > kMaxTries)
    {
        // A message box is ended by a response to its native dialog, the other dialogs through
        // EndModal. Neither way sets m_closedFromTimer, which is kept for a close by the action.
        if (dynamic_cast<wxMessageDialog*>(m_dialog) != nullptr)
            RespondToNativeDialog(*m_dialog, kGtkResponseCancel);
        else
            m_dialog->EndModal(wxID_CANCEL);
        return;
    }
    // A native message box exists only once it runs; wait for it.
    if (m_dialog->GetHandle() == nullptr)
    {
        m_timer.StartOnce(kCloseDelayMs);
        return;
    }
    m_title = m_dialog->GetTitle();
    if (auto* box = dynamic_cast<wxMessageDialog*>(m_dialog))
    {
        m_title = box->GetCaption();
        m_message = box->GetMessage();
        m_messageStyle = box->GetMessageDialogStyle();
    }
    if (auto* folders = dynamic_cast<wxDirDialog*>(m_dialog))
    {
        // For a folder dialog the message is recorded as the title, replacing the one taken above.
        m_title = folders->GetMessage();
        m_shownFolder = NativeChooserFolder(*folders);
        // The chooser takes up its folder a while after it shows; under load that is later.
        if (m_shownFolder.empty())
        {
            m_timer.StartOnce(kCloseDelayMs);
            return;
        }
    }
    // The texts are recorded before the action runs, as it may end the dialog.
    if (!m_close(*m_dialog))
    {
        m_timer.StartOnce(kCloseDelayMs);
        return;
    }
    m_closedFromTimer = true;
}

CScopedInteractiveMode::CScopedInteractiveMode()
{
    if (const char* value = std::getenv("ORVA_BATCH"))
    {
        // A flag of its own tells a variable set to an empty value from one that was not set.
        m_wasSet = true;
        // The value is copied because the pointer from getenv may not outlast the unsetenv below.
        m_value = wxString::FromUTF8(value);
    }
    unsetenv("ORVA_BATCH");
}

CScopedInteractiveMode::~CScopedInteractiveMode()
{
    if (m_wasSet)
        setenv("ORVA_BATCH", m_value.utf8_str(), 1);
}
