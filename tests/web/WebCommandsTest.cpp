// The web records in the project tree: their names, icons and lists, their menus and
// commands, and where new, pasted, dropped and copied records go.
#include "WebTestSupport.h"

#include "../model/FakeTreeControl.h"
#include "../platform/MemoryOleClipboard.h"
#include "support/core/OfferedData.h"

#include "model/ViewHints.h"
#include "platform/Menu.h"
#include "platform/RegisteredNames.h"
#include "web/WebPaste.h"

#include <utility>
#include <vector>

namespace
{
using Items = std::vector<std::pair<UINT, std::string>>;

// Reads the first popup of the record's context menu into pairs of command id and UTF-8 text, in
// menu order. A record without a menu or popup gives an empty list, so a comparison fails instead
// of the run crashing on a null pointer.
Items MenuItemsOf(CTreeEntry& record)
{
    Items items;
    CMenu* pMenu = record.GetContextMenu();
    CMenu* pPopup = pMenu != nullptr ? pMenu->GetSubMenu(0) : nullptr;
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
    {
        CString text;
        const UINT id = pPopup->GetMenuItemID(i);
        pPopup->GetMenuString(id, text, MF_BYCOMMAND);
        items.emplace_back(id, ToUTF8(text));
    }
    return items;
}

// The clipboard text of the record as CF_UNICODETEXT, as a text editor would offer it.
COleDataObject AsPlainText(const std::string& xml)
{
    return Offering(CF_UNICODETEXT, Utf16Bytes(FromUTF8(xml)));
}

// Offers the record's XML under its own registered format without calling Copy, so a drop can be
// tried apart from the clipboard. Ids of registered formats lie between 0xC000 and 0xFFFF, so the
// cast to the 16-bit CLIPFORMAT loses nothing.
COleDataObject AsOwnFormat(CTreeEntry& record)
{
    return Offering(static_cast<CLIPFORMAT>(record.GetClipboardFormat()), Utf16Bytes(record.BuildClipboardXml()));
}

class WebCommandsTest : public WebProjectTest
{
protected:
    // The record the last "mark" hint named.
    CTreeEntry* LastMarked() const
    {
        // Walks back from the newest hint, so hints of other kinds sent after the mark do not hide
        // it.
        for (auto it = m_View.hints.rbegin(); it != m_View.hints.rend(); ++it)
            if (it->hint == kHintEntryMarked)
                return it->entry;
        return nullptr;
    }
};

TEST_F(WebCommandsTest, TheTreeShowsFixedNamesForServersAndFoldersAndTheirOwnIcons)
{
    // A session with no user and no document, which the tree shows as "-". Session(0) has both,
    // and its name joins them with a hyphen: "amueller" and "Rechnung.pdf".
    CWebSession session;
    const struct
    {
        CTreeEntry* record;
        const char* name;
        int image;
        const char* help;
    } cases[] = {
        {m_pServer, "Web-Server", 13, "FormCSessionServer.htm"},
        {m_pUsers, "Ordner Benutzer", 10, "FormCWebUsers.htm"},
        {User(0), "amueller", 9, "FormCWebUser.htm"},
        {m_pSessions, "Sessions", 11, "FormCWebSessions.htm"},
        {Session(0), "amueller-Rechnung.pdf", 12, "FormCWebSession.htm"},
        {&session, "-", 12, "FormCWebSession.htm"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ToUTF8(c.record->GetDisplayName()), c.name);
        EXPECT_EQ(c.record->GetImageIndex(), c.image) << c.name;
        EXPECT_EQ(ToUTF8(c.record->GetHelpPage()), c.help);
        // Registering a name again gives the id it already has, so equal ids mean the record
        // registered its type name plus "_xml".
        EXPECT_EQ(c.record->GetClipboardFormat(), RegisterClipboardFormatW(c.record->GetTypeName() + L"_xml"));
        // A failed registration gives 0; without this check two failures would pass as equal
        // above.
        EXPECT_NE(c.record->GetClipboardFormat(), 0u);
    }
}

TEST_F(WebCommandsTest, ChildListsAreFoundByTheirExactNamesAndMadeOnFirstUse)
{
    CSessionServer server;
    EXPECT_FALSE(server.HasWebUsers());
    // Null stands for no list and gets the empty name, even before a list has been asked for.
    EXPECT_EQ(server.GetChildArrayTypeName(nullptr), CString());
    CObArray* pUsers = server.GetChildArrayByTypeName(L"WebUsers");
    ASSERT_NE(pUsers, nullptr);
    EXPECT_EQ(server.GetChildArrayTypeName(pUsers), CString(L"WebUsers"));
    // The request above made the list, but an empty list still counts as having no users folders.
    EXPECT_FALSE(server.HasWebUsers());
    EXPECT_NE(server.GetChildArrayByTypeName(L"WebSessions"), nullptr);
    EXPECT_EQ(server.GetChildArrayByTypeName(L"websessions"), nullptr);
    // The list names follow no common pattern: a sessions folder calls its list "WebSession", a
    // users folder "WebUsers". The server has a "WebUsers" list as well, but that one holds
    // folders, so the same name leads to different records depending on who is asked.
    CWebSessions sessions;
    EXPECT_NE(sessions.GetChildArrayByTypeName(L"WebSession"), nullptr);
    EXPECT_EQ(sessions.GetChildArrayByTypeName(L"WebSessions"), nullptr);
    CWebUsers users;
    EXPECT_NE(users.GetChildArrayByTypeName(L"WebUsers"), nullptr);
    EXPECT_EQ(users.GetChildArrayByTypeName(L"WebUser"), nullptr);
    // The kind of record decides, not membership: User(0) sits in another folder and is accepted
    // all the same.
    EXPECT_EQ(users.CanContain(User(0)), 1);
    EXPECT_EQ(users.CanContain(Session(0)), 0);
    EXPECT_EQ(m_pServer->CanContain(m_pUsers), 1);
    EXPECT_EQ(m_pServer->CanContain(m_pServer), 0);
}

TEST_F(WebCommandsTest, EachRecordBuildsItsOwnMenu)
{
    // Ids, texts and order are all compared. The menus of users and sessions end after the paste
    // entry, while the folders and the server add one entry for each kind of child they can
    // create.
    const struct
    {
        CTreeEntry* record;
        Items items;
    } cases[] = {
        {m_pServer,
         {{19146, "Kopieren"},
          {19147, "Löschen"},
          {19148, "Einfügen"},
          {19149, "Neuer Ordner Benutzer"},
          {19150, "Neuer Ordner für Sessions"}}},
        {m_pUsers, {{19121, "Kopieren"}, {19122, "Löschen"}, {19123, "Einfügen"}, {19124, "Neuer Benutzer"}}},
        {User(0), {{19114, "Kopieren"}, {19115, "Löschen"}, {19116, "Einfügen"}}},
        {m_pSessions, {{19130, "Kopieren"}, {19131, "Löschen"}, {19132, "Einfügen"}, {19133, "Neue Session"}}},
        {Session(0), {{19138, "Kopieren"}, {19139, "Löschen"}, {19140, "Einfügen"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuItemsOf(*c.record), c.items) << ToUTF8(c.record->GetTypeName());
    // Each record keeps a menu of its own.
    EXPECT_NE(User(0)->GetContextMenu(), User(1)->GetContextMenu());
}

TEST_F(WebCommandsTest, OnlyTheCommandsThatCreateChildrenAreReportedAndNoCommandClaimsToBeHandled)
{
    // Copy and paste commands answer 0 here just as the create commands answer 1, so a 0 does not
    // mean that the record's menu lacks the command.
    const struct
    {
        CTreeEntry* record;
        UINT command;
        int handled;
    } cases[] = {
        {m_pServer, 19149, 1}, {m_pServer, 19150, 1},   {m_pServer, 19146, 0}, {m_pUsers, 19124, 1},
        {m_pUsers, 19121, 0},  {m_pSessions, 19133, 1}, {User(0), 19114, 0},   {Session(0), 19140, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.record->OnUpdateCommand(c.command, nullptr), c.handled) << c.command;
    // The answer is 0 although the command did its work: the folder's two sample users have become
    // three. A caller cannot tell from the result whether anything was created.
    EXPECT_EQ(m_pUsers->OnCommand(19124), 0);
    EXPECT_EQ(Count(m_pUsers->UserList()), 3);
}

TEST_F(WebCommandsTest, NewUsersGoToTheEndNewSessionsAndFoldersToTheFront)
{
    // Two sample users sit at 0 and 1, so the new ones land at 2 and 3 and the last mark names the
    // one at 3.
    m_pUsers->OnCommand(19124);
    m_pUsers->OnCommand(19124);
    ASSERT_EQ(Count(m_pUsers->UserList()), 4);
    EXPECT_EQ(User(0)->GetAnmeldename(), CString(L"amueller"));
    EXPECT_EQ(User(3)->GetAutomatischAusloggen(), CString(L"1:00"));
    EXPECT_EQ(LastMarked(), User(3));
    EXPECT_EQ(User(3)->IsNew(), 1);
    EXPECT_TRUE(m_Document.IsModified());

    m_pSessions->OnCommand(19133);
    // Kept by pointer to tell the two new sessions apart. The second one goes to 0 and pushes this
    // one to 1, which leaves the sample's "Rechnung.pdf", once at 0, at 2.
    CWebSession* pFirstNew = Session(0);
    m_pSessions->OnCommand(19133);
    ASSERT_EQ(Count(m_pSessions->SessionList()), 4);
    EXPECT_EQ(Session(1), pFirstNew);
    EXPECT_EQ(LastMarked(), Session(0));
    EXPECT_EQ(Session(2)->GetDokument(), CString(L"Rechnung.pdf"));

    // New folders go to the front of the server's lists, so the sample's folders move from 0 to 1.
    m_pServer->OnCommand(19149);
    m_pServer->OnCommand(19150);
    EXPECT_EQ(Count(m_pServer->WebUsersList()), 2);
    EXPECT_EQ(At<CWebUsers>(m_pServer->WebUsersList(), 1), m_pUsers);
    EXPECT_EQ(Count(m_pServer->WebSessionsList()), 2);
    EXPECT_EQ(At<CWebSessions>(m_pServer->WebSessionsList(), 1), m_pSessions);
}

TEST_F(WebCommandsTest, AUserPastedOnAFolderIsAppendedAndDroppedOnItIsPutFirst)
{
    CMemoryOleClipboard clipboard;
    User(0)->Copy();
    m_pUsers->Paste();
    ASSERT_EQ(Count(m_pUsers->UserList()), 3);
    EXPECT_EQ(User(2)->GetAnmeldename(), CString(L"amueller"));
    // The pasted user is built from XML and has to be bound to its new folder and document; parent
    // and document are checked for that reason.
    EXPECT_EQ(User(2)->GetParent(), m_pUsers);
    EXPECT_EQ(User(2)->GetDocument(), &m_Document);
    EXPECT_TRUE(m_Document.IsModified());

    // The list now reads amueller, bob, amueller. The dropped copy of bob goes to 0, whereas Paste
    // on the same folder put its copy at the end.
    COleDataObject dropped = AsOwnFormat(*User(1));
    EXPECT_EQ(m_pUsers->CanPaste(&dropped, 0), 1);
    EXPECT_EQ(m_pUsers->PasteFromDataObject(&dropped, 0, &m_Document), 1);
    ASSERT_EQ(Count(m_pUsers->UserList()), 4);
    EXPECT_EQ(User(0)->GetAnmeldename(), CString(L"bob"));
    EXPECT_EQ(LastMarked(), User(0));
}

TEST_F(WebCommandsTest, ARecordPastedOnOneOfItsKindGoesRightBehindIt)
{
    CMemoryOleClipboard clipboard;
    Session(1)->Copy();
    // Pasting on the session at 0 puts the copy at 1 and moves the original "Brief.pdf" to 2.
    Session(0)->Paste();
    ASSERT_EQ(Count(m_pSessions->SessionList()), 3);
    EXPECT_EQ(Session(1)->GetDokument(), CString(L"Brief.pdf"));
    EXPECT_EQ(Session(2)->GetDokument(), CString(L"Brief.pdf"));

    m_pUsers->Copy();
    // The target is itself a users folder, so the copy becomes its sibling in the server's list
    // and not its child. The copy is deep: both users come along, the password included.
    m_pUsers->Paste();
    ASSERT_EQ(Count(m_pServer->WebUsersList()), 2);
    CWebUsers* pCopy = At<CWebUsers>(m_pServer->WebUsersList(), 1);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetName(), CString(L"Team"));
    EXPECT_EQ(Count(pCopy->UserList()), 2);
    EXPECT_EQ(At<CWebUser>(pCopy->UserList(), 0)->GetPasswort(), CString(L"geheim"));

    m_pServer->Copy();
    m_pServer->Paste();
    CObArray* pProjectList = *m_Document.GetProjekt()->GetVerzeichnisseMember();
    // The list held two records before, the server among them; the copy takes place 1, right
    // behind the server it was pasted on.
    ASSERT_EQ(Count(pProjectList), 3);
    auto* pServerCopy = At<CSessionServer>(pProjectList, 1);
    ASSERT_NE(pServerCopy, nullptr);
    EXPECT_NE(pServerCopy, m_pServer);
    EXPECT_EQ(pServerCopy->GetName(), CString(L"Zentrale"));
    EXPECT_EQ(Count(pServerCopy->WebSessionsList()), 1);
}

TEST_F(WebCommandsTest, AFolderPastedOnAServerGoesToTheFrontOfItsList)
{
    CMemoryOleClipboard clipboard;
    m_pSessions->Copy();
    COleDataObject data = AsOwnFormat(*m_pSessions);
    EXPECT_EQ(m_pServer->CanPaste(&data, 0), 1);
    // On the server a pasted folder becomes a child and goes to 0, unlike a folder pasted on one
    // of its own kind, which goes behind it. Both sessions travel with the copy.
    m_pServer->Paste();
    ASSERT_EQ(Count(m_pServer->WebSessionsList()), 2);
    EXPECT_NE(At<CWebSessions>(m_pServer->WebSessionsList(), 0), m_pSessions);
    EXPECT_EQ(At<CWebSessions>(m_pServer->WebSessionsList(), 1), m_pSessions);
    EXPECT_EQ(Count(At<CWebSessions>(m_pServer->WebSessionsList(), 0)->SessionList()), 2);
}

TEST_F(WebCommandsTest, PlainTextHoldingAUserPastesAlthoughTheTestSaysNothingCanBe)
{
    COleDataObject text = AsPlainText(
        "<?xml version=\"1.0\"?><Root><WebUser><Anmeldename>Łukasz Zoë</Anmeldename></WebUser></Root>");
    // CanPaste answers 0 for plain text while PasteFromDataObject takes it and puts the user
    // first, so code that asks CanPaste beforehand will turn such text away.
    EXPECT_EQ(m_pUsers->CanPaste(&text, 0), 0);
    EXPECT_EQ(m_pUsers->PasteFromDataObject(&text, 0, &m_Document), 1);
    ASSERT_EQ(Count(m_pUsers->UserList()), 3);
    EXPECT_EQ(User(0)->GetAnmeldename(), CString(L"Łukasz Zoë"));
    // 8-bit text is read in the ANSI code page.
    COleDataObject ansi = Offering(CF_TEXT, {'<', 'R', '>', '<', 'W', 'e', 'b', 'U', 's', 'e', 'r', '>', '<', 'V', 'o',
                                             'r', 'n', 'a', 'm', 'e', '>', 'J', 0xFC, 'r', 'g', '<', '/', 'V', 'o',
                                             'r', 'n', 'a', 'm', 'e', '>', '<', '/', 'W', 'e', 'b', 'U', 's', 'e',
                                             'r', '>', '<', '/', 'R', '>', 0});
    // The byte 0xFC is "ü" in Windows-1252 and no valid UTF-8 on its own. The target is a user
    // this time, so the new record goes behind it, to 1. The root element is "R" here and "Root"
    // above; both work.
    EXPECT_EQ(User(0)->PasteFromDataObject(&ansi, 0, &m_Document), 1);
    ASSERT_EQ(Count(m_pUsers->UserList()), 4);
    EXPECT_EQ(User(1)->GetVorname(), CString(L"Jürg"));
}

TEST_F(WebCommandsTest, TextNestedTooDeepIsNotParsed)
{
    // The text is well formed and holds a proper user, so only its depth can stop it: 300 nested
    // elements inside Root and WebUser make 302 levels.
    std::string xml = "<Root><WebUser><Anmeldename>tief</Anmeldename>";
    for (int i = 0; i < 300; ++i)
        xml += "<a>";
    for (int i = 0; i < 300; ++i)
        xml += "</a>";
    xml += "</WebUser></Root>";
    COleDataObject text = AsPlainText(xml);
    EXPECT_EQ(m_pUsers->PasteFromDataObject(&text, 0, &m_Document), 0);
    EXPECT_EQ(Count(m_pUsers->UserList()), 2);
}

TEST_F(WebCommandsTest, TheServerCountsUsersFoldersBeforeSessionsFoldersAsPredecessors)
{
    m_pServer->NewWebUsersFolder();
    CWebUsers* pNewUsers = At<CWebUsers>(m_pServer->WebUsersList(), 0);
    EXPECT_EQ(m_pServer->GetVisiblePredecessor(pNewUsers), nullptr);
    EXPECT_EQ(m_pServer->GetVisiblePredecessor(m_pUsers), pNewUsers);
    EXPECT_EQ(m_pServer->GetVisiblePredecessor(m_pSessions), m_pUsers);
    CWebUser outsider;
    // A record that is no child of the server gets the last child as predecessor, as if it stood
    // at the end. Null therefore means "first child", not "not found".
    EXPECT_EQ(m_pServer->GetVisiblePredecessor(&outsider), m_pSessions);
    EXPECT_EQ(m_pUsers->GetVisiblePredecessor(User(1)), User(0));
    EXPECT_EQ(m_pUsers->GetVisiblePredecessor(User(0)), nullptr);
}

TEST_F(WebCommandsTest, TextWithoutARecordOfTheKindInsertsNothing)
{
    // In turn: a foreign element, no XML at all, two root elements, which XML forbids even though
    // the second holds a user, and a record of another kind.
    for (const char* xml : {"<Root><Other/></Root>", "kein XML", "<Root/><Root><WebUser/></Root>",
                            "<Root><WebSession/></Root>"})
    {
        COleDataObject text = AsPlainText(xml);
        EXPECT_EQ(m_pUsers->PasteFromDataObject(&text, 0, &m_Document), 0) << xml;
        EXPECT_EQ(User(0)->PasteFromDataObject(&text, 0, &m_Document), 0) << xml;
    }
    EXPECT_EQ(Count(m_pUsers->UserList()), 2);
    EXPECT_EQ(WebPaste<CWebUser>::CreateFromDataObject(nullptr, nullptr), nullptr);
}

TEST_F(WebCommandsTest, CopiedChildrenGoWhereTheirFolderPutsThem)
{
    // The copy is returned and placed as the folder places new children: users at the end,
    // sessions and folders at the front.
    CTreeEntry* pUserCopy = m_pUsers->AddCopyOf(User(0));
    ASSERT_EQ(Count(m_pUsers->UserList()), 3);
    EXPECT_EQ(User(2), pUserCopy);
    EXPECT_EQ(User(2)->GetPasswort(), CString(L"geheim"));
    CTreeEntry* pSessionCopy = m_pSessions->AddCopyOf(Session(1));
    ASSERT_EQ(Count(m_pSessions->SessionList()), 3);
    EXPECT_EQ(Session(0), pSessionCopy);
    EXPECT_EQ(Session(0)->GetDokument(), CString(L"Brief.pdf"));
    CTreeEntry* pFolderCopy = m_pServer->AddCopyOf(m_pUsers);
    ASSERT_EQ(Count(m_pServer->WebUsersList()), 2);
    EXPECT_EQ(At<CWebUsers>(m_pServer->WebUsersList(), 0), pFolderCopy);
    // A record of the wrong kind gives null, and so does a user asked to take a child.
    EXPECT_EQ(m_pUsers->AddCopyOf(Session(0)), nullptr);
    EXPECT_EQ(User(0)->AddCopyOf(User(1)), nullptr);
}
} // namespace

namespace
{
using WebTreeItemsTest = WebTest;

TEST_F(WebTreeItemsTest, AServerShowsItsUsersFoldersBeforeItsSessionsFolders)
{
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    pServer->NewWebSessionsFolder(); // without document nothing is made
    // Declared after the server, so it is destroyed first and its items do not outlive the records
    // they point to.
    CFakeTreeControl tree;
    pServer->InsertIntoTree(&tree, nullptr, 1);
    ASSERT_EQ(tree.Root().children.size(), 1u);
    const CFakeTreeControl::Item& server = *tree.Root().children[0];
    EXPECT_EQ(server.text, CString(L"Web-Server"));
    EXPECT_EQ(server.data, pServer.get());
    // One folder of each kind: the call without a document added no second sessions folder.
    ASSERT_EQ(server.children.size(), 2u);
    EXPECT_EQ(server.children[0]->text, CString(L"Ordner Benutzer"));
    EXPECT_EQ(server.children[1]->text, CString(L"Sessions"));
    ASSERT_EQ(server.children[0]->children.size(), 2u);
    EXPECT_EQ(server.children[0]->children[1]->text, CString(L"bob"));
    ASSERT_EQ(server.children[1]->children.size(), 2u);
    EXPECT_EQ(server.children[1]->children[1]->text, CString(L"bob-Brief.pdf"));
}
} // namespace
