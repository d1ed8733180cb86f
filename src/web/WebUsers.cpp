/*
 * Implements the folder record that keeps its web users in one child list, slot 0. The constants
 * and the class table describe the record to the shared folder code, while new, pasted and copied
 * users go into that same list through UserList(). The commands of the base class arrive in the
 * overrides, which pass them on to the paste templates or to InsertNewWebChild.
 */
#include "web/WebUsers.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/ObjectFactory.h"
#include "shell/RecordClipboardFormats.h"
#include "web/WebPaste.h"
#include "web/WebUser.h"

IMPLEMENT_SERIAL(CWebUsers, CWebFolderRecord, 1)

namespace
{
const TreeObjectTypeRegistration<CWebUsers> registration(L"WebUsers");

// Layout 1 holds the name alone.
constexpr int FirstLayoutWithLists = 2;

constexpr UINT OrdnerBenutzerTextId = 19125;

CRuntimeClass FormClass{"CWebUsers_Dialog", 0, NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr, nullptr};
} // namespace

CWebUsers::CWebUsers() : CWebFolderRecord(FirstLayoutWithLists) {}

CWebUsers::~CWebUsers()
{
    // In a destructor the virtual call runs this class's version, even where a derived class
    // overrides it.
    DeleteWebUsers();
}

const DefinitionClassConstants& CWebUsers::Constants()
{
    static const DefinitionClassConstants constants{
        L"WebUsers", &g_cfWebUsers, L"FormCWebUsers.htm", 19117, 19120, &FormClass, 19118};
    return constants;
}

const DefinitionClassTable& CWebUsers::GetClassTable() const
{
    // Built on the first call; each folder then returns a reference to the same table.
    static const DefinitionClassTable table{
        .pConstants = &Constants(),
        .fields = {NameField()},
        .childLists = {DefinitionChildList(L"WebUsers")},
        .acceptedChildren = {RUNTIME_CLASS(CWebUser)},
    };
    return table;
}

WebRecordCommands CWebUsers::GetCommands() const
{
    return {19121, 19122, 19123, {19124, 0}};
}

CString CWebUsers::GetDisplayName()
{
    return LoadResString(OrdnerBenutzerTextId);
}

void CWebUsers::DeleteWebUsers()
{
    DeleteChildList(0);
}

BOOL CWebUsers::HasWebUsers()
{
    return ListHasRecords(0);
}

void CWebUsers::NewUser()
{
    InsertNewWebChild(*this, std::make_unique<CWebUser>(), UserList(), true);
}

void CWebUsers::RunNewChildCommand(UINT /*commandId*/)
{
    NewUser();
}

bool CWebUsers::RunPasteSteps(COleDataObject* pDataObject, bool dropped)
{
    // A folder is tried first, as a sibling of this one; the data is tried as a user only when
    // that returns false. A drop passes false as the last argument (front of the list), a plain
    // paste true (end).
    return WebPaste<CWebUsers>::PasteAsSibling(pDataObject, this) ||
           WebPaste<CWebUser>::PasteIntoList(pDataObject, this, UserList(), !dropped);
}

int CWebUsers::RunPasteTests(COleDataObject* pDataObject)
{
    return FirstApplyingPasteTest<CWebUser, CWebUsers>(*this, pDataObject);
}

CTreeEntry* CWebUsers::CopyChild(CObject* pSource)
{
    // An object of another class gives null and leaves the list as it is.
    if (auto* pUser = DYNAMIC_DOWNCAST(CWebUser, pSource))
        return WebPaste<CWebUser>::CopyIntoList(this, UserList(), pUser, true);
    return nullptr;
}
