/*
 * Ties the server record to its two child lists: slot 0 holds the users folders, slot 1 the
 * sessions folders. The class table, the delete and query methods and the insert calls all rely on
 * that numbering. New-folder commands arrive in RunNewChildCommand, clipboard and drop data in
 * RunPasteSteps, and copies in CopyChild; each puts a new folder at the front of its list.
 */
#include "web/SessionServer.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/ObjectFactory.h"
#include "shell/RecordClipboardFormats.h"
#include "web/WebPaste.h"
#include "web/WebSessions.h"
#include "web/WebUsers.h"

IMPLEMENT_SERIAL(CSessionServer, CWebFolderRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CSessionServer> registration(L"SessionServer");

// Layout 1 holds the name alone.
constexpr int FirstLayoutWithLists = 2;

constexpr UINT WebServerTextId = 19109;
constexpr UINT NewWebUsersFolderId = 19149;
constexpr UINT NewWebSessionsFolderId = 19150;

CRuntimeClass FormClass{"CSessionServer_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
} // namespace

CSessionServer::CSessionServer() : CWebFolderRecord(FirstLayoutWithLists) {}

// Runs before the base destructors, while virtual calls still resolve to this class.
CSessionServer::~CSessionServer()
{
    DeleteWebUsers();
    DeleteWebSessions();
}

const DefinitionClassConstants& CSessionServer::Constants()
{
    static const DefinitionClassConstants constants{
        L"SessionServer", &g_cfSessionServer, L"FormCSessionServer.htm", 19142, 19145, &FormClass, 19143};
    return constants;
}

const DefinitionClassTable& CSessionServer::GetClassTable() const
{
    // The position in childLists is the list number, so it must match WebUsersList() (0) and
    // WebSessionsList() (1). Swapping the two entries would save and load each list under the
    // other's element name.
    static const DefinitionClassTable table{
        .pConstants = &Constants(),
        .fields = {NameField()},
        .childLists = {DefinitionChildList(L"WebUsers"), DefinitionChildList(L"WebSessions")},
        .acceptedChildren = {RUNTIME_CLASS(CWebUsers), RUNTIME_CLASS(CWebSessions)},
    };
    return table;
}

WebRecordCommands CSessionServer::GetCommands() const
{
    // The menu captions are paired with the last two ids by position: 19149 gets "Neuer Ordner
    // Benutzer", 19150 "Neuer Ordner für Sessions".
    return {19146, 19147, 19148, {NewWebUsersFolderId, NewWebSessionsFolderId}};
}

CString CSessionServer::GetDisplayName()
{
    return LoadResString(WebServerTextId);
}

void CSessionServer::DeleteWebUsers()
{
    DeleteChildList(0);
}

BOOL CSessionServer::HasWebUsers()
{
    return ListHasRecords(0);
}

void CSessionServer::DeleteWebSessions()
{
    DeleteChildList(1);
}

BOOL CSessionServer::HasWebSessions()
{
    return ListHasRecords(1);
}

void CSessionServer::NewWebUsersFolder()
{
    InsertNewWebChild(*this, std::make_unique<CWebUsers>(), WebUsersList(), false);
}

void CSessionServer::NewWebSessionsFolder()
{
    InsertNewWebChild(*this, std::make_unique<CWebSessions>(), WebSessionsList(), false);
}

void CSessionServer::RunNewChildCommand(UINT commandId)
{
    // OnCommand passes on just the ids listed in newChildren, so the else branch stands for the
    // sessions folder.
    if (commandId == NewWebUsersFolderId)
        NewWebUsersFolder();
    else
        NewWebSessionsFolder();
}

bool CSessionServer::RunPasteSteps(COleDataObject* pDataObject, bool /*dropped*/)
{
    // The first step that inserts ends the chain, so one paste adds at most one record. A server
    // goes beside this one, a folder into this one.
    return WebPaste<CSessionServer>::PasteAsSibling(pDataObject, this) ||
           WebPaste<CWebUsers>::PasteIntoList(pDataObject, this, WebUsersList()) ||
           WebPaste<CWebSessions>::PasteIntoList(pDataObject, this, WebSessionsList());
}

int CSessionServer::RunPasteTests(COleDataObject* pDataObject)
{
    // The first test that applies decides, even when its answer is 0.
    return FirstApplyingPasteTest<CWebUsers, CWebSessions, CSessionServer>(*this, pDataObject);
}

CTreeEntry* CSessionServer::CopyChild(CObject* pSource)
{
    // Sources of other classes are refused with nullptr.
    if (auto* pUsers = DYNAMIC_DOWNCAST(CWebUsers, pSource))
        return WebPaste<CWebUsers>::CopyIntoList(this, WebUsersList(), pUsers, false);
    if (auto* pSessions = DYNAMIC_DOWNCAST(CWebSessions, pSource))
        return WebPaste<CWebSessions>::CopyIntoList(this, WebSessionsList(), pSessions, false);
    return nullptr;
}
