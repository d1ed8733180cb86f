#pragma once
// The copy, version and PDF commands' fixture: the folder "Post" of the document tests,
// with the error window, the viewer, the new-name dialog and the open form's version
// list recorded, and a recording "xdg-open" first on PATH that writes each call's
// arguments into a file of its own.

#include "../DocumentFolderFixture.h"

#include "documents/DocumentCommandSeams.h"
#include "model/ErrorWindow.h"
#include "shell/ShellPanes.h"
#include "support/core/RecordedCalls.h"

#include <chrono>
#include <cstdlib>
#include <thread>

class CRecordingViewer : public IViewerPane, public IShellPanes
{
public:
    CRecordingViewer() { SetShellPanes(this); }
    ~CRecordingViewer() override { SetShellPanes(nullptr); }
    IViewerPane* GetViewer() override { return this; }
    void ShowFileInViewer(const CString&, CObject*) override {}
    void ShowInBrowser(const CString&) override {}
    void ReleaseImage() override { ++releases; }
    int releases = 0;
};

class CopiesTest : public DocumentFolderTest
{
protected:
    CopiesTest() : m_OldPath(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "")
    {
        const std::string bin = m_Folder / "bin";
        std::filesystem::create_directories(bin);
        const std::string script = bin + "/xdg-open";
        CScratchFolder::Write(script, "#!/bin/sh\nmkdir -p \"" + (m_Folder / "calls") + "\"\nprintf '%s\\n' \"$@\" > \"" +
                                          (m_Folder / "calls") + "/$$.tmp\"\nmv \"" + (m_Folder / "calls") +
                                          "/$$.tmp\" \"" + (m_Folder / "calls") + "/$$\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (bin + ":" + m_OldPath).c_str(), 1);
        SetErrorWindowShower(
            [this](const CString& message, const CString& title)
            {
                m_Errors.push_back(message + L"|" + title);
                return 1;
            });
        SetNewNameDialog(
            [this](const CString& proposed, CString& entered)
            {
                m_Proposed.push_back(proposed);
                if (m_NewName.IsEmpty())
                    return 0;
                entered = m_NewName;
                return 1;
            });
        SetOpenFormVersionListRefresh([this](CDokumentendatei* pDocument) { m_Refreshed.push_back(pDocument); });
    }
    ~CopiesTest() override
    {
        setenv("PATH", m_OldPath.c_str(), 1);
        SetErrorWindowShower(nullptr);
        SetNewNameDialog(nullptr);
        SetOpenFormVersionListRefresh(nullptr);
    }

    // The argument lists of the "xdg-open" calls, waiting a while for the first.
    std::vector<std::string> WaitForOpenCalls() const { return WaitForRecordedCalls(m_Folder / "calls"); }

    std::set<std::string> FilesIn(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string m_OldPath;
    CRecordingViewer m_Viewer;
    std::vector<CString> m_Errors;
    std::vector<CString> m_Proposed;
    CString m_NewName;
    std::vector<CDokumentendatei*> m_Refreshed;
};
