#pragma once
// A web users folder: a name and the web users of a session server, in the list
// "WebUsers". New users go to the end of the list ("Neuer Benutzer", "Einfügen"), a
// dropped user to the front.
//
// Stored image (WebFolderRecord.h): layout 1 is the version and the name; a folder with
// a user is written in layout 2, which adds the users as one object array. A copy
// through the archive has the name and no users. In the record XML each user is a
// "WebUsers" element with "TypeOf" "WebUser".

#include "web/WebFolderRecord.h"

class CWebUsers : public CWebFolderRecord
{
    DECLARE_SERIAL(CWebUsers)
public:
    CWebUsers();
    ~CWebUsers() override;

    static const DefinitionClassConstants& Constants();
    const DefinitionClassTable& GetClassTable() const override;
    WebRecordCommands GetCommands() const override;

    // "Ordner Benutzer" for every folder.
    CString GetDisplayName() override;

    virtual void DeleteWebUsers();
    virtual BOOL HasWebUsers();
    // A new user with its defaults at the end of the list, current and marked.
    virtual void NewUser();

    CObArray*& UserList() { return ChildListSlot(0); }

protected:
    bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) override;
    int RunPasteTests(COleDataObject* pDataObject) override;
    CTreeEntry* CopyChild(CObject* pSource) override;
    void RunNewChildCommand(UINT commandId) override;
};
