/*
 * Implements the folder that owns a list of web sessions. All work on the sessions goes through
 * child list 0 of the record kit: creating, pasting, copying and deleting. Pasting accepts either
 * another folder, placed beside this one, or a session, placed inside it.
 */
#include "web/WebSessions.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/ObjectFactory.h"
#include "shell/RecordClipboardFormats.h"
#include "web/WebPaste.h"
#include "web/WebSession.h"

IMPLEMENT_SERIAL(CWebSessions, CWebFolderRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CWebSessions> registration(L"WebSessions");

constexpr UINT SessionsTextId = 19141;

CRuntimeClass FormClass{"CWebSessions_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
} // namespace

// The sessions have been part of the image since layout 1.
CWebSessions::CWebSessions() : CWebFolderRecord(1) {}

CWebSessions::~CWebSessions()
{
    // Within a destructor the virtual call reaches this class's version, not an override in a
    // derived class, whose part is already gone.
    DeleteWebSessions();
}

const DefinitionClassConstants& CWebSessions::Constants()
{
    static const DefinitionClassConstants constants{
        L"WebSessions", &g_cfWebSessions, L"FormCWebSessions.htm", 19126, 19129, &FormClass, 19127};
    return constants;
}

const DefinitionClassTable& CWebSessions::GetClassTable() const
{
    // The single entry in childLists is what index 0 means in SessionList, DeleteWebSessions and
    // HasWebSessions. Another list must go behind it, or those calls would reach the wrong
    // records.
    static const DefinitionClassTable table{
        .pConstants = &Constants(),
        .fields = {NameField()},
        .childLists = {DefinitionChildList(L"WebSession")},
        .acceptedChildren = {RUNTIME_CLASS(CWebSession)},
    };
    return table;
}

WebRecordCommands CWebSessions::GetCommands() const
{
    return {19130, 19131, 19132, {19133, 0}};
}

CString CWebSessions::GetDisplayName()
{
    return LoadResString(SessionsTextId);
}

void CWebSessions::DeleteWebSessions()
{
    DeleteChildList(0);
}

BOOL CWebSessions::HasWebSessions()
{
    return ListHasRecords(0);
}

void CWebSessions::NewSession()
{
    // The list is passed by reference because it may not exist yet and is then created in the
    // slot; false puts the session first.
    InsertNewWebChild(*this, std::make_unique<CWebSession>(), SessionList(), false);
}

void CWebSessions::RunNewChildCommand(UINT /*commandId*/)
{
    // The id needs no test, since GetCommands names only one command that creates a child.
    NewSession();
}

bool CWebSessions::RunPasteSteps(COleDataObject* pDataObject, bool /*dropped*/)
{
    // The second step runs only when the first inserted nothing, so one paste never does both.
    return WebPaste<CWebSessions>::PasteAsSibling(pDataObject, this) ||
           WebPaste<CWebSession>::PasteIntoList(pDataObject, this, SessionList());
}

int CWebSessions::RunPasteTests(COleDataObject* pDataObject)
{
    return FirstApplyingPasteTest<CWebSession, CWebSessions>(*this, pDataObject);
}

CTreeEntry* CWebSessions::CopyChild(CObject* pSource)
{
    if (auto* pSession = DYNAMIC_DOWNCAST(CWebSession, pSource))
        return WebPaste<CWebSession>::CopyIntoList(this, SessionList(), pSession, false);
    return nullptr;
}
