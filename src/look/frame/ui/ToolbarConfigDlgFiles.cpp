// The customise dialog's tool bar files: its working bars saved with the selected icon
// size, or replaced by a file's bars.
#include "look/frame/ui/ToolbarConfigDlg.h"

#include "look/ToolbarCommands.h"
#include "look/ToolbarConfigDialogModel.h"
#include "look/ToolbarConfigDialogTexts.h"
#include "look/ToolbarFile.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/FilePicker.h"

void CToolbarConfigDlg::OnSaveFile()
{
    // The picker puts the extension on a typed name and asks before a file is replaced.
    CString path;
    if (!GetFilePicker().PickSaveFile(ToolbarFileProposedName,
                                      GetToolbarDialogText(ToolbarDialogText::FileFilter), path))
        return;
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
