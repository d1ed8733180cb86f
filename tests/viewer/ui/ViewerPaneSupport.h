#pragma once
// The viewer pane as the main window makes it (through its registration, with the program's
// options object), in a frame of 700 x 500, with a count of the messages that tell the top
// window of a newly shown file. The pane uses the simple HTML window, so what it shows does
// not depend on WebKit.

#include "DisplayWindowSupport.h"

#include "options/Options.h"
#include "platform/ui/RegisteredEvents.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShellPaneRegistry.h"
#include "support/core/QueuedJobs.h"
#include "viewer/ui/AlternateBrowser.h"
#include "viewer/ui/Foto1.h"
#include "viewer/ui/ViewerPaneRegistration.h"

#include <wx/app.h>

#include <gtest/gtest.h>

class ViewerPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bUseWebView = g_Options.GetMicrosoft_Webviewer_verwenden();
        g_Options.SetMicrosoft_Webviewer_verwenden(0);
        RegisterViewerPane();
        m_pTop = wxTheApp->GetTopWindow();
        m_pTop->Bind(EVT_REGISTERED_MESSAGE, &ViewerPaneTest::OnPreviewChanged, this, g_nMsgDocumentPreviewChanged);
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Dokumentenansicht"), wxPoint(20, 20));
        pPane = static_cast<CFoto_1*>(FindShellPane(CFoto_1::paneId)->Create(pFrame, true));
        pFrame->SetClientSize(700, 500);
        pFrame->Show();
        Settle();
        pPane->SetSize(pFrame->GetClientSize());
        Settle();
    }
    void TearDown() override
    {
        m_pTop->Unbind(EVT_REGISTERED_MESSAGE, &ViewerPaneTest::OnPreviewChanged, this,
                       g_nMsgDocumentPreviewChanged);
        pFrame->Destroy();
        Settle();
        RemoveJobsQueuedByTheTest();
        g_Options.SetMicrosoft_Webviewer_verwenden(m_bUseWebView);
    }
    void OnPreviewChanged(wxCommandEvent&) { ++nPreviewChanged; }

    CString Address() { return pPane->GetBrowser().GetCurrentAddress(); }

    int m_bUseWebView = 1;
    wxWindow* m_pTop = nullptr;
    wxFrame* pFrame = nullptr;
    CFoto_1* pPane = nullptr;
    int nPreviewChanged = 0;
};
