// Controls made in code: their kind, face colour, font and menu, and the failures.
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/DialogItems.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/dialogs/TransparentStatic.h"

#include "platform/Menu.h"
#include "platform/MenuResources.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>

namespace
{
// The tests build buttons, a menu button, an owner-drawn label and a drop-down list on a real
// frame and read back what the creating functions set. SetUp makes the frame and registers two
// menu resources, one with a popup and one without, which the menu button tests load by id.
// Controls made with new become children of the frame, so deleting the frame in TearDown destroys
// them. The buttons whose creation must fail live on the stack instead, since no window comes to
// exist that the frame could own.
constexpr UINT MenuWithPopupId = 19990;
constexpr UINT MenuWithoutPopupId = 19991;
constexpr UINT WarningImageId = 12012; // resources/images/12012_warning.png

class ControlCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Controls"));
        // The builder runs when the resource is loaded into a menu. It gives a top level with one
        // popup, and the popup holds the single command 11068.
        RegisterMenuResource(MenuWithPopupId,
                             [](CMenu& menu)
                             {
                                 CMenu popup;
                                 popup.CreatePopupMenu();
                                 popup.AppendMenu(MF_STRING, 11068, L"Jetzt");
                                 menu.AppendMenu(popup, L"Aktualisieren");
                             });
        RegisterMenuResource(MenuWithoutPopupId,
                             [](CMenu& menu) { menu.AppendMenu(MF_STRING, 11068, L"Jetzt"); });
    }
    void TearDown() override
    {
        // The registrations go through a free function and not into the fixture, so passing null
        // here takes the builders back before the next test.
        RegisterMenuResource(MenuWithPopupId, nullptr);
        RegisterMenuResource(MenuWithoutPopupId, nullptr);
        delete m_pFrame;
    }

    static bool HasMessageFont(const wxWindow& control)
    {
        return control.GetFont() == wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    }

    wxFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(ControlCreationTest, ImageButtonHasItsFaceColourFontAndImage)
{
    auto* pButton = new CMFCButton;
    ASSERT_TRUE(CreateImageButton(*pButton, CString(L"Neu"), m_pFrame, 1007, WarningImageId));
    EXPECT_EQ(pButton->GetId(), 1007);
    EXPECT_EQ(pButton->GetLabel(), wxT("Neu"));
    // The three channels are equal, 0xE0 or 224 each, so the order in which the colour value packs
    // them makes no difference to the comparison below.
    EXPECT_EQ(pButton->GetFaceColor(), 0xE0E0E0u);
    EXPECT_EQ(pButton->GetBackgroundColour(), wxColour(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(pButton->GetBitmap().IsOk());
    EXPECT_TRUE(HasMessageFont(*pButton));

    auto* pTextOnly = new CMFCButton;
    // Image id 0 asks for a button with text alone: creation still succeeds and the bitmap stays
    // unset.
    ASSERT_TRUE(CreateImageButton(*pTextOnly, CString(L"Prompt kopieren"), m_pFrame, 1004, 0));
    EXPECT_FALSE(pTextOnly->GetBitmap().IsOk());
}

TEST_F(ControlCreationTest, MenuButtonDropsDownTheFirstSubmenu)
{
    CMenu menu;
    auto* pButton = new CMFCMenuButton;
    ASSERT_TRUE(
        CreateMenuButton(*pButton, &menu, CString(L"Aktualisieren"), m_pFrame, 1000, MenuWithPopupId));
    // The menu was empty before the call, so a submenu here shows that the call loaded the
    // resource into the caller's object.
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    // The button shows a toolkit copy of the first submenu.
    ASSERT_NE(pButton->GetMenu(), nullptr);
    ASSERT_EQ(pButton->GetMenu()->GetMenuItemCount(), 1u);
    // Position 0 is the popup's command, not the outer entry "Aktualisieren", which serves only as
    // the way to the popup.
    EXPECT_EQ(pButton->GetMenu()->FindItemByPosition(0)->GetId(), 11068);
    EXPECT_EQ(pButton->GetMenu()->FindItemByPosition(0)->GetItemLabel(), wxT("Jetzt"));
    EXPECT_EQ(pButton->GetFaceColor(), 0xE0E0E0u);
    EXPECT_TRUE(HasMessageFont(*pButton));
    // Nothing has been picked from the menu yet, and 0 stands for that.
    EXPECT_EQ(pButton->GetMenuResult(), 0);
}

TEST_F(ControlCreationTest, MenuButtonFailsWithoutMenuOrFirstSubmenu)
{
    CMFCMenuButton withoutMenu;
    // The resource id is a good one, so the null menu alone makes the call fail.
    EXPECT_FALSE(CreateMenuButton(withoutMenu, nullptr, CString(L"A"), m_pFrame, 1000, MenuWithPopupId));
    EXPECT_EQ(withoutMenu.GetHandle(), nullptr);

    CMenu menu;
    CMFCMenuButton withoutPopup;
    EXPECT_FALSE(CreateMenuButton(withoutPopup, &menu, CString(L"A"), m_pFrame, 1000, MenuWithoutPopupId));
    // The builder adds one plain item, so a menu left loaded would count 1. The -1 shows that the
    // caller's object holds no menu after the failure.
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
    EXPECT_EQ(withoutPopup.GetHandle(), nullptr);

    CMFCMenuButton unknownResource;
    // The fixture registers nothing under 4711. The menu object from the failed call above is used
    // again, and it must come out without a menu once more.
    EXPECT_FALSE(CreateMenuButton(unknownResource, &menu, CString(L"A"), m_pFrame, 1000, 4711));
    EXPECT_EQ(menu.GetMenuItemCount(), -1);
}

TEST_F(ControlCreationTest, OwnerDrawnLabelAndDropDownList)
{
    auto* pLabel = new CTransparentStatic;
    ASSERT_TRUE(CreateOwnerDrawStatic(*pLabel, CString(L"-"), m_pFrame, 1011));
    EXPECT_EQ(pLabel->GetLabel(), wxT("-"));
    EXPECT_TRUE(HasMessageFont(*pLabel));

    auto* pList = new wxChoice;
    ASSERT_TRUE(CreateDropDownList(*pList, m_pFrame, 1001));
    EXPECT_EQ(pList->GetId(), 1001);
    EXPECT_EQ(pList->GetCount(), 0u);
    EXPECT_TRUE(HasMessageFont(*pList));
}

TEST_F(ControlCreationTest, HideDlgItemHidesOnlyThatControl)
{
    auto* pLabel = new CTransparentStatic(m_pFrame, 1003, wxT("Beschreibung"));
    auto* pOther = new CTransparentStatic(m_pFrame, 1001, wxT("Zeit"));
    m_pFrame->Show();
    HideDlgItem(m_pFrame, 1003);
    // No child has this id; the call must pass over it and leave the other controls as they are.
    HideDlgItem(m_pFrame, 4711);
    EXPECT_FALSE(pLabel->IsShown());
    EXPECT_TRUE(pOther->IsShown());
}
