/*
 * Runs the toolbar configuration dialog modally and copies its list and icon size back only after
 * OK.
 */
#include "look/frame/ui/ToolbarConfigDialog.h"

#include "look/frame/ui/ToolbarConfigDlg.h"

bool RunToolbarConfigDialog(wxWindow* pParent, std::vector<ToolbarConfig>& configs, int& nIconSize)
{
    CToolbarConfigDlg dialog(configs, nIconSize, pParent);
    if (dialog.DoModal() != IDOK)
        return false;
    configs = dialog.m_configs;
    nIconSize = dialog.m_nIconSize;
    return true;
}
