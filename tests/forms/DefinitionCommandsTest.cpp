// The kit's context menu, the command answers and the two ways a record leaves its parent.
#include "KitTree.h"

#include "../foundation/system/jobs/FakeTime.h"

#include "foundation/system/jobs/Thread.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/CurrentFolder.h"
#include "model/ViewHints.h"
#include "platform/CmdUI.h"
#include "platform/MessageBox.h"
#include "shell/SharedContextMenus.h"

#include <string>

namespace
{
// Stands in for a menu item and keeps what the command state handler does to it. The other
// overrides are empty because the tests look at the enabling alone.
class CEnabledRecorder : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    // The -1 means that Enable was never called, which neither TRUE nor FALSE could express.
    int enabled = -1;
};

// Each item of the menu as "id text" ("-" for a separator, "> text" for a submenu, its
// items indented) with "(grau)" behind a grayed item.
void Describe(const CMenu& menu, const std::string& indent, std::vector<std::string>& lines)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString text;
        // Read by position, because separators and submenus have no command id of their own to ask
        // by.
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        const UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR)
            lines.push_back(indent + "-");
        else if (CMenu* pSub = menu.GetSubMenu(i))
        {
            lines.push_back(indent + "> " + ToUTF8(text));
            // Each level adds two blanks, so the nesting can be read from the flat list of lines.
            Describe(*pSub, indent + "  ", lines);
        }
        else
            lines.push_back(indent + std::to_string(menu.GetMenuItemID(i)) + " " + ToUTF8(text) +
                            ((state & MF_GRAYED) ? " (grau)" : ""));
    }
}

// A missing menu gives an empty list, so a test comparing it fails with a readable difference
// instead of dereferencing null.
std::vector<std::string> Describe(const CMenu* pMenu)
{
    std::vector<std::string> lines;
    if (pMenu != nullptr)
        Describe(*pMenu, "", lines);
    return lines;
}

class KitCommandsTest : public KitTreeTest
{
protected:
    // The tests compare the German texts of the boxes, so the message boxes have to take their
    // texts from the string table.
    KitCommandsTest() { ConnectMessageBoxToStringTable(); }
    ~KitCommandsTest() override
    {
        // Both are globals that outlive the test. The thread count would make the tree busy for
        // the next test, and the current folder could point to a record that is destroyed together
        // with the fixture.
        g_nRunningThreads = 0;
        g_pCurrentFolder = nullptr;
    }
};
} // namespace

TEST_F(KitCommandsTest, TheMenuIsTheSharedObjectLoadedAnewWithoutTheReservedItems)
{
    // The second round is the real check: the first one ends by graying Kopieren, and the next
    // call must show it enabled again.
    for (int round = 0; round < 2; ++round)
    {
        CMenu* pMenu = m_pEins->GetContextMenu();
        // The address is the same in both rounds, so GetContextMenu refills one shared object.
        // Changes made to it last until the next call, and a menu fetched earlier must not be
        // kept.
        ASSERT_EQ(pMenu, GetSharedContextMenu(KitLeafMenuId));
        EXPECT_EQ(Describe(pMenu),
                  (std::vector<std::string>{"> &Popupmenü", "  2001 &Kopieren", "  2000 &Löschen", "  -",
                                            "  2003 &Einfügen", "  13099 Außerhalb (grau)"}))
            << "round " << round;
        pMenu->EnableMenuItem(ID_DEFINITION_KOPIEREN, MF_BYCOMMAND | MF_GRAYED);
    }
    EXPECT_EQ(Describe(m_pContainer->GetContextMenu()),
              (std::vector<std::string>{"> &Popupmenü", "  2001 &Kopieren", "  13004 Neu: 'Blatt'"}))
        << "an emptied submenu and the separator at the end go";
    CRecordProcessingRoot root;
    // The root record has no menu, so callers have to be ready for null.
    EXPECT_EQ(root.GetContextMenu(), nullptr);
}

TEST_F(KitCommandsTest, TheCommandStateAnswersTheClassIdsOnly)
{
    // The leaf's own ids: the three common commands and one of its class. All are answered with 1
    // and enabled.
    for (UINT id : {ID_DEFINITION_LOESCHEN, ID_DEFINITION_KOPIEREN, ID_DEFINITION_EINFUEGEN, 13003u})
    {
        CEnabledRecorder state;
        EXPECT_EQ(m_pEins->OnUpdateCommand(id, &state), 1) << id;
        EXPECT_EQ(state.enabled, TRUE) << id;
    }
    // Ids the leaf does not know, among them 13004, which belongs to the container's menu. The 0
    // leaves them to others, and the item must stay untouched.
    for (UINT id : {13004u, 2002u, 13105u})
    {
        CEnabledRecorder state;
        EXPECT_EQ(m_pEins->OnUpdateCommand(id, &state), 0) << id;
        EXPECT_EQ(state.enabled, -1) << id;
    }
    EXPECT_EQ(m_pEins->OnCommand(13003), 1) << "a class id with nothing to run is handled";
    // The bits above the low 16 are cut off before the id is compared: 0x20000 | 13003 is again
    // 13003.
    EXPECT_EQ(m_pEins->OnCommand(0x20000 | 13003), 1);
    EXPECT_EQ(m_pEins->OnCommand(13004), 0);
    EXPECT_EQ(m_pContainer->OnCommand(13002), 1);
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 2);
}

TEST_F(KitCommandsTest, ABusyTreeRefusesTheDeleteWithItsMessage)
{
    // The delete command is run as on the UI thread, with a loop driven by the fixture's clock, so
    // any waiting costs no real time.
    CUiThreadScope uiThread;
    CFakeUiLoop loop(m_Clock, nullptr);
    // One running thread is enough for the tree to count as busy.
    g_nRunningThreads = 1;
    // The Yes is prepared on purpose: even with it nothing may be deleted, since the box shown is
    // a plain OK message and not the question.
    ScopedMessageBoxScript script({IDYES});
    // Refusing still counts as handled, so the command is not passed on.
    EXPECT_EQ(m_pEins->OnCommand(ID_DEFINITION_LOESCHEN), 1);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Eintrag kann nicht gelöscht werden"));
    EXPECT_EQ(script.ShownTypes()[0] & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 2);
}

TEST_F(KitCommandsTest, NoOrARecordOutsideItsListDeletesNothing)
{
    {
        // Each part has a script in a scope of its own, so the boxes of one are not counted in the
        // next.
        ScopedMessageBoxScript script({IDNO});
        m_pEins->DeleteWithConfirmation();
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Eintrag wirklich löschen?"));
        EXPECT_EQ(script.ShownTypes()[0] & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(script.ShownTypes()[0] & MB_ICONMASK, MB_ICONQUESTION);
    }
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"eins", L"zwei"}));

    // Names the container and its list as its own but is not in that list. As a local object it
    // must not be freed, so the delete has to find the record in the list before it does anything.
    CKitLeaf outside;
    outside.SetParent(m_pContainer);
    outside.SetParentArray(m_pContainer->Elements());
    {
        ScopedMessageBoxScript script({IDYES});
        outside.DeleteWithConfirmation();
        // The question does come, as the list pointer is set; that the record is missing is
        // noticed after the Yes.
        EXPECT_EQ(script.Shown().size(), 1u);
    }
    // Without a list the method returns before asking, and the prepared Yes stays unused.
    CKitLeaf alone;
    {
        ScopedMessageBoxScript script({IDYES});
        alone.DeleteWithConfirmation();
        EXPECT_TRUE(script.Shown().empty()) << "a record without list is not asked about";
    }
    EXPECT_EQ(m_pContainer->Elements()->GetSize(), 2);
    // None of the three attempts may mark the project as changed.
    EXPECT_FALSE(m_Project.IsModified());
}

TEST_F(KitCommandsTest, YesDeletesTellsTheTopDocumentAndClearsTheCurrentRecord)
{
    g_pCurrentFolder = m_pEins;
    ScopedMessageBoxScript script({IDYES});
    // The command destroys the record, so the fixture's pointer is cleared first. The local copy
    // is needed to start the command and serves afterwards as a bare address to compare; it must
    // not be dereferenced.
    CKitLeaf* pEins = m_pEins;
    m_pEins = nullptr;
    pEins->OnCommand(ID_DEFINITION_LOESCHEN);
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"zwei"}));
    // The global pointed to the deleted record and would dangle if the delete did not clear it.
    EXPECT_EQ(g_pCurrentFolder, nullptr);
    EXPECT_TRUE(m_Project.IsModified());
    ASSERT_FALSE(m_View.hints.empty());
    EXPECT_EQ(m_View.hints[0].hint, kHintEntryDeleted);
    EXPECT_EQ(m_View.hints[0].entry, pEins);
}

TEST_F(KitCommandsTest, RemoveFromParentTakesTheRecordOutWithoutAQuestion)
{
    ScopedMessageBoxScript script;
    // Same removal as above but without asking, so the decision lies with the caller. The result
    // tells whether there was a parent to leave.
    EXPECT_TRUE(m_pZwei->RemoveEntryFromParent());
    m_pZwei = nullptr;
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(Designations(m_pContainer->Elements()), (std::vector<std::wstring>{L"eins"}));
    EXPECT_TRUE(m_Project.IsModified());
    CKitLeaf alone;
    // A record without a parent gives false and stays as it is.
    EXPECT_FALSE(alone.RemoveEntryFromParent());
}
