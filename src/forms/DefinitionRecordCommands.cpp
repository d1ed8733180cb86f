// The kit's context menu, its commands and the two ways a record leaves its parent.

#include "forms/DefinitionRecord.h"

#include "model/CurrentFolder.h"
#include "model/RecordRequests.h"
#include "platform/CmdUI.h"
#include "platform/MessageBox.h"
#include "shell/SharedContextMenus.h"

#include <algorithm>

namespace
{
constexpr UINT EintragNichtLoeschbarId = 19049;
constexpr UINT EintragLoeschenFrageId = 19050;

// OnUpdateCommand and OnCommand both ask this one list, so the state of a menu entry and its
// execution rest on the same table.
bool Knows(const DefinitionClassTable& table, UINT commandId)
{
    return std::find(table.commands.begin(), table.commands.end(), commandId) != table.commands.end();
}
} // namespace

CMenu* CDefinitionRecord::GetContextMenu()
{
    const DefinitionClassTable& table = GetClassTable();
    return PrepareSharedContextMenu(table.pConstants->contextMenu, table.commands);
}

int CDefinitionRecord::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    if (!Knows(GetClassTable(), commandId))
        return 0;
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    return 1;
}

int CDefinitionRecord::OnCommand(UINT commandId)
{
    // Only the low word names the command: 0x00012345 is looked up as 0x2345.
    const UINT id = commandId & 0xFFFF;
    const DefinitionClassTable& table = GetClassTable();
    if (!Knows(table, id))
        return 0;
    switch (id)
    {
    case ID_DEFINITION_LOESCHEN:
        DeleteWithConfirmation(); // the record may be gone from here on
        return 1;
    case ID_DEFINITION_KOPIEREN:
        Copy();
        return 1;
    case ID_DEFINITION_EINFUEGEN:
        Paste();
        return 1;
    default:
        break;
    }
    for (const DefinitionNewChildCommand& command : table.newChildCommands)
    {
        if (command.commandId == id)
        {
            CreateChildOfKind({command.kind, command.list});
            break;
        }
    }
    // A command that the table lists but nothing above acts on still counts as handled.
    return 1;
}

void CDefinitionRecord::DeleteWithConfirmation()
{
    if (!WaitUntilIdle())
    {
        AfxMessageBox(EintragNichtLoeschbarId, MB_OK);
        return;
    }
    // Checked before the question, so that nobody confirms a deletion that cannot happen.
    if (GetParentArray() == nullptr || !CanDelete())
        return;
    if (AfxMessageBox(EintragLoeschenFrageId, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The message box runs a message loop, so the record may have left its list while the question
    // stood open; the position is therefore looked up after the answer.
    if (Position() < 0)
        return;
    // The global must not keep pointing at a record that Delete() ends.
    if (g_pCurrentFolder == this)
        g_pCurrentFolder = nullptr;
    Delete(); // the record is gone from here on
}

bool CDefinitionRecord::RemoveEntryFromParent()
{
    // Without the leading :: the lookup would stop at this method, which takes no argument.
    return ::RemoveEntryFromParent(this);
}
