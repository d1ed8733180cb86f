// The program started under LANG=de_DE.UTF-8: the toolkit's own texts, its question
// boxes, file dialogs, menus, keys and the date of the info line are German too.

#include "StartFixture.h"

#include "../../foundation/ui/DialogCloser.h"

#include "foundation/system/jobs/Clock.h"
#include "platform/AppProfile.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "support/ControlLayoutCheck.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The test's day: Sunday, 27 December 2026, 10:30.
class CFixedClock : public IClock
{
public:
    ULONGLONG GetTick() const override { return 1000; }
    CLocalTime GetLocalNow() const override { return {2026, 12, 27, 10, 30, 0, 0}; }
};

// GTK is loaded with wx; its functions are looked up so that the test needs no GTK headers.
template <class Function> Function GtkFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The text a native GTK dialog's button for a response shows, without the underline of
// its key: its label, or for a stock button the stock item's label in the user's
// language; empty without a button.
wxString NativeButtonText(wxDialog& dialog, int gtkResponse)
{
    // GtkStockItem: stock id, label, modifier, key value, translation domain.
    struct StockItem
    {
        char* id;
        char* label;
        int modifier;
        unsigned keyval;
        char* domain;
    };
    auto widget = GtkFunction<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    auto label = GtkFunction<const char* (*)(void*)>("gtk_button_get_label");
    auto usesStock = GtkFunction<int (*)(void*)>("gtk_button_get_use_stock");
    auto lookup = GtkFunction<int (*)(const char*, StockItem*)>("gtk_stock_lookup");
    void* pButton = widget != nullptr && dialog.GetHandle() != nullptr ? widget(dialog.GetHandle(), gtkResponse) : nullptr;
    const char* text = pButton != nullptr && label != nullptr ? label(pButton) : nullptr;
    if (text == nullptr)
        return wxString();
    StockItem item{};
    if (usesStock != nullptr && usesStock(pButton) && lookup != nullptr && lookup(text, &item) && item.label != nullptr)
        text = item.label;
    // Without the underline that marks the key.
    wxString shown = wxString::FromUTF8(text);
    shown.Replace(wxT("_"), wxEmptyString);
    return shown;
}

wxString NativeTitle(wxDialog& dialog)
{
    auto title = GtkFunction<const char* (*)(void*)>("gtk_window_get_title");
    const char* text = title != nullptr && dialog.GetHandle() != nullptr ? title(dialog.GetHandle()) : nullptr;
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}
constexpr int kGtkResponseAccept = -3;

class GermanTexts : public ProgramStart
{
protected:
    GermanTexts()
    {
        setenv("LANG", "de_DE.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        SetClock(&m_Clock);
        m_pPreviousLog = wxLog::SetActiveTarget(&m_Log);
    }
    ~GermanTexts() override
    {
        if (!m_bClosed)
            Close();
        wxLog::SetActiveTarget(m_pPreviousLog);
        SetClock(nullptr);
    }

    CFixedClock m_Clock;
    wxLogBuffer m_Log;
    wxLog* m_pPreviousLog = nullptr;
};

TEST_F(GermanTexts, AQuestionBoxAsksWithJaNeinAbbrechenInThatOrder)
{
    Start({CopyFixtureProject(L"project_two_documents.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    GetActiveProjectDocument()->SetModifiedFlag(TRUE);
    CScopedInteractiveMode interactive;
    std::vector<wxString> buttons;
    std::vector<std::string> findings;
    CDialogCloser closer(
        [&](wxDialog& dialog)
        {
            std::vector<wxButton*> shown;
            for (wxWindow* pChild : dialog.GetChildren())
                if (auto* pButton = dynamic_cast<wxButton*>(pChild))
                    shown.push_back(pButton);
            std::sort(shown.begin(), shown.end(),
                      [](const wxButton* a, const wxButton* b) { return a->GetPosition().x < b->GetPosition().x; });
            for (wxButton* pButton : shown)
                buttons.push_back(pButton->GetLabel());
            findings = CControlLayoutCheck(&dialog).Findings();
            wxCommandEvent click(wxEVT_BUTTON, IDCANCEL);
            dialog.GetEventHandler()->ProcessEvent(click);
            return true;
        });
    // The user closes the window; the project asks whether to save its changes.
    Frame()->Close();
    PumpFor(100);
    EXPECT_EQ(closer.OpenedCount(), 1);
    EXPECT_EQ(buttons, (std::vector<wxString>{wxT("&Ja"), wxT("&Nein"), wxT("Abbrechen")}));
    EXPECT_EQ(findings, std::vector<std::string>{});
    ASSERT_NE(Frame(), nullptr) << "cancelled, the program stays open";
    GetActiveProjectDocument()->SetModifiedFlag(FALSE);
}

TEST_F(GermanTexts, TheFileDialogsTitleAndButtonsAreGerman)
{
    Start({});
    CScopedInteractiveMode interactive;
    wxString title;
    wxString cancel;
    wxString open;
    CDialogCloser closer(
        [&](wxDialog& dialog)
        {
            title = NativeTitle(dialog);
            cancel = NativeButtonText(dialog, kGtkResponseCancel);
            open = NativeButtonText(dialog, kGtkResponseAccept);
            RespondToNativeDialog(dialog, kGtkResponseCancel);
            return true;
        });
    // "Öffnen" of the file menu.
    EXPECT_TRUE(Frame()->RunCommand(6004));
    ASSERT_TRUE(closer.WasClosedFromTheTimer());
    EXPECT_EQ(title, wxString::FromUTF8("Datei öffnen"));
    EXPECT_EQ(cancel, wxT("Abbrechen"));
    EXPECT_EQ(open, wxString::FromUTF8("Öffnen"));
}

TEST_F(GermanTexts, TheMenuBarHasNoWindowMenuOfItsOwnAndItsKeysWork)
{
    // The menu bar belongs to the classic layout; the ribbon's keeps it detached.
    WriteProfileInt(L"Settings", L"Layout", 1);
    Start({});
    wxMenuBar* pBar = Frame()->GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    std::vector<wxString> menus;
    for (size_t i = 0; i < pBar->GetMenuCount(); ++i)
        menus.push_back(pBar->GetMenuLabel(i));
    EXPECT_EQ(menus, (std::vector<wxString>{wxT("&Datei"), wxT("&Bearbeiten"), wxT("&Erfassen"), wxT("&Index"),
                                            wxT("E&xtras"), wxT("D&okumentenansicht"), wxT("&Fenster"),
                                            wxT("&Hilfe")}));
    // "strg + W" is the toolkit's Ctrl+W, which it shows as "Strg+W" and answers.
    const std::unique_ptr<wxAcceleratorEntry> pKey(pBar->FindItem(6045)->GetAccel());
    ASSERT_NE(pKey, nullptr);
    EXPECT_EQ(pKey->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(pKey->GetKeyCode(), 'W');
    EXPECT_EQ(m_Log.GetBuffer().Find(wxT("accel")), wxNOT_FOUND) << m_Log.GetBuffer();
    int opened = 0;
    Frame()->EnterCommand(6045, [&opened] { ++opened; });
    Frame()->Raise();
    Frame()->SetFocus();
    PumpFor(200);
    wxUIActionSimulator keys;
    keys.MouseMove(Frame()->GetScreenPosition() + wxPoint(400, 300));
    PumpFor(100);
    keys.Char('w', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&opened] { return opened > 0; }));
    PumpFor(200);
    EXPECT_EQ(opened, 1) << "once, by the menu's key or the window's, not by both";
}

TEST_F(GermanTexts, TheInfoLineShowsTodayInTheGermanForm)
{
    Start({});
    wxWindow* pCaption = Frame()->FindWindow(CaptionBarId);
    ASSERT_NE(pCaption, nullptr);
    std::vector<wxString> texts;
    for (wxWindow* pChild : pCaption->GetChildren())
        if (auto* pText = dynamic_cast<wxStaticText*>(pChild))
            texts.push_back(pText->GetLabel());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), wxT("27.12.2026"));
    const std::vector<std::string> findings = CControlLayoutCheck(pCaption).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}
} // namespace
