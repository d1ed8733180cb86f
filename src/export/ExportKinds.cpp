/*
 * Pairs each run-time class with its constants, looked up by type name, for use in the class
 * tables. The names must therefore match those in the definition constants.
 */
#include "export/ExportKinds.h"

#include "export/Bedingung.h"
#include "export/Export_Feld.h"
#include "export/Export_Textaustausch.h"
#include "platform/CmdUI.h"

#include <algorithm>

DefinitionKind Export_FeldKind()
{
    return {RUNTIME_CLASS(CExport_Feld), FindDefinitionClassConstants(L"Export_Feld")};
}

DefinitionKind BedingungKind()
{
    return {RUNTIME_CLASS(CBedingung), FindDefinitionClassConstants(L"Bedingung")};
}

DefinitionKind Export_TextaustauschKind()
{
    return {RUNTIME_CLASS(CExport_Textaustausch), FindDefinitionClassConstants(L"Export_Textaustausch")};
}

int EnableListedCommand(UINT commandId, CCmdUI* pCmdUI, std::initializer_list<UINT> ids)
{
    if (std::find(ids.begin(), ids.end(), commandId) == ids.end())
        return 0;
    // Without a command object the answer is still 1, so a caller can ask just whether the id is
    // listed.
    if (pCmdUI != nullptr)
        pCmdUI->Enable(TRUE);
    return 1;
}
