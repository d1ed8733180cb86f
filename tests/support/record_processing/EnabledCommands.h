#pragma once
// What a record's command-state answer enables, for the tests of the definition records.

#include "model/TreeEntry.h"
#include "platform/CmdUI.h"

#include <vector>

// Keeps what the answer says of the command's state.
class CEnableRecorder : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override { enabled = bOn; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL enabled = -1;
};

// The ids from 2000 to 2003 and 13000 to 13399 that the record's state answer enables.
inline std::vector<UINT> EnabledCommands(CTreeEntry& record)
{
    std::vector<UINT> ids;
    for (UINT id = 2000; id <= 13399; id = id == 2003 ? 13000 : id + 1)
    {
        CEnableRecorder state;
        if (record.OnUpdateCommand(id, &state) == 1 && state.enabled == TRUE)
            ids.push_back(id);
    }
    return ids;
}
