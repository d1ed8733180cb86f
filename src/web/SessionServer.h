#pragma once
// The session server heads the web-access data of a project: its web users folders and
// its web sessions folders, in that order everywhere (walks, tree items, binding,
// predecessors). Data only: a web-access service outside the program reads it.
//
// Stored image (WebFolderRecord.h): layout 1 is the version and the name; a server with
// a folder is written in layout 2, which adds the users folders, then the sessions
// folders, each list as an object array, so a project saved and opened again has them.
// A copy through the archive has the name and no folders. In the record XML the folders
// are "WebUsers" and "WebSessions" elements.

#include "web/WebFolderRecord.h"

class CSessionServer : public CWebFolderRecord
{
    DECLARE_SERIAL(CSessionServer)
public:
    CSessionServer();
    ~CSessionServer() override;

    static const DefinitionClassConstants& Constants();
    const DefinitionClassTable& GetClassTable() const override;
    WebRecordCommands GetCommands() const override;

    // "Web-Server" for every server; the name is not shown.
    CString GetDisplayName() override;

    virtual void DeleteWebUsers();
    virtual BOOL HasWebUsers();
    virtual void DeleteWebSessions();
    virtual BOOL HasWebSessions();
    // A new empty folder at the front of its list, current and marked.
    virtual void NewWebUsersFolder();
    virtual void NewWebSessionsFolder();

    CObArray*& WebUsersList() { return ChildListSlot(0); }
    CObArray*& WebSessionsList() { return ChildListSlot(1); }

protected:
    bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) override;
    int RunPasteTests(COleDataObject* pDataObject) override;
    CTreeEntry* CopyChild(CObject* pSource) override;
    void RunNewChildCommand(UINT commandId) override;
};
