// The desktop's file dialog as the file picker opens it: a modal-dialog hook answers it
// before it shows, as the user's Cancel would, and keeps what it was given; and the real
// dialog and question box worked as the user does, pictures kept for a reviewer.
#include "ui/dialogs/FilePicker.h"

#include "../../foundation/system/files/ScratchFolder.h"
#include "../../foundation/ui/DialogCloser.h"
#include "../../options/ui/render/ScreenCapture.h"
#include "GermanToolkitTexts.h"
#include "platform/MessageBox.h"
#include "platform/ui/WxMessageBox.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>

#include <dlfcn.h>

#include <clocale>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace
{
class CFileDialogAnswer : public wxModalDialogHook
{
public:
    CFileDialogAnswer() { Register(); }
    ~CFileDialogAnswer() override { Unregister(); }

    int Enter(wxDialog* pDialog) override
    {
        auto* pFileDialog = dynamic_cast<wxFileDialog*>(pDialog);
        if (pFileDialog == nullptr)
            return wxID_NONE;
        ++m_opened;
        m_wildcard = pFileDialog->GetWildcard();
        m_directory = pFileDialog->GetDirectory();
        m_fileName = pFileDialog->GetFilename();
        m_saveStyle = pFileDialog->HasFlag(wxFD_SAVE);
        m_asksBeforeOverwriting = pFileDialog->HasFlag(wxFD_OVERWRITE_PROMPT);
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    int m_opened = 0;
    wxString m_wildcard;
    wxString m_directory;
    wxString m_fileName;
    bool m_saveStyle = false;
    bool m_asksBeforeOverwriting = true;
};
} // namespace

TEST(WxFilePickerTest, SaveDialogGetsTheStartNameAndTheFilterInWxForm)
{
    CFileDialogAnswer answer;
    CString chosen = L"unverändert";
    EXPECT_FALSE(GetFilePicker().PickSaveFile(CString(L"/home/anna/Berichte/mai.csv"),
                                              CString(L"CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*||"),
                                              chosen));
    EXPECT_EQ(answer.m_opened, 1);
    EXPECT_EQ(chosen, CString(L"unverändert"));
    EXPECT_EQ(answer.m_wildcard, wxT("CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(answer.m_directory, wxT("/home/anna/Berichte"));
    EXPECT_EQ(answer.m_fileName, wxT("mai.csv"));
    EXPECT_TRUE(answer.m_saveStyle);
    EXPECT_FALSE(answer.m_asksBeforeOverwriting);
}

namespace
{
constexpr int kGtkResponseAccept = -3;
constexpr const wchar_t* ToolbarFilter = L"ORVA-Symbolleisten (*.orvabar)|*.orvabar|Alle Dateien (*.*)|*.*||";

// GTK is loaded with wx; its functions are looked up so that the test needs no GTK headers.
template <class Function> Function GtkFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The native dialog's window on the screen, its frame included.
wxImage CaptureNativeDialog(wxDialog& dialog)
{
    struct GdkRectangle
    {
        int x, y, width, height;
    };
    auto gdkWindow = GtkFunction<void* (*)(void*)>("gtk_widget_get_window");
    auto extents = GtkFunction<void (*)(void*, GdkRectangle*)>("gdk_window_get_frame_extents");
    void* pWindow =
        gdkWindow != nullptr && dialog.GetHandle() != nullptr ? gdkWindow(dialog.GetHandle()) : nullptr;
    if (pWindow == nullptr || extents == nullptr)
        return wxImage();
    GdkRectangle rect{};
    extents(pWindow, &rect);
    return CaptureScreen(wxRect(rect.x, rect.y, rect.width, rect.height));
}

// What the program's question box shows: its text in one line, its buttons, the default one.
struct ShownQuestion
{
    wxString text;
    std::vector<wxString> buttons;
    wxString defaultButton;
};

ShownQuestion ReadQuestion(wxDialog& box)
{
    ShownQuestion shown;
    for (wxWindow* pChild : box.GetChildren())
    {
        if (auto* pText = dynamic_cast<wxStaticText*>(pChild))
        {
            shown.text = pText->GetLabel();
            shown.text.Replace(wxT("\n"), wxT(" "));
        }
        if (auto* pButton = dynamic_cast<wxButton*>(pChild))
        {
            shown.buttons.push_back(pButton->GetLabel());
            if (box.GetDefaultItem() == pButton)
                shown.defaultButton = pButton->GetLabel();
        }
    }
    return shown;
}

// The real save dialog and the program's question box, worked in turn: each showing of the
// dialog takes the next typed name (a cancel when none is left), each question the next
// reply; each showing of the dialog is seen once in the names it showed. The toolkit's
// texts are German, as the program loads them under a German desktop.
class RealSaveDialog : public ::testing::Test
{
protected:
    RealSaveDialog()
    {
        // The desktop's own texts of the dialog, as under a German desktop.
        m_previousLocale = setlocale(LC_ALL, nullptr);
        setlocale(LC_ALL, "de_DE.UTF-8");
        InstallWxMessageBoxHandler();
    }
    ~RealSaveDialog() override
    {
        SetMessageBoxHandler(nullptr);
        setlocale(LC_ALL, m_previousLocale.c_str());
    }

    CString InFolder(const char* name) const { return FromUTF8(m_folder / name); }

    BOOL Pick(std::deque<wxString> names, std::deque<int> replies, CString& chosen)
    {
        CDialogCloser closer(
            [&](wxDialog& dialog)
            {
                if (dynamic_cast<wxFileDialog*>(&dialog) != nullptr)
                {
                    const wxString folder = NativeChooserFolder(dialog);
                    // The chooser takes up its folder a while after it shows.
                    if (folder.empty())
                        return false;
                    shownFolders.push_back(folder);
                    shownNames.push_back(NativeChooserName(dialog));
                    if (names.empty())
                    {
                        RespondToNativeDialog(dialog, kGtkResponseCancel);
                        return true;
                    }
                    if (!m_dialogPicture.empty())
                        CaptureNativeDialog(dialog).SaveFile(wxString::FromUTF8(m_dialogPicture),
                                                             wxBITMAP_TYPE_PNG);
                    TypeInNativeChooser(dialog, names.front());
                    names.pop_front();
                    RespondToNativeDialog(dialog, kGtkResponseAccept);
                    return true;
                }
                // A round for the box to be drawn before it is read and kept as a picture.
                if (!std::exchange(m_boxSeen, true))
                    return false;
                m_boxSeen = false;
                questions.push_back(ReadQuestion(dialog));
                if (!m_questionPicture.empty())
                    CaptureWindow(&dialog).SaveFile(wxString::FromUTF8(m_questionPicture), wxBITMAP_TYPE_PNG);
                const int reply = replies.empty() ? IDCANCEL : replies.front();
                if (!replies.empty())
                    replies.pop_front();
                wxCommandEvent click(wxEVT_BUTTON, reply);
                click.SetEventObject(dialog.FindWindow(reply));
                dialog.ProcessWindowEvent(click);
                return true;
            });
        return GetFilePicker().PickSaveFile(InFolder("Symbolleisten.orvabar"), ToolbarFilter, chosen);
    }

    std::string m_previousLocale;
    CScopedGermanToolkitTexts m_german;
    CScratchFolder m_folder;
    CScopedInteractiveMode m_interactive;
    // A window test's screen shows no later drawing after a capture: one picture a test,
    // of the dialog or of the question box.
    std::string m_dialogPicture;
    std::string m_questionPicture;
    bool m_boxSeen = false;
    std::vector<wxString> shownFolders;
    std::vector<wxString> shownNames;
    std::vector<ShownQuestion> questions;
};
} // namespace

TEST_F(RealSaveDialog, ATypedNameGetsTheFiltersExtension)
{
    m_dialogPicture = "file_picker_save_dialog.png";
    CString chosen;
    EXPECT_TRUE(Pick({wxT("Leisten")}, {}, chosen));
    EXPECT_EQ(chosen, InFolder("Leisten.orvabar"));
    EXPECT_TRUE(questions.empty()) << "no file of that name";
    EXPECT_EQ(shownNames, std::vector<wxString>{wxT("Symbolleisten.orvabar")});
    EXPECT_EQ(shownFolders, std::vector<wxString>{wxString::FromUTF8(m_folder.Path())});
}

TEST_F(RealSaveDialog, AnExistingFileIsAskedForWithJaAndNeinAndNeinShowsTheDialogAgain)
{
    CScratchFolder::Write(m_folder / "Leisten.orvabar", "alt");
    m_questionPicture = "file_picker_replace_question.png";
    CString chosen = L"unverändert";
    EXPECT_FALSE(Pick({wxT("Leisten")}, {IDNO}, chosen));
    EXPECT_EQ(chosen, CString(L"unverändert"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text,
              wxString::FromUTF8(
                  "Datei „Leisten.orvabar“ existiert bereits, möchten Sie diese wirklich überschreiben?"));
    EXPECT_EQ(questions[0].buttons, (std::vector<wxString>{wxT("&Ja"), wxT("&Nein")}));
    EXPECT_EQ(questions[0].defaultButton, wxT("&Nein"));
    // After Nein the dialog again, at the name asked for; cancelled there.
    EXPECT_EQ(shownNames, (std::vector<wxString>{wxT("Symbolleisten.orvabar"), wxT("Leisten.orvabar")}));
    EXPECT_EQ(CScratchFolder::Read(m_folder / "Leisten.orvabar"), "alt");
}

TEST_F(RealSaveDialog, JaTakesTheExistingFile)
{
    CScratchFolder::Write(m_folder / "Leisten.orvabar", "alt");
    CString chosen;
    EXPECT_TRUE(Pick({wxT("Leisten")}, {IDYES}, chosen));
    EXPECT_EQ(chosen, InFolder("Leisten.orvabar"));
    EXPECT_EQ(questions.size(), 1u);
}
