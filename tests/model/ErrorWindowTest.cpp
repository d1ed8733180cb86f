// Failures reach the error window only through the shower the window side installed.
#include "model/ErrorWindow.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ErrorWindow, WithoutAShowerNothingIsShown)
{
    SetErrorWindowShower(nullptr);
    EXPECT_EQ(ShowErrorWindow(L"Der Ordner ist gesperrt.", L"Verschieben"), 0);
}

TEST(ErrorWindow, TheShowerGetsMessageAndTitleAndItsAnswerIsPassedOn)
{
    std::vector<std::pair<CString, CString>> shown;
    SetErrorWindowShower(
        [&](const CString& message, const CString& title)
        {
            shown.emplace_back(message, title);
            return 1;
        });
    EXPECT_EQ(ShowErrorWindow(L"Der Ordner ist gesperrt.", L"Verschieben"), 1);
    SetErrorWindowShower(nullptr);
    EXPECT_EQ(shown,
              (std::vector<std::pair<CString, CString>>{{L"Der Ordner ist gesperrt.", L"Verschieben"}}));
}
