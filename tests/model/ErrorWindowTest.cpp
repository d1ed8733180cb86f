// Failures reach the error window only through the shower the window side installed.
#include "model/ErrorWindow.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ErrorWindow, WithoutAShowerTheTextGoesToAMessageBox)
{
    // Removes any shower installed before, which would otherwise take the text away from the
    // message box.
    SetErrorWindowShower(nullptr);
    ScopedMessageBoxScript script;
    EXPECT_EQ(ShowErrorWindow(L"Der Ordner ist gesperrt.", L"Verschieben"), 0);
    // With an empty message the title serves as both text and caption.
    EXPECT_EQ(ShowErrorWindow(CString(), L"Kein Verzeichnis"), 0);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"Der Ordner ist gesperrt.", L"Kein Verzeichnis"}));
    EXPECT_EQ(script.ShownCaptions(), (std::vector<CString>{L"Verschieben", L"Kein Verzeichnis"}));
}

TEST(ErrorWindow, TheShowerGetsMessageAndTitleAndItsAnswerIsPassedOn)
{
    std::vector<std::pair<CString, CString>> shown;
    SetErrorWindowShower(
        [&](const CString& message, const CString& title)
        {
            shown.emplace_back(message, title);
            // Differs from the 0 of the message box path, so the result shows whose answer was
            // passed on.
            return 1;
        });
    ScopedMessageBoxScript script;
    EXPECT_EQ(ShowErrorWindow(L"Der Ordner ist gesperrt.", L"Verschieben"), 1);
    // The lambda refers to the local vector, so it must be removed before the test ends.
    SetErrorWindowShower(nullptr);
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(shown,
              (std::vector<std::pair<CString, CString>>{{L"Der Ordner ist gesperrt.", L"Verschieben"}}));
}
