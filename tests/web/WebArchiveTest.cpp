// The stored images of the five web records against the golden files of tests/data/web/,
// written by tests/data/web/make_web_golden.py byte by byte from the archive layout.
#include "WebTestSupport.h"

#include "platform/Exceptions.h"

#include <functional>

namespace
{
using WebArchiveTest = WebTest;

struct GoldenCase
{
    const char* file;
    std::function<std::unique_ptr<CTreeEntry>()> sample;
    std::function<std::unique_ptr<CTreeEntry>()> empty;
};

template <class T> std::unique_ptr<CTreeEntry> Empty()
{
    return std::make_unique<T>();
}

std::vector<GoldenCase> GoldenCases()
{
    return {
        {"server_v1.bin", [] { return std::unique_ptr<CTreeEntry>(NewSampleServer()); }, Empty<CSessionServer>},
        {"users_v1.bin",
         []
         {
             std::unique_ptr<CSessionServer> pServer = NewSampleServer();
             auto* pUsers = At<CWebUsers>(pServer->WebUsersList(), 0);
             pUsers->RemoveFromParent();
             pUsers->SetParent(nullptr); // the server goes, the folder stays
             return std::unique_ptr<CTreeEntry>(pUsers);
         },
         Empty<CWebUsers>},
        {"user_v1.bin", [] { return std::unique_ptr<CTreeEntry>(NewAnna()); }, Empty<CWebUser>},
        {"sessions_v1.bin",
         []
         {
             std::unique_ptr<CSessionServer> pServer = NewSampleServer();
             auto* pSessions = At<CWebSessions>(pServer->WebSessionsList(), 0);
             pSessions->RemoveFromParent();
             pSessions->SetParent(nullptr); // the server goes, the folder stays
             return std::unique_ptr<CTreeEntry>(pSessions);
         },
         Empty<CWebSessions>},
        {"session_v1.bin", [] { return std::unique_ptr<CTreeEntry>(NewFirstSession()); }, Empty<CWebSession>},
    };
}

TEST_F(WebArchiveTest, EachRecordWritesItsGoldenImageWithoutNoteAndWritesWhatItReadAgain)
{
    for (const GoldenCase& c : GoldenCases())
    {
        std::unique_ptr<CTreeEntry> pSample = c.sample();
        EXPECT_EQ(SerializedImage(*pSample), WebGolden(c.file)) << c.file;
        EXPECT_EQ(pSample->GetDataNote(), nullptr) << c.file;
        std::unique_ptr<CTreeEntry> pRead = c.empty();
        ReadSerializedImage(*pRead, WebGolden(c.file));
        EXPECT_EQ(SerializedImage(*pRead), WebGolden(c.file)) << c.file;
        EXPECT_EQ(pRead->GetDataNote(), nullptr) << c.file;
    }
}

TEST_F(WebArchiveTest, AUserReadsAllSixStoredFieldsThePasswordIncluded)
{
    CWebUser user;
    ReadSerializedImage(user, WebGolden("user_v1.bin"));
    EXPECT_EQ(user.GetNachname(), CString(L"Müller"));
    EXPECT_EQ(user.GetVorname(), CString(L"Anna"));
    EXPECT_EQ(user.GetAnmeldename(), CString(L"amueller"));
    EXPECT_EQ(user.GetPasswort(), CString(L"geheim"));
    EXPECT_EQ(user.GetIstAdministrator(), 1);
    EXPECT_EQ(user.GetAutomatischAusloggen(), CString(L"0:30"));
}

TEST_F(WebArchiveTest, ASessionsFolderReadsItsSessionsAsItsChildren)
{
    CWebSessions folder;
    ReadSerializedImage(folder, WebGolden("sessions_v1.bin"));
    EXPECT_EQ(folder.GetName(), CString(L"Heute"));
    ASSERT_EQ(Count(folder.SessionList()), 2);
    CWebSession* pFirst = At<CWebSession>(folder.SessionList(), 0);
    CWebSession* pSecond = At<CWebSession>(folder.SessionList(), 1);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->GetParent(), &folder);
    EXPECT_EQ(pFirst->GetParentArray(), folder.SessionList());
    EXPECT_EQ(pFirst->GetDokument(), CString(L"Rechnung.pdf"));
    EXPECT_EQ(pFirst->GetLetzterZugriff(), COleDateTime(2024, 3, 1, 12, 30, 0));
    EXPECT_EQ(pSecond->GetBenutzer(), CString(L"bob"));
    EXPECT_EQ(pSecond->GetLetzterZugriff().GetStatus(), COleDateTime::invalid);
}

TEST_F(WebArchiveTest, ReadingAFileImageReplacesTheFoldersOfAServer)
{
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    ReadSerializedImage(*pServer, WebGolden("server_v1.bin"));
    EXPECT_EQ(pServer->GetName(), CString(L"Zentrale"));
    EXPECT_FALSE(pServer->HasWebUsers());
    EXPECT_FALSE(pServer->HasWebSessions());
}

TEST_F(WebArchiveTest, ClonesCarryTheNamesOnly)
{
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    const struct
    {
        CTreeEntry* source;
        const wchar_t* name;
    } cases[] = {
        {pServer.get(), L"Zentrale"},
        {At<CWebUsers>(pServer->WebUsersList(), 0), L"Team"},
        {At<CWebSessions>(pServer->WebSessionsList(), 0), L"Heute"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CTreeEntry> pClone(c.source->Clone());
        ASSERT_NE(pClone, nullptr);
        EXPECT_EQ(pClone->GetRuntimeClass(), c.source->GetRuntimeClass());
        EXPECT_EQ(pClone->GetName(), CString(c.name));
        for (const wchar_t* list : {L"WebUsers", L"WebSessions", L"WebSession"})
            EXPECT_EQ(Count(pClone->GetChildArrayByTypeName(list)), 0) << ToUTF8(c.name);
    }
}

TEST_F(WebArchiveTest, NewRecordsReportCurrentVersionZeroAndStoreVersionOne)
{
    CWebUser user;
    EXPECT_EQ(user.GetFieldText(L"CurrentVersion_WebUser"), CString(L"0"));
    EXPECT_EQ(user.GetFieldText(L"StoreVersion_WebUser"), CString(L"1"));
    EXPECT_EQ(user.GetFieldText(L"DataNoteId"), CString(L"-"));
    CSessionServer server;
    EXPECT_EQ(server.GetFieldText(L"StoreVersion_SessionServer"), CString(L"1"));
    EXPECT_EQ(server.GetFieldText(L"CurrentVersion_SessionServer"), CString(L"0"));
    CWebSessions sessions;
    EXPECT_EQ(sessions.GetFieldText(L"StoreVersion_WebSessions"), CString(L"1"));
    EXPECT_EQ(sessions.GetFieldText(L"StoreVersion_WebUser"), CString());
}

TEST_F(WebArchiveTest, AStoreVersionWithoutLayoutIsRefusedAndTheRecordStillWritesLayoutOne)
{
    std::unique_ptr<CWebUser> pUser(NewAnna());
    EXPECT_EQ(pUser->SetFieldText(L"StoreVersion_WebUser", L"2"), 0);
    EXPECT_EQ(pUser->GetFieldText(L"StoreVersion_WebUser"), CString(L"1"));
    EXPECT_EQ(SerializedImage(*pUser), WebGolden("user_v1.bin"));
    EXPECT_EQ(pUser->SetFieldText(L"CurrentVersion_WebUser", L"7"), 1);
    EXPECT_EQ(pUser->GetFieldText(L"CurrentVersion_WebUser"), CString(L"7"));
}

TEST_F(WebArchiveTest, AnUnknownVersionReadThrowsBadSchemaAndChangesNothing)
{
    Bytes image = WebGolden("user_v1.bin");
    image[0] = 2;
    std::unique_ptr<CWebUser> pUser(NewUser(L"vorher"));
    try
    {
        ReadSerializedImage(*pUser, image);
        ADD_FAILURE() << "no exception";
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
        e->Delete();
    }
    EXPECT_EQ(pUser->GetAnmeldename(), CString(L"vorher"));
}
} // namespace
