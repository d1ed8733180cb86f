// The stored images of the five web records against the golden files of tests/data/web/,
// written by tests/data/web/make_web_golden.py byte by byte from the archive layout.
#include "WebTestSupport.h"

#include "platform/Exceptions.h"

#include <functional>

namespace
{
using WebArchiveTest = WebTest;

// The sample must write exactly the bytes of the file; empty makes a fresh record of the same
// class to read them into. Both are functions, so each use gets its own record.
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

// The sample server's folder of that list, taken out of the server, which goes.
template <class T> std::unique_ptr<CTreeEntry> SampleFolder(CObArray*& (CSessionServer::*list)())
{
    // The server lives just for this call. The folder must leave its list and lose its parent
    // pointer before the return, otherwise the server would delete it and the caller would own a
    // dead object.
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    auto* pFolder = At<T>(((*pServer).*list)(), 0);
    pFolder->RemoveFromParent();
    pFolder->SetParent(nullptr);
    return std::unique_ptr<CTreeEntry>(pFolder);
}

// A record of the sample's name whose lists are there but empty: nothing to carry.
template <class T>
std::unique_ptr<CTreeEntry> WithEmptyLists(const wchar_t* name, const wchar_t* list,
                                           const wchar_t* secondList = nullptr)
{
    auto pRecord = std::make_unique<T>();
    pRecord->SetName(name);
    // Checks that the record has these lists, which matters because an absent list and an empty
    // one would otherwise look alike. A null second name is skipped.
    for (const wchar_t* caption : {list, secondList})
    {
        if (caption != nullptr)
        {
            EXPECT_NE(pRecord->GetChildArrayByTypeName(caption), nullptr) << ToUTF8(caption);
        }
    }
    return pRecord;
}

// The layout written depends on the content: servers and user folders with children use layout 2,
// those with empty lists layout 1. The user, the sessions folder and the session have layout 1
// alone, the sessions folder even with children in it.
std::vector<GoldenCase> GoldenCases()
{
    return {
        {"server_v1.bin",
         [] { return WithEmptyLists<CSessionServer>(L"Zentrale", L"WebUsers", L"WebSessions"); },
         Empty<CSessionServer>},
        {"server_v2.bin", [] { return std::unique_ptr<CTreeEntry>(NewSampleServer()); },
         Empty<CSessionServer>},
        {"users_v1.bin", [] { return WithEmptyLists<CWebUsers>(L"Team", L"WebUsers"); }, Empty<CWebUsers>},
        {"users_v2.bin", [] { return SampleFolder<CWebUsers>(&CSessionServer::WebUsersList); },
         Empty<CWebUsers>},
        {"user_v1.bin", [] { return std::unique_ptr<CTreeEntry>(NewAnna()); }, Empty<CWebUser>},
        {"sessions_v1.bin", [] { return SampleFolder<CWebSessions>(&CSessionServer::WebSessionsList); },
         Empty<CWebSessions>},
        {"session_v1.bin", [] { return std::unique_ptr<CTreeEntry>(NewFirstSession()); }, Empty<CWebSession>},
    };
}

// Goes both ways for each file: the sample must write the golden bytes, and a fresh record that
// reads them must write them again. Neither way may leave a data note on the record.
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

// Reads each field by its own getter, because a round trip alone would not notice two fields
// exchanged in both reading and writing.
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
    // The child must know the list it lies in as well as its parent.
    EXPECT_EQ(pFirst->GetParentArray(), folder.SessionList());
    EXPECT_EQ(pFirst->GetDokument(), CString(L"Rechnung.pdf"));
    EXPECT_EQ(pFirst->GetLetzterZugriff(), COleDateTime(2024, 3, 1, 12, 30, 0));
    EXPECT_EQ(pSecond->GetBenutzer(), CString(L"bob"));
    // A session without a last access keeps the status invalid instead of turning into some real
    // date.
    EXPECT_EQ(pSecond->GetLetzterZugriff().GetStatus(), COleDateTime::invalid);
}

// The server starts with a users and a sessions folder, and the image of layout 1 carries none.
// Both must be gone afterwards, so reading replaces the content and does not add to it.
TEST_F(WebArchiveTest, ReadingAFileImageReplacesTheFoldersOfAServer)
{
    std::unique_ptr<CSessionServer> pServer = NewSampleServer();
    ReadSerializedImage(*pServer, WebGolden("server_v1.bin"));
    EXPECT_EQ(pServer->GetName(), CString(L"Zentrale"));
    EXPECT_FALSE(pServer->HasWebUsers());
    EXPECT_FALSE(pServer->HasWebSessions());
}

// A clone has the class and the name of its source but none of its children, whichever list is
// asked for. The sources remain with the server, while the clones belong to the test.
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
    // A version field of another class is unknown to this record and answers an empty text, not 0
    // or 1.
    EXPECT_EQ(sessions.GetFieldText(L"StoreVersion_WebUser"), CString());
}

// SetFieldText answers 0 when it refuses a value and 1 when it takes it. The refused 2 must leave
// the store version at 1 and the written image unchanged, whereas the current version accepts any
// of the numbers tried here.
TEST_F(WebArchiveTest, AStoreVersionWithoutLayoutIsRefusedAndTheRecordStillWritesLayoutOne)
{
    std::unique_ptr<CWebUser> pUser(NewAnna());
    EXPECT_EQ(pUser->SetFieldText(L"StoreVersion_WebUser", L"2"), 0);
    EXPECT_EQ(pUser->GetFieldText(L"StoreVersion_WebUser"), CString(L"1"));
    EXPECT_EQ(SerializedImage(*pUser), WebGolden("user_v1.bin"));
    EXPECT_EQ(pUser->SetFieldText(L"CurrentVersion_WebUser", L"7"), 1);
    EXPECT_EQ(pUser->GetFieldText(L"CurrentVersion_WebUser"), CString(L"7"));
}

// Reads the whole tree from one image and checks the links a plain comparison of fields would
// miss: each folder and user checked here must point to its parent and to the list that holds it.
TEST_F(WebArchiveTest, AServerReadFromLayoutTwoHasEveryFolderUserAndSessionInItsPlace)
{
    CSessionServer server;
    ReadSerializedImage(server, WebGolden("server_v2.bin"));
    // The golden XML is the sample tree with every field of every record.
    EXPECT_EQ(PrintedElement(server, L"SessionServer", true), WebGoldenText("server_tree.xml"));
    auto* pUsers = At<CWebUsers>(server.WebUsersList(), 0);
    auto* pSessions = At<CWebSessions>(server.WebSessionsList(), 0);
    ASSERT_NE(pUsers, nullptr);
    ASSERT_NE(pSessions, nullptr);
    EXPECT_EQ(pUsers->GetParent(), &server);
    EXPECT_EQ(pUsers->GetParentArray(), server.WebUsersList());
    EXPECT_EQ(pSessions->GetParent(), &server);
    EXPECT_EQ(pSessions->GetParentArray(), server.WebSessionsList());
    ASSERT_EQ(Count(pUsers->UserList()), 2);
    CWebUser* pAnna = At<CWebUser>(pUsers->UserList(), 0);
    ASSERT_NE(pAnna, nullptr);
    EXPECT_EQ(pAnna->GetParent(), pUsers);
    EXPECT_EQ(pAnna->GetParentArray(), pUsers->UserList());
    EXPECT_EQ(pAnna->GetPasswort(), CString(L"geheim"));
    // Its sessions know it by that name: a rename is announced from it.
    EXPECT_EQ(pAnna->GetFieldText(L"CurrentSelectStr"), CString(L"amueller"));
    EXPECT_EQ(At<CWebSession>(pSessions->SessionList(), 1)->GetParent(), pSessions);
    // Written again, without a store version of 2 kept.
    EXPECT_EQ(SerializedImage(server), WebGolden("server_v2.bin"));
    // The record was read from layout 2 and wrote it again, yet reports 1: the children made it
    // choose layout 2, not a remembered version.
    EXPECT_EQ(server.GetFieldText(L"StoreVersion_SessionServer"), CString(L"1"));
}

// Layout 2 can be forced by the store version even without children. Each record starts from the
// image of layout 1, refuses 3, accepts 2, and must then write an image that reads back with the
// same name and empty lists.
TEST_F(WebArchiveTest, AStoreVersionOfTwoWithoutChildrenWritesEmptyListsThatReadBack)
{
    const struct
    {
        std::function<std::unique_ptr<CTreeEntry>()> make;
        const wchar_t* versionName;
        const char* imageOfVersionOne;
    } cases[] = {
        {Empty<CSessionServer>, L"StoreVersion_SessionServer", "server_v1.bin"},
        {Empty<CWebUsers>, L"StoreVersion_WebUsers", "users_v1.bin"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CTreeEntry> pRecord = c.make();
        ReadSerializedImage(*pRecord, WebGolden(c.imageOfVersionOne));
        EXPECT_EQ(pRecord->SetFieldText(c.versionName, L"3"), 0) << c.imageOfVersionOne;
        ASSERT_EQ(pRecord->SetFieldText(c.versionName, L"2"), 1) << c.imageOfVersionOne;
        const Bytes image = SerializedImage(*pRecord);
        ASSERT_GE(image.size(), 4u);
        // The image begins with its layout number, low byte first, so this byte shows that the
        // forced layout was really used.
        EXPECT_EQ(image[0], 2) << c.imageOfVersionOne;
        std::unique_ptr<CTreeEntry> pRead = c.make();
        ReadSerializedImage(*pRead, image);
        EXPECT_EQ(pRead->GetName(), pRecord->GetName()) << c.imageOfVersionOne;
        for (const wchar_t* list : {L"WebUsers", L"WebSessions"})
            EXPECT_EQ(Count(pRead->GetChildArrayByTypeName(list)), 0) << c.imageOfVersionOne;
        // The forced version belongs to the record it was set on and does not travel with the
        // image: the record that read it writes layout 1 again.
        EXPECT_EQ(SerializedImage(*pRead), WebGolden(c.imageOfVersionOne));
    }
}

// Takes a valid image and raises just its version by one beyond the newest known layout, for
// example from 2 to 3 for the server. The refusal must come before the record is touched, so a
// failed read leaves the old data whole.
TEST_F(WebArchiveTest, ALayoutNewerThanTheClassHasThrowsBadSchemaAndChangesNothing)
{
    const struct
    {
        const char* file;
        BYTE newerVersion;
        std::function<std::unique_ptr<CTreeEntry>()> sample;
        const wchar_t* field;
        const wchar_t* value;
    } cases[] = {
        {"user_v1.bin", 2, [] { return std::unique_ptr<CTreeEntry>(NewUser(L"vorher")); }, L"Anmeldename",
         L"vorher"},
        {"users_v2.bin", 3, [] { return SampleFolder<CWebUsers>(&CSessionServer::WebUsersList); }, L"Name",
         L"Team"},
        {"server_v2.bin", 3, [] { return std::unique_ptr<CTreeEntry>(NewSampleServer()); }, L"Name",
         L"Zentrale"},
        {"sessions_v1.bin", 2, [] { return SampleFolder<CWebSessions>(&CSessionServer::WebSessionsList); },
         L"Name", L"Heute"},
    };
    for (const auto& c : cases)
    {
        Bytes image = WebGolden(c.file);
        image[0] = c.newerVersion;
        std::unique_ptr<CTreeEntry> pRecord = c.sample();
        // The printed form taken before the attempt reveals changes in fields that the single
        // field check below does not look at.
        const std::string before = PrintedElement(*pRecord);
        EXPECT_EQ(ArchiveFailureCause([&] { ReadSerializedImage(*pRecord, image); }),
                  CArchiveException::badSchema)
            << c.file;
        EXPECT_EQ(pRecord->GetFieldText(c.field), CString(c.value)) << c.file;
        EXPECT_EQ(PrintedElement(*pRecord), before) << c.file;
    }
}
} // namespace
