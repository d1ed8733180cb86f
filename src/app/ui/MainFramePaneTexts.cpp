// The panes' own texts after a change of language, each as its registration sets them.

#include "app/ui/MainFrame.h"

void CMainFrame::ReloadPaneTexts()
{
    for (size_t i = 0; i < MainFramePanes.size(); ++i)
    {
        const ShellPaneRegistration* pRegistration = FindShellPane(MainFramePanes[i].Id);
        if (m_Panes[i] != nullptr && pRegistration != nullptr && pRegistration->UpdateLanguageTexts)
            pRegistration->UpdateLanguageTexts(m_Panes[i]);
    }
}
