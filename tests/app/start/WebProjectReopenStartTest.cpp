// A project with a session server, opened in the running program: a users folder with
// two users and a sessions folder with a session made there through the records' own
// commands, saved with "Speichern", the window closed and the file opened again as the
// user opens it. Every folder, user and session is back with every field, in the tree
// too; the file is its owner's alone, and the log names no password.

#include "StartFixture.h"

#include "foundation/system/paths/ShellFolders.h"
#include "model/TreeModifyScope.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProjectChildFrame.h"
#include "support/core/RecordXml.h"
#include "web/SessionServer.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"

#include <wx/mdi.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

namespace
{
constexpr UINT NeuerOrdnerBenutzer = 19149;
constexpr UINT NeuerOrdnerFuerSessions = 19150;
constexpr UINT NeuerBenutzer = 19124;
constexpr UINT NeueSession = 19133;

template <class T> T* First(CObArray* pList, INT_PTR index = 0)
{
    return pList != nullptr && index < pList->GetSize() ? dynamic_cast<T*>(pList->GetAt(index)) : nullptr;
}

// A project file whose archive list holds a session server "Zentrale" and nothing else.
CString SaveProjectWithServer(const wchar_t* name)
{
    CORVA_Dokument document;
    document.m_bAutoDelete = FALSE;
    CProjekt* pProjekt = document.GetProjekt();
    pProjekt->SetDocument(&document);
    auto* pServer = new CSessionServer; // the project's list's
    pServer->SetName(L"Zentrale");
    CTreeEntry::AttachAsChild(pServer, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    pServer->SetDocument(&document);
    const CString path = GetAppDataFolder() + L"/" + name;
    EXPECT_TRUE(document.OnSaveDocument(path));
    document.OnCloseDocument();
    return path;
}

CSessionServer* ServerOf(CORVA_Dokument* pDocument)
{
    return First<CSessionServer>(*pDocument->GetProjekt()->GetVerzeichnisseMember());
}

CMDIChildProjectTreeWithFormular* WindowOf(CMainFrame* pFrame, CORVA_Dokument* pDocument)
{
    for (wxWindow* pChild : pFrame->GetClientWindow()->GetChildren())
        if (auto* pProject = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pChild);
            pProject != nullptr && pProject->GetDocument() == pDocument)
            return pProject;
    return nullptr;
}

// The texts below the item, each item expanded, indented by two blanks a level.
void GatherItems(wxTreeCtrl& tree, const wxTreeItemId& item, int depth, std::vector<std::string>& lines)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
         child = tree.GetNextChild(item, cookie))
    {
        lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                        tree.GetItemText(child).ToStdString());
        tree.Expand(child);
        GatherItems(tree, child, depth + 1, lines);
    }
}

// A user as its form writes it: the fields in the form's change scope.
void TypeUser(CWebUser& user, const wchar_t* nachname, const wchar_t* vorname, const wchar_t* login,
              const wchar_t* password, int administrator)
{
    CTreeModifyScope commit(&user);
    user.SetNachname(nachname);
    user.SetVorname(vorname);
    user.SetAnmeldename(login);
    user.SetPasswort(password);
    user.SetIstAdministrator(administrator);
}

TEST_F(ProgramStart, WebUsersAndSessionsMadeInTheProgramAreThereWhenTheSavedProjectIsOpenedAgain)
{
    ScopedMessageBoxScript boxes;
    Start({L"-LOG"});
    const CString path = SaveProjectWithServer(L"web.orp");
    ASSERT_EQ(::chmod(NativePath(path).c_str(), 0644), 0);

    CORVA_Dokument* pDocument = App()->OpenDocumentFile(path);
    ASSERT_NE(pDocument, nullptr);
    PumpFor(200);
    CSessionServer* pServer = ServerOf(pDocument);
    ASSERT_NE(pServer, nullptr);
    pServer->OnCommand(NeuerOrdnerBenutzer);
    auto* pUsers = First<CWebUsers>(pServer->WebUsersList());
    ASSERT_NE(pUsers, nullptr);
    pUsers->OnCommand(NeuerBenutzer);
    pUsers->OnCommand(NeuerBenutzer);
    ASSERT_EQ(pUsers->UserList()->GetSize(), 2);
    TypeUser(*First<CWebUser>(pUsers->UserList(), 0), L"Müller", L"Anna", L"amueller", L"geheim", 1);
    TypeUser(*First<CWebUser>(pUsers->UserList(), 1), L"", L"", L"bob", L"", 0);
    pServer->OnCommand(NeuerOrdnerFuerSessions);
    auto* pSessions = First<CWebSessions>(pServer->WebSessionsList());
    ASSERT_NE(pSessions, nullptr);
    pSessions->OnCommand(NeueSession);
    auto* pSession = First<CWebSession>(pSessions->SessionList());
    ASSERT_NE(pSession, nullptr);
    {
        CTreeModifyScope commit(pSession);
        pSession->SetDokument(L"Rechnung.pdf");
        pSession->SetBenutzer(L"amueller");
    }
    const std::string typedIn = PrintedElement(*pServer, L"SessionServer", true);
    ASSERT_NE(typedIn.find("geheim"), std::string::npos);

    ASSERT_TRUE(App()->SaveDocument(pDocument)); // "Speichern"
    CMDIChildProjectTreeWithFormular* pWindow = WindowOf(Frame(), pDocument);
    ASSERT_NE(pWindow, nullptr);
    pWindow->Close();
    ASSERT_TRUE(PumpUntil([&] { return App()->GetDocuments().empty(); }));

    CORVA_Dokument* pOpened = App()->OpenDocumentFile(path);
    ASSERT_NE(pOpened, nullptr);
    PumpFor(200);
    CSessionServer* pReopened = ServerOf(pOpened);
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(PrintedElement(*pReopened, L"SessionServer", true), typedIn);
    CMDIChildProjectTreeWithFormular* pReopenedWindow = WindowOf(Frame(), pOpened);
    ASSERT_NE(pReopenedWindow, nullptr);
    auto* pTree = dynamic_cast<wxTreeCtrl*>(pReopenedWindow->GetTreeWindow());
    ASSERT_NE(pTree, nullptr);
    std::vector<std::string> items;
    GatherItems(*pTree, pTree->GetRootItem(), 0, items);
    const std::vector<std::string> expected{"  Web-Server",   "    Ordner Benutzer",
                                            "      amueller", "      bob",
                                            "    Sessions",   "      amueller-Rechnung.pdf"};
    EXPECT_NE(std::search(items.begin(), items.end(), expected.begin(), expected.end()), items.end())
        << ::testing::PrintToString(items);

    struct stat status = {};
    ASSERT_EQ(::stat(NativePath(path).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    Close();
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find("geheim"), std::string::npos) << line;
    for (const CString& text : boxes.Shown())
        EXPECT_EQ(text.Find(L"geheim"), -1) << ToUTF8(text);
}
} // namespace
