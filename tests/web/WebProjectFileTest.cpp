// A project file with a session server, saved and opened again as the program opens it:
// the server has every users folder, user and session with every field, bound to the
// opened project; a file that holds a password or a session id is its owner's alone.
#include "WebTestSupport.h"

#include "model/InitReferences.h"
#include "platform/MessageBox.h"

#include <sys/stat.h>

namespace
{
class WebProjectFileTest : public WebProjectTest
{
protected:
    WebProjectFileTest()
    {
        // The counter is no record of the program; the file holds the server alone.
        m_pCounter->RemoveFromParent();
        delete m_pCounter;
        m_pCounter = nullptr;
        // One session, as the service sees it.
        CWebSession* pSecond = Session(1);
        pSecond->RemoveFromParent();
        delete pSecond;
    }

    std::string Path() const { return m_Folder / "web.orp"; }

    CScratchFolder m_Folder;
};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t FileMode(const std::string& path)
{
    struct stat status = {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

TEST_F(WebProjectFileTest, AProjectSavedClosedAndOpenedAgainHasEveryFolderUserAndSessionOfItsServer)
{
    const std::string xml = PrintedElement(*m_pServer, L"SessionServer", true);
    // "Speichern unter", then "Speichern" over the file it wrote.
    ASSERT_TRUE(m_Document.DoSave(CString(Path().c_str())));
    ASSERT_TRUE(m_Document.DoFileSave());
    const std::string saved = FileBytes(Path());
    m_Document.OnCloseDocument();

    CORVA_Dokument opened;
    opened.m_bAutoDelete = FALSE;
    ASSERT_TRUE(opened.OnOpenDocument(CString(Path().c_str())));
    CObArray* pList = *opened.GetProjekt()->GetVerzeichnisseMember();
    ASSERT_EQ(Count(pList), 1);
    auto* pServer = At<CSessionServer>(pList, 0);
    ASSERT_NE(pServer, nullptr);
    EXPECT_EQ(pServer->GetParent(), opened.GetProjekt());
    // Every field of every record, the password as typed and the session's id included.
    EXPECT_EQ(PrintedElement(*pServer, L"SessionServer", true), xml);
    auto* pUsers = At<CWebUsers>(pServer->WebUsersList(), 0);
    auto* pSessions = At<CWebSessions>(pServer->WebSessionsList(), 0);
    ASSERT_NE(pUsers, nullptr);
    ASSERT_NE(pSessions, nullptr);
    ASSERT_EQ(Count(pUsers->UserList()), 2);
    ASSERT_EQ(Count(pSessions->SessionList()), 1);
    CWebUser* pAnna = At<CWebUser>(pUsers->UserList(), 0);
    CWebSession* pSession = At<CWebSession>(pSessions->SessionList(), 0);
    EXPECT_EQ(pAnna->GetPasswort(), CString(L"geheim"));
    EXPECT_EQ(At<CWebUser>(pUsers->UserList(), 1)->GetAnmeldename(), CString(L"bob"));
    EXPECT_EQ(pSession->GetSessionkennung(), CString(L"s-123"));
    for (CTreeEntry* pRecord :
         std::initializer_list<CTreeEntry*>{pServer, pUsers, pAnna, pSessions, pSession})
        EXPECT_EQ(pRecord->GetDocument(), &opened) << ToUTF8(pRecord->GetTypeName());
    EXPECT_EQ(pAnna->GetParentArray(), pUsers->UserList());
    EXPECT_EQ(pSession->GetParent(), pSessions);

    // The session finds its user in the opened tree, and a rename of the user drops it.
    CspInitReferences references;
    references.SetMode(CspInitReferences::ModeCollect);
    opened.AcceptVisitor(&references);
    references.SetMode(CspInitReferences::ModeBind);
    opened.AcceptVisitor(&references);
    EXPECT_EQ(pSession->GetWebUser(), pAnna);
    pAnna->SetAnmeldename(L"amueller2");
    pAnna->NotifyChanged(nullptr);
    EXPECT_EQ(pSession->GetWebUser(), nullptr);
    pAnna->SetAnmeldename(L"amueller");

    // Saved again unchanged, the file is the same byte for byte.
    const std::string again = m_Folder / "again.orp";
    ASSERT_TRUE(opened.OnSaveDocument(CString(again.c_str())));
    EXPECT_EQ(FileBytes(again), saved);
    opened.OnCloseDocument();
}

TEST_F(WebProjectFileTest, AServerOfALaterLayoutFailsTheOpenWithAMessage)
{
    ASSERT_TRUE(m_Document.OnSaveDocument(CString(Path().c_str())));
    std::string bytes = FileBytes(Path());
    // The server's version before its name "Zentrale".
    const std::string server("\x02\0\0\0\xff\xfe\xff\x08Z\0", 10);
    const size_t at = bytes.find(server);
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 3;
    std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;

    ScopedMessageBoxScript boxes;
    CORVA_Dokument opened;
    opened.m_bAutoDelete = FALSE;
    EXPECT_FALSE(opened.OnOpenDocument(CString(Path().c_str())));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Count(*opened.GetProjekt()->GetVerzeichnisseMember()), 0);
    opened.OnCloseDocument();
}

TEST_F(WebProjectFileTest, AFileThatHoldsAPasswordOrASessionIdIsReadableByItsOwnerOnly)
{
    const struct
    {
        const char* what;
        const wchar_t* password;
        const wchar_t* sessionId;
        mode_t before; // 0: no file yet
        mode_t after;
    } cases[] = {
        {"password and id, new file", L"geheim", L"s-123", 0, 0600},
        {"password and id over rw-r--r--", L"geheim", L"s-123", 0644, 0600},
        {"password over rw-rw-r--", L"geheim", L"", 0664, 0600},
        {"id over rw-r-----", L"", L"s-123", 0640, 0600},
        {"nothing secret, new file", L"", L"", 0, 0644},
        {"nothing secret over rw-r-----", L"", L"", 0640, 0640},
        {"nothing secret over rw-------", L"", L"", 0600, 0600},
    };
    for (const auto& c : cases)
    {
        User(0)->SetPasswort(c.password);
        Session(0)->SetSessionkennung(c.sessionId);
        std::filesystem::remove(Path());
        if (c.before != 0)
        {
            std::ofstream(Path()) << "alt";
            std::filesystem::permissions(Path(), static_cast<std::filesystem::perms>(c.before));
        }
        ASSERT_TRUE(m_Document.OnSaveDocument(CString(Path().c_str()))) << c.what;
        EXPECT_EQ(FileMode(Path()), c.after) << c.what;
        EXPECT_NE(FileBytes(Path()), "alt") << c.what;
    }
}
} // namespace

namespace
{
using WebProjectDeletionTest = WebTest;

TEST_F(WebProjectDeletionTest, AProjectDeletedWithoutClosingFreesItsWebRecords)
{
    NoticeLog notices;
    auto pDocument = std::make_unique<CORVA_Dokument>();
    CProjekt* pProjekt = pDocument->GetProjekt();
    pProjekt->SetDocument(pDocument.get());
    CSessionServer* pServer = NewSampleServer().release(); // the project's list's
    CTreeEntry::AttachAsChild(pServer, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    CTreeEntry::AttachAsChild(new CNoticeCounter(notices), *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    pServer->SetDocument(pDocument.get());
    pDocument.reset();
    EXPECT_EQ(notices.deleted.size(), 2u);
}
} // namespace
