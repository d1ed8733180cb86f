// The record XML of the web records: the server tree against tests/data/web/server_tree.xml
// (written by tests/data/web/make_web_golden.py), the fields that are left out at their
// defaults, and reading it back.
#include "WebTestSupport.h"
#include "support/core/RecordXml.h"

namespace
{
using WebXmlTest = WebTest;

// Prints web records as XML and reads them back, comparing whole strings, so a changed order, a
// new blank or an extra attribute shows up. The golden file serves both directions: records built
// in code must print as it, and records read from it must print as it again. The remaining tests
// use tables of single records for the element name, the defaults and the accepted input forms.
// The records stand in no document.
TEST_F(WebXmlTest, AServerWritesItsFoldersUsersAndSessionsAsTheGoldenFile)
{
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    EXPECT_EQ(PrintedElement(*pServer, L"SessionServer", true), WebGoldenText("server_tree.xml"));
}

TEST_F(WebXmlTest, TheGoldenTreeReadsBackInOrderAndWritesItselfAgain)
{
    std::unique_ptr<CSessionServer> pServer = ReadElement<CSessionServer>(WebGoldenText("server_tree.xml"));
    EXPECT_EQ(pServer->GetName(), CString(L"Zentrale"));
    CWebUsers* pUsers = At<CWebUsers>(pServer->WebUsersList(), 0);
    ASSERT_NE(pUsers, nullptr);
    ASSERT_EQ(Count(pUsers->UserList()), 2);
    CWebUser* pAnna = At<CWebUser>(pUsers->UserList(), 0);
    ASSERT_NE(pAnna, nullptr);
    EXPECT_EQ(pAnna->GetPasswort(), CString(L"geheim"));
    EXPECT_EQ(pAnna->GetIstAdministrator(), 1);
    EXPECT_EQ(pAnna->GetAutomatischAusloggen(), CString(L"0:30"));
    EXPECT_EQ(pAnna->GetParent(), pUsers);
    // The file holds no log-out time for "bob", because "1:00" is the default and is not written;
    // reading has to supply it again.
    EXPECT_EQ(At<CWebUser>(pUsers->UserList(), 1)->GetAutomatischAusloggen(), CString(L"1:00"));
    CWebSessions* pSessions = At<CWebSessions>(pServer->WebSessionsList(), 0);
    ASSERT_NE(pSessions, nullptr);
    ASSERT_EQ(Count(pSessions->SessionList()), 2);
    EXPECT_EQ(At<CWebSession>(pSessions->SessionList(), 0)->GetLetzterZugriff(),
              COleDateTime(2024, 3, 1, 12, 30, 0));
    // A session without a last access has no attribute for it and comes back with an invalid date,
    // not with some early one.
    EXPECT_EQ(At<CWebSession>(pSessions->SessionList(), 1)->GetLetzterZugriff().GetStatus(),
              COleDateTime::invalid);
    // Printing again after reading shows what the single checks leave open: no field was lost and
    // none gained by its default.
    EXPECT_EQ(PrintedElement(*pServer, L"SessionServer", true), WebGoldenText("server_tree.xml"));
}

TEST_F(WebXmlTest, TypeOfIsWrittenOnlyUnderAnotherElementName)
{
    // Each record is printed under its own element name and under "WebSessions", which belongs to
    // none of the three classes. There the name no longer tells the class, so TypeOf carries it: a
    // user becomes <WebSessions TypeOf="WebUser" />.
    const struct
    {
        std::function<std::unique_ptr<CTreeEntry>()> make;
        const wchar_t* ownName;
        const char* own;
        const char* other;
    } cases[] = {
        {[] { return std::unique_ptr<CTreeEntry>(new CSessionServer); }, L"SessionServer", "<SessionServer />",
         "<WebSessions TypeOf=\"SessionServer\" />"},
        {[] { return std::unique_ptr<CTreeEntry>(new CWebUser); }, L"WebUser", "<WebUser />",
         "<WebSessions TypeOf=\"WebUser\" />"},
        {[] { return std::unique_ptr<CTreeEntry>(new CWebSession); }, L"WebSession", "<WebSession />",
         "<WebSessions TypeOf=\"WebSession\" />"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CTreeEntry> pRecord = c.make();
        EXPECT_EQ(PrintedElement(*pRecord, c.ownName), c.own);
        EXPECT_EQ(PrintedElement(*pRecord, L"WebSessions"), c.other);
    }
}

TEST_F(WebXmlTest, FlagsLogOutTimesAndLastAccessesAreWrittenOnlyAwayFromTheirDefaults)
{
    // The third case sets "1:00" by hand and still prints an empty element: the value is compared
    // with the default, and it does not matter that it was set.
    const struct
    {
        std::function<void(CWebUser&)> setUser;
        const char* xml;
    } users[] = {
        {[](CWebUser&) {}, "<WebUser />"},
        {[](CWebUser& u) { u.SetIstAdministrator(1); }, "<WebUser Ist_Andminstrator=\"Y\" />"},
        {[](CWebUser& u) { u.SetAutomatischAusloggen(L"1:00"); }, "<WebUser />"},
        {[](CWebUser& u) { u.SetAutomatischAusloggen(L"2:15"); },
         "<WebUser><Automatisch_ausloggen>2:15</Automatisch_ausloggen></WebUser>"},
    };
    for (const auto& c : users)
    {
        CWebUser user;
        c.setUser(user);
        EXPECT_EQ(PrintedElement(user, L"WebUser"), c.xml);
    }
    // An invalid date leaves the attribute out. A valid one is written day first with two digits
    // each, so 8:05:09 becomes "08:05:09".
    const struct
    {
        COleDateTime lastAccess;
        const char* xml;
    } sessions[] = {
        {InvalidDate(), "<WebSession />"},
        {COleDateTime(2024, 12, 24, 8, 5, 9), "<WebSession LetzterZugriff=\"24.12.2024 08:05:09\" />"},
    };
    for (const auto& c : sessions)
    {
        CWebSession session;
        session.SetLetzterZugriff(c.lastAccess);
        EXPECT_EQ(PrintedElement(session, L"WebSession"), c.xml);
    }
}

TEST_F(WebXmlTest, TheFlagIsReadFromItsAttributeOrAChildElement)
{
    // Writer and reader share the spelling Ist_Andminstrator; changing it on one side alone would
    // lose the flag. "Y" is what the writer puts out, and "J" is read as set too.
    EXPECT_EQ(ReadElement<CWebUser>("<WebUser Ist_Andminstrator=\"Y\"/>")->GetIstAdministrator(), 1);
    EXPECT_EQ(ReadElement<CWebUser>("<WebUser><Ist_Andminstrator>J</Ist_Andminstrator></WebUser>")
                  ->GetIstAdministrator(),
              1);
    EXPECT_EQ(ReadElement<CWebUser>("<WebUser Ist_Andminstrator=\"N\"/>")->GetIstAdministrator(), 0);
    EXPECT_EQ(ReadElement<CWebUser>("<WebUser/>")->GetAutomatischAusloggen(), CString(L"1:00"));
    // Text that is no date ends like a missing attribute, with an invalid date.
    EXPECT_EQ(ReadElement<CWebSession>("<WebSession LetzterZugriff=\"kein Datum\"/>")->GetLetzterZugriff().GetStatus(),
              COleDateTime::invalid);
}
} // namespace
