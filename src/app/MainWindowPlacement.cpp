/*
 * Translates between the maximised flag and the show command number in the profile.
 */
#include "app/MainWindowPlacement.h"

#include "platform/AppProfile.h"

namespace
{
constexpr const wchar_t* PlacementSection = L"Settings\\WindowPlacement";
constexpr const wchar_t* ShowCommandEntry = L"ShowCmd";
constexpr int ShowNormal = 1;
constexpr int ShowMaximized = 3;
} // namespace

bool MainWindowOpensMaximized()
{
    // A missing entry reads as maximised; a stored number other than 3 counts as not maximised.
    return GetProfileInt(PlacementSection, ShowCommandEntry, ShowMaximized) == ShowMaximized;
}

void StoreMainWindowMaximized(bool bMaximized)
{
    WriteProfileInt(PlacementSection, ShowCommandEntry, bMaximized ? ShowMaximized : ShowNormal);
}
