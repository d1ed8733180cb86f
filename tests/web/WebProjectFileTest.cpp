// A project file with a session server: the server keeps its name through a save and an
// open, its folders do not (the service outside reads the file in that form), while the
// record XML of the server written before the save reads back whole.
#include "WebTestSupport.h"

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

    std::string Saved()
    {
        const std::string path = m_Folder / "web.orp";
        EXPECT_TRUE(m_Document.OnSaveDocument(CString(path.c_str())));
        return path;
    }

    CScratchFolder m_Folder;
};

TEST_F(WebProjectFileTest, AProjectOpenedAgainHasTheServerWithItsNameAndNoFolders)
{
    const std::string xml = PrintedElement(*m_pServer, L"SessionServer", true);
    const std::string path = Saved();

    CORVA_Dokument opened;
    opened.m_bAutoDelete = FALSE;
    ASSERT_TRUE(opened.OnOpenDocument(CString(path.c_str())));
    CObArray* pList = *opened.GetProjekt()->GetVerzeichnisseMember();
    ASSERT_EQ(Count(pList), 1);
    auto* pServer = At<CSessionServer>(pList, 0);
    ASSERT_NE(pServer, nullptr);
    EXPECT_EQ(pServer->GetName(), CString(L"Zentrale"));
    EXPECT_FALSE(pServer->HasWebUsers());
    EXPECT_FALSE(pServer->HasWebSessions());
    EXPECT_EQ(pServer->GetParent(), opened.GetProjekt());

    TiXmlDocument document;
    document.Parse(xml.c_str());
    ASSERT_EQ(pServer->LoadFromXML(document.RootElement(), opened.GetProjekt()), 1);
    ASSERT_EQ(Count(pServer->WebUsersList()), 1);
    auto* pUsers = At<CWebUsers>(pServer->WebUsersList(), 0);
    ASSERT_EQ(Count(pUsers->UserList()), 2);
    EXPECT_EQ(At<CWebUser>(pUsers->UserList(), 0)->GetPasswort(), CString(L"geheim"));
    EXPECT_EQ(At<CWebUser>(pUsers->UserList(), 1)->GetAnmeldename(), CString(L"bob"));
    EXPECT_EQ(At<CWebUser>(pUsers->UserList(), 1)->GetDocument(), &opened);
    auto* pSessions = At<CWebSessions>(pServer->WebSessionsList(), 0);
    ASSERT_NE(pSessions, nullptr);
    ASSERT_EQ(Count(pSessions->SessionList()), 1);
    EXPECT_EQ(At<CWebSession>(pSessions->SessionList(), 0)->GetSessionkennung(), CString(L"s-123"));
    EXPECT_EQ(PrintedElement(*pServer, L"SessionServer", true), xml);
    opened.OnCloseDocument();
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
