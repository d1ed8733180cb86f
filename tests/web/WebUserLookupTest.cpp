// How a web session finds and keeps its web user: the binding walk looks the user up by
// name, the rename and deletion notices of a user drop the links to it, and a user tells
// the tree of a rename only when its trimmed name changed.
#include "WebTestSupport.h"

#include "foundation/system/jobs/Thread.h"
#include "model/InitReferences.h"
#include "model/TreeModifyScope.h"
#include "platform/MessageBox.h"

namespace
{
// Drives the link between a session and its user by walks over the whole document. Bind sends one
// visitor through the tree twice, and the tests then read the link and its state from the sessions
// of the fixture. Renames and deletions are checked at two ends: at the sessions, which drop their
// link, and in m_Notices, filled by the counter record that stands behind the server. Users added
// by the helpers belong to the project tree.
class WebUserLookupTest : public WebProjectTest
{
protected:
    // The collecting walk, then the binding walk over the whole project.
    void Bind()
    {
        // The same visitor object makes both walks, since the second looks up what the first has
        // gathered. The collecting walk also drops the links left by an earlier round, so a test
        // can call Bind again after each change.
        CspInitReferences references;
        references.SetMode(CspInitReferences::ModeCollect);
        m_Document.AcceptVisitor(&references);
        references.SetMode(CspInitReferences::ModeBind);
        m_Document.AcceptVisitor(&references);
    }

    CWebUser* AddUser(CWebUsers& folder, const CString& login)
    {
        CWebUser* pUser = AddTo(folder, folder.UserList(), NewUser(login));
        // The fixture gave the document to its server before this user was in the tree, so the new
        // user is bound here.
        pUser->SetDocument(&m_Document);
        return pUser;
    }

    // A second server in the project with one users folder.
    CWebUsers* AddOtherServersUsers()
    {
        CProjekt* pProjekt = m_Document.GetProjekt();
        auto* pOther = AddTo(*pProjekt, *pProjekt->GetVerzeichnisseMember(), new CSessionServer);
        CWebUsers* pUsers = AddTo(*pOther, pOther->WebUsersList(), new CWebUsers);
        // The document is set after the folder hangs below the server, in the same order as the
        // fixture does it.
        pOther->SetDocument(&m_Document);
        return pUsers;
    }
};

TEST_F(WebUserLookupTest, ASessionFindsItsUserByLoginNameOrByTheFirstWordOfItsName)
{
    CWebUser* pMax = AddUser(*m_pUsers, L"Max");
    // Case and outer blanks do not count: "  AMUELLER " finds "amueller". "Max Mustermann" has no
    // user of that whole name yet, so its first word "Max" decides. "Moritz Max" stays without a
    // user because later words are not tried. An empty name ends as NotFound, not as None.
    const struct
    {
        const wchar_t* benutzer;
        CWebUser* expected;
        CWebSession::UserLink state;
    } cases[] = {
        {L"amueller", User(0), CWebSession::UserLink::User},
        {L"  AMUELLER ", User(0), CWebSession::UserLink::User},
        {L"Max Mustermann", pMax, CWebSession::UserLink::User},
        {L" Max  Mustermann", pMax, CWebSession::UserLink::User},
        {L"Moritz Max", nullptr, CWebSession::UserLink::NotFound},
        {L"", nullptr, CWebSession::UserLink::NotFound},
    };
    for (const auto& c : cases)
    {
        Session(0)->SetBenutzer(c.benutzer);
        Bind();
        EXPECT_EQ(Session(0)->GetWebUser(), c.expected) << ToUTF8(c.benutzer);
        EXPECT_EQ(Session(0)->GetUserLinkState(), c.state) << ToUTF8(c.benutzer);
    }
    // A user of the whole name wins over the first word.
    CWebUser* pWhole = AddUser(*m_pUsers, L"Max Mustermann");
    // The same text led to the user "Max" in the table above; only the added user of the whole
    // name changes the result.
    Session(0)->SetBenutzer(L"Max Mustermann");
    Bind();
    EXPECT_EQ(Session(0)->GetWebUser(), pWhole);
}

TEST_F(WebUserLookupTest, OfTwoUsersOfTheSameNameTheOneOfTheSessionsServerIsLinked)
{
    // Either Anna is added first once, so the order of creation cannot decide which one is linked.
    for (const bool otherFirst : {true, false})
    {
        CWebUsers* pOtherUsers = AddOtherServersUsers();
        CWebUser* pOwn = nullptr;
        if (otherFirst)
        {
            AddUser(*pOtherUsers, L"Anna");
            pOwn = AddUser(*m_pUsers, L"Anna");
        }
        else
        {
            pOwn = AddUser(*m_pUsers, L"Anna");
            AddUser(*pOtherUsers, L"Anna");
        }
        Session(0)->SetBenutzer(L"Anna");
        Bind();
        EXPECT_EQ(Session(0)->GetWebUser(), pOwn) << otherFirst;
        // The next round starts without the users of this one.
        pOwn->RemoveFromParent();
        // RemoveFromParent only takes the user out of its list, so the test has to free it.
        // Unlinking comes first, or the folder would keep a pointer to a deleted record.
        delete pOwn;
    }
}

TEST_F(WebUserLookupTest, ARenameDropsTheLinksOfSessionsOfTheOldNameAndTrimsTheirNames)
{
    // The sample user "bob" stays in the folder and differs only in case and blanks, yet the
    // session has to be linked to this one.
    CWebUser* pBob = AddUser(*m_pUsers, L" Bob ");
    Session(1)->SetBenutzer(L"Bob ");
    Session(0)->SetBenutzer(L"amueller");
    Bind();
    ASSERT_EQ(Session(1)->GetWebUser(), pBob);
    ASSERT_EQ(Session(0)->GetWebUser(), User(0));
    pBob->SetAnmeldename(L"Rob");
    pBob->NotifyChanged(nullptr);
    // The session is matched by its trimmed name: "Bob " and the old name " Bob " both give "Bob".
    // It loses its link and its blanks but does not take over "Rob", and its state is None, as
    // before a binding walk. Session 0 has another name and keeps its link.
    EXPECT_EQ(Session(1)->GetWebUser(), nullptr);
    EXPECT_EQ(Session(1)->GetUserLinkState(), CWebSession::UserLink::None);
    EXPECT_EQ(Session(1)->GetBenutzer(), CString(L"Bob"));
    EXPECT_EQ(Session(0)->GetWebUser(), User(0));
    EXPECT_EQ(m_Notices.renames, 1);
    // The old name is announced as it was stored, with its blanks.
    EXPECT_EQ(m_Notices.lastOldName, CString(L" Bob "));
    EXPECT_EQ(m_Notices.lastNewName, CString(L"Rob"));
}

TEST_F(WebUserLookupTest, ALoginWithBlanksAtItsEndsIsAnnouncedOnceNotOnEveryLaterChange)
{
    CWebUser* pBob = User(1);
    {
        CTreeModifyScope commit(pBob);
        pBob->SetAnmeldename(L" Rob ");
    }
    // The counter is read after the closing brace, when the scope object is gone and the change
    // has been announced. The login was set as " Rob " and goes out trimmed.
    EXPECT_EQ(m_Notices.renames, 1);
    EXPECT_EQ(m_Notices.lastOldName, CString(L"bob"));
    EXPECT_EQ(m_Notices.lastNewName, CString(L"Rob"));
    EXPECT_EQ(pBob->GetFieldText(L"CurrentSelectStr"), CString(L"Rob"));
    {
        // Only the surname changes here. If the stored " Rob " were compared with the announced
        // "Rob", the two would differ at every change and the count would rise to 2.
        CTreeModifyScope commit(pBob);
        pBob->SetNachname(L"Baumeister");
    }
    EXPECT_EQ(m_Notices.renames, 1);
}

TEST_F(WebUserLookupTest, TheChooserGathersNamesAsTypedAndTheIndexKeysThemTrimmed)
{
    AddUser(*m_pUsers, L" Bob ");
    CStringArray names;
    CReferenzCombobox chooser;
    chooser.SetKey(WebUserChooserKey);
    // The visitor fills the caller's array, which therefore has to outlive the walk.
    chooser.SetValues(&names);
    m_Document.AcceptVisitor(&chooser);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], CString(L"amueller"));
    EXPECT_EQ(names[2], CString(L" Bob "));

    CspInitReferences references;
    references.SetMode(CspInitReferences::ModeChoose);
    // With a filter for another kind the walk passes the users by and their index stays empty. The
    // same visitor then gathers all three once the filter names them.
    references.SetKindFilter(CspInitReferences::FormLayouts);
    m_Document.AcceptVisitor(&references);
    EXPECT_EQ(references.GetIndex(CspInitReferences::WebUsers)->GetSize(), 0);
    references.SetKindFilter(CspInitReferences::WebUsers);
    m_Document.AcceptVisitor(&references);
    const CReferenceIndex& index = *references.GetIndex(CspInitReferences::WebUsers);
    ASSERT_EQ(index.GetSize(), 3);
    // The user was added as " Bob ", so a key made from "Bob" finds it only if the index trims the
    // names.
    EXPECT_EQ(index.Find(ReferenceIndexKey(L"Bob", CspInitReferences::WebUsers)).GetMatch(), 1);
}

TEST_F(WebUserLookupTest, TheCollectingWalkForgetsLinksAndTheRenamingWalkTakesTheNewName)
{
    Bind();
    ASSERT_EQ(Session(0)->GetWebUser(), User(0));
    // The new login is set before the walk, because the sessions take their text from the user as
    // it is then. Session 1 belongs to "bob" and must not change.
    User(0)->SetAnmeldename(L"anna.mueller");
    CspInitReferences renaming;
    renaming.SetMode(CspInitReferences::ModeRename);
    renaming.SetNameChangedEntry(User(0));
    m_Document.AcceptVisitor(&renaming);
    EXPECT_EQ(Session(0)->GetBenutzer(), CString(L"anna.mueller"));
    EXPECT_EQ(Session(1)->GetBenutzer(), CString(L"bob"));
    // No mode is set: a new visitor starts out as the collecting one, as the state None below
    // shows.
    CspInitReferences collecting;
    m_Document.AcceptVisitor(&collecting);
    EXPECT_EQ(Session(0)->GetUserLinkState(), CWebSession::UserLink::None);
    // A bound session keeps its link through a later binding walk.
    Bind();
    CWebUser* pLinked = Session(0)->GetWebUser();
    // This visitor has collected nothing, so the link seen after its walk is the one kept from
    // before and not one found anew.
    CspInitReferences binding;
    binding.SetMode(CspInitReferences::ModeBind);
    m_Document.AcceptVisitor(&binding);
    EXPECT_EQ(Session(0)->GetWebUser(), pLinked);
}

TEST_F(WebUserLookupTest, DeletingAUserTellsTheTreeOnceAndItsSessionsForgetIt)
{
    Bind();
    CWebUser* pAnna = User(0);
    ASSERT_EQ(Session(0)->GetWebUser(), pAnna);
    const ScopedMessageBoxScript boxes({IDYES});
    pAnna->OnCommand(pAnna->GetCommands().remove);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Eintrag wirklich löschen?"));
    EXPECT_EQ(Count(m_pUsers->UserList()), 1);
    ASSERT_EQ(m_Notices.deleted.size(), 1u);
    // The pointer serves only as an address to compare; the record behind it is not read after the
    // command.
    EXPECT_EQ(m_Notices.deleted[0], pAnna);
    EXPECT_EQ(Session(0)->GetWebUser(), nullptr);
    EXPECT_EQ(Session(0)->GetUserLinkState(), CWebSession::UserLink::None);
}

TEST_F(WebUserLookupTest, ARecordIsNotDeletedWhileAWorkerStillRuns)
{
    CUiThreadScope uiThread;
    CFakeUiLoop loop(m_Clock, nullptr);
    // While this object lives a worker counts as running. The one box shown is then the refusal
    // instead of the question, so the scripted IDYES deletes nothing.
    CRunning worker;
    const ScopedMessageBoxScript boxes({IDYES});
    m_pUsers->OnCommand(m_pUsers->GetCommands().remove);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0], CString(L"Eintrag kann nicht gelöscht werden"));
    EXPECT_EQ(Count(m_pServer->WebUsersList()), 1);
    EXPECT_TRUE(m_Notices.deleted.empty());
}

TEST_F(WebUserLookupTest, NoAnswerKeepsTheUser)
{
    const ScopedMessageBoxScript boxes({IDNO});
    User(0)->OnCommand(User(0)->GetCommands().remove);
    EXPECT_EQ(Count(m_pUsers->UserList()), 2);
    EXPECT_TRUE(m_Notices.deleted.empty());
}

TEST_F(WebUserLookupTest, DeletingAUsersFolderTellsOfEachUserAndClosingTheProjectOfNone)
{
    CWebUser* pAnna = User(0);
    CWebUser* pBob = User(1);
    // The notices name the two users in list order, and the folder itself is not among them.
    m_pUsers->Delete();
    ASSERT_EQ(m_Notices.deleted.size(), 2u);
    EXPECT_EQ(m_Notices.deleted[0], pAnna);
    EXPECT_EQ(m_Notices.deleted[1], pBob);
    EXPECT_FALSE(m_pServer->HasWebUsers());

    m_pServer->NewWebUsersFolder();
    // m_pUsers still points to the deleted folder, so the new one is fetched from the server's
    // list.
    CWebUsers* pNewFolder = At<CWebUsers>(m_pServer->WebUsersList(), 0);
    ASSERT_NE(pNewFolder, nullptr);
    // The tree needs a user again, or silence while closing would prove nothing. The two earlier
    // notices are cleared for the same reason.
    pNewFolder->NewUser();
    ASSERT_TRUE(pNewFolder->HasWebUsers());
    m_Notices.deleted.clear();
    // The fixture's destructor closes the document once more, so closing has to work on an emptied
    // project too.
    m_Document.OnCloseDocument();
    EXPECT_EQ(Count(*m_Document.GetProjekt()->GetVerzeichnisseMember()), 0);
    EXPECT_TRUE(m_Notices.deleted.empty());
}
} // namespace
