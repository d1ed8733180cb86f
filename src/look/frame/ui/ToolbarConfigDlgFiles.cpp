// The customise dialog's tool bar files: its working bars saved with the selected icon
// size, or replaced by a file's bars.
#include "look/frame/ui/ToolbarConfigDlg.h"

#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "look/ToolbarCommands.h"
#include "look/ToolbarConfigDialogModel.h"
#include "look/ToolbarConfigDialogTexts.h"
#include "look/ToolbarFile.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/FilePicker.h"

void CToolbarConfigDlg::OnSaveFile()
{
    CString chosen;
    if (!GetFilePicker().PickSaveFile(ToolbarFileProposedName,
                                      GetToolbarDialogText(ToolbarDialogText::FileFilter), chosen))
        return;
    // The picker neither puts the extension on nor asks before a file is replaced.
    const CString path = ToolbarFilePathWithExtension(chosen);
    if (FileExists(path))
    {
        CString question;
        question.Format(GetToolbarDialogText(ToolbarDialogText::ReplaceFile).GetString(),
                        GetFileNamePart(path).GetString());
        if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
    }
    if (!WriteToolbarFileText(path, FormatToolbarFile(m_configs, SelectedIconSize())))
        AfxMessageBox(GetToolbarDialogText(ToolbarDialogText::FileNotSaved), MB_ICONWARNING);
}

void CToolbarConfigDlg::OnLoadFile()
{
    CString path;
    if (!GetFilePicker().PickOpenFile(GetToolbarDialogText(ToolbarDialogText::FileFilter), path))
        return;
    int nIconSize = SelectedIconSize();
    CString text;
    // One message for a file that cannot be read and one that holds no bars.
    if (!ReadToolbarFileText(path, text) || !ParseToolbarFile(text, IsToolbarCommand, m_configs, nIconSize))
    {
        AfxMessageBox(GetToolbarDialogText(ToolbarDialogText::FileHasNoBars), MB_ICONWARNING);
        return;
    }
    SelectIconSize(nIconSize);
    m_nCurrentBar = 0;
    FillBarList();
    ShowCurrentBar();
}
