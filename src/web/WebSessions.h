#pragma once
// A web sessions folder: a name and the web sessions of a session server, in the list
// "WebSession" (singular). New, pasted and dropped sessions go to the front.
//
// Stored image (layout 1): the version, the name and, except in a clone archive, the
// sessions as one object array; a copy through the archive carries the name only. In the
// record XML each session is a "WebSession" element without "TypeOf".

#include "web/WebFolderRecord.h"

class CWebSessions : public CWebFolderRecord
{
    DECLARE_SERIAL(CWebSessions)
public:
    CWebSessions();
    ~CWebSessions() override;

    static const DefinitionClassConstants& Constants();
    const DefinitionClassTable& GetClassTable() const override;
    WebRecordCommands GetCommands() const override;

    // "Sessions" for every folder.
    CString GetDisplayName() override;

    virtual void DeleteWebSessions();
    virtual BOOL HasWebSessions();
    // A new session with its defaults at the front of the list, current and marked.
    virtual void NewSession();

    CObArray*& SessionList() { return ChildListSlot(0); }

protected:
    bool RunPasteSteps(COleDataObject* pDataObject, bool dropped) override;
    int RunPasteTests(COleDataObject* pDataObject) override;
    CTreeEntry* CopyChild(CObject* pSource) override;
    void RunNewChildCommand(UINT commandId) override;
};
