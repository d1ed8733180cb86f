#pragma once
// What the web tests share: the registered classes and formats, the German user locale
// and a clock fixed at 1 March 2024, the golden files of tests/data/web/, the records of
// those files, and a project whose root holds a session server with one users folder
// (users "amueller" and "bob") and one sessions folder (two sessions), with a record
// beside the server that counts the rename and deletion notices reaching it.

#include "../foundation/system/files/ScratchFolder.h"
#include "../foundation/system/jobs/FakeTime.h"
#include "../model/RecordingView.h"
#include "../platform/ArchiveBytes.h"
#include "support/core/QueuedJobs.h"
#include "support/core/RecordXml.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeStructureVisitors.h"
#include "model/VisitorTypes.h"
#include "project/ORVA_Dokument.h"
#include "project/ProjectClassRegistration.h"
#include "project/Projekt.h"
#include "shell/RecordClipboardFormats.h"
#include "web/SessionServer.h"
#include "web/WebClassRegistration.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tinyxml.h>

inline std::string WebGoldenText(const std::string& name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/web/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes WebGolden(const std::string& name)
{
    const std::string text = WebGoldenText(name);
    return Bytes(text.begin(), text.end());
}

// Links the record last into the list of the parent.
template <class T> T* AddTo(CTreeEntry& parent, CObArray*& pList, T* pRecord)
{
    CTreeEntry::AttachAsChild(pRecord, pList, &parent, 0);
    return pRecord;
}

inline CWebUser* NewUser(const CString& login)
{
    auto* pUser = new CWebUser; // the caller's
    pUser->SetAnmeldename(login);
    return pUser;
}

// The user of user_v1.bin.
inline CWebUser* NewAnna()
{
    CWebUser* pUser = NewUser(L"amueller");
    pUser->SetNachname(L"Müller");
    pUser->SetVorname(L"Anna");
    pUser->SetPasswort(L"geheim");
    pUser->SetIstAdministrator(1);
    pUser->SetAutomatischAusloggen(L"0:30");
    return pUser;
}

inline CWebSession* NewSession(const CString& document, const CString& sessionId, const CString& user,
                               const COleDateTime& lastAccess)
{
    auto* pSession = new CWebSession; // the caller's
    pSession->SetDokument(document);
    pSession->SetSessionkennung(sessionId);
    pSession->SetBenutzer(user);
    pSession->SetLetzterZugriff(lastAccess);
    return pSession;
}

inline COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// The two sessions of sessions_v1.bin.
inline CWebSession* NewFirstSession()
{
    return NewSession(L"Rechnung.pdf", L"s-123", L"amueller", COleDateTime(2024, 3, 1, 12, 30, 0));
}

inline CWebSession* NewSecondSession()
{
    return NewSession(L"Brief.pdf", L"s-456", L"bob", InvalidDate());
}

// The server of the golden files, in no document.
inline std::unique_ptr<CSessionServer> NewSampleServer()
{
    auto pServer = std::make_unique<CSessionServer>();
    pServer->SetName(L"Zentrale");
    CWebUsers* pUsers = AddTo(*pServer, pServer->WebUsersList(), new CWebUsers);
    pUsers->SetName(L"Team");
    AddTo(*pUsers, pUsers->UserList(), NewAnna());
    AddTo(*pUsers, pUsers->UserList(), NewUser(L"bob"));
    CWebSessions* pSessions = AddTo(*pServer, pServer->WebSessionsList(), new CWebSessions);
    pSessions->SetName(L"Heute");
    AddTo(*pSessions, pSessions->SessionList(), NewFirstSession());
    AddTo(*pSessions, pSessions->SessionList(), NewSecondSession());
    return pServer;
}

template <class T> T* At(CObArray* pList, INT_PTR index)
{
    return pList != nullptr && index < pList->GetSize()
               ? static_cast<T*>(AfxDynamicDownCast(T::GetThisClass(), pList->GetAt(index)))
               : nullptr;
}

inline INT_PTR Count(const CObArray* pList)
{
    return pList != nullptr ? pList->GetSize() : 0;
}

// What the rename and deletion notices of a walk brought to a CNoticeCounter.
struct NoticeLog
{
    int renames = 0;
    CString lastOldName;
    CString lastNewName;
    std::vector<CTreeEntry*> deleted;
};

// Records the rename and deletion notices that reach it in a walk of the tree.
class CNoticeCounter : public CTreeEntry
{
public:
    explicit CNoticeCounter(NoticeLog& log) : m_Log(log) {}

    int Accept(CSpider* pVisitor) override
    {
        if (auto* pChanged = VisitorOfKind<CVerweisChanged>(pVisitor))
        {
            ++m_Log.renames;
            m_Log.lastOldName = pChanged->GetOldName();
            m_Log.lastNewName = pChanged->GetNewName();
        }
        if (auto* pDeleted = VisitorOfKind<CTreeEntryDeleted>(pVisitor))
            m_Log.deleted.push_back(pDeleted->GetDeletedEntry());
        return CTreeEntry::Accept(pVisitor);
    }

private:
    NoticeLog& m_Log;
};

class WebTest : public ::testing::Test
{
protected:
    WebTest()
    {
        EnsureProjectClassesRegistered();
        EnsureWebClassesRegistered();
        RegisterStartupClipboardFormats();
        ConnectMessageBoxToStringTable();
        m_Clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    }
    ~WebTest() override { RemoveJobsQueuedByTheTest(); }

    ScopedLocaleOverride m_German{L"de-DE"};
    CFakeClock m_Clock;
};

// The sample server in a project document, bound to it, with the counter behind it: the
// project deletes its records in list order, so the counter hears what the server's
// deletion tells.
class WebProjectTest : public WebTest
{
protected:
    WebProjectTest()
    {
        m_Document.m_bAutoDelete = FALSE;
        CProjekt* pProjekt = m_Document.GetProjekt();
        pProjekt->SetDocument(&m_Document);
        m_pServer = NewSampleServer().release(); // the project's list's
        CTreeEntry::AttachAsChild(m_pServer, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        m_pCounter = new CNoticeCounter(m_Notices); // the project's list's
        CTreeEntry::AttachAsChild(m_pCounter, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
        m_pServer->SetDocument(&m_Document);
        m_pUsers = At<CWebUsers>(m_pServer->WebUsersList(), 0);
        m_pSessions = At<CWebSessions>(m_pServer->WebSessionsList(), 0);
        m_Document.SetModifiedFlag(FALSE);
    }
    // Closed as the program closes it, so that no record tells a half-gone tree anything.
    ~WebProjectTest() override { m_Document.OnCloseDocument(); }

    CWebUser* User(INT_PTR index) { return At<CWebUser>(m_pUsers->UserList(), index); }
    CWebSession* Session(INT_PTR index) { return At<CWebSession>(m_pSessions->SessionList(), index); }

    NoticeLog m_Notices;
    CORVA_Dokument m_Document;
    CRecordingView m_View{&m_Document};
    CSessionServer* m_pServer = nullptr;
    CWebUsers* m_pUsers = nullptr;
    CWebSessions* m_pSessions = nullptr;
    CNoticeCounter* m_pCounter = nullptr;
};
