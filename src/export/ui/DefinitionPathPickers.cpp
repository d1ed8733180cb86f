/*
 * Fills an edit from a file dialog and keeps a form's program controls in step with its start
 * flag. Both pickers run through PickInto, which differs only in the filter and in passing a
 * program's path through ProgramCommandForPath.
 */
#include "export/ui/DefinitionPathPickers.h"

#include "export/PickedProgram.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/MessageBox.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/controls/RegisteredCommands.h"
#include "ui/dialogs/FilePicker.h"

namespace
{
constexpr UINT TextFileFilterId = 10093;
constexpr UINT ProgramFilterId = 19054;
constexpr UINT PathRefusedId = 19766;

// A filter of a description only is offered over every file.
CString FilterOfString(UINT nId)
{
    // A text such as "Programme" becomes "Programme|*||"; one that already holds a bar is used as
    // it stands.
    CString filter = LoadResString(nId);
    if (filter.Find(L'|') < 0)
        filter += L"|*||";
    return filter;
}

void PickInto(wxWindow* pForm, CNotifyChangeEdit* pEdit, bool bProgram)
{
    CString path;
    if (GetFilePicker().PickOpenFile(FilterOfString(bProgram ? ProgramFilterId : TextFileFilterId), path))
    {
        // A text file's path goes in unchanged, blanks included, since it is not split like a
        // command line. A refused program leaves the edit as it was.
        CString text = path;
        if (bProgram && !ProgramCommandForPath(path, text))
            AfxMessageBox(LoadResString(PathRefusedId), MB_OK | MB_ICONEXCLAMATION);
        else if (pEdit != nullptr)
            pEdit->SetValue(text);
    }
    PostRegisteredCommand(pForm, GetRegisteredCommandId(KelmoUpdateDocument));
}
} // namespace

void PickTextFileInto(wxWindow* pForm, CNotifyChangeEdit* pEdit)
{
    PickInto(pForm, pEdit, false);
}

void PickProgramInto(wxWindow* pForm, CNotifyChangeEdit* pEdit)
{
    PickInto(pForm, pEdit, true);
}

void FollowProgramStartFlag(wxWindow* pForm, bool bEditable, int nStartBoxId, int nBrowseId, int nWaitBoxId,
                            int nProgramEditId)
{
    const auto* pStart = dynamic_cast<CCheckBox*>(pForm->FindWindow(nStartBoxId));
    // A missing box counts as not checked, which locks the program controls.
    const bool bProgram = bEditable && pStart != nullptr && pStart->GetCheck() == 1;
    for (int nId : {nBrowseId, nWaitBoxId})
        if (wxWindow* pControl = pForm->FindWindow(nId))
        {
            pControl->Enable(bProgram);
            pControl->Refresh();
        }
    // The edit is switched through its editable state, not disabled like the other two.
    if (auto* pProgram = dynamic_cast<CNotifyChangeEdit*>(pForm->FindWindow(nProgramEditId)))
        pProgram->SetEditable(bProgram);
}
