#pragma once
// A web users folder: a name and the web users of a session server, in the list
// "WebUsers". New users go to the end of the list ("Neuer Benutzer", "Einfügen"), a
// dropped user to the front.
//
// Stored image (layout 1): the version and the name; the users are not stored, they live
// in the record XML (one "WebUsers" element per user, "TypeOf" "WebUser").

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
    void SerializeChildLists(CArchive& ar, int version, int withChildren) override;
    bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) override;
    int RunPasteTests(COleDataObject* pDataObject) override;
    CTreeEntry* CopyChild(CObject* pSource) override;
    void RunNewChildCommand(UINT commandId) override;
};
