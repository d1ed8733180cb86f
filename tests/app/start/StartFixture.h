#pragma once
// One start of the program inside the test: the command line, then InitInstance, the
// events until the post-start step has run, and the close with ExitInstance.

#include "platform/CString.h"
#include "support/ToolkitWaits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CMainFrame;
class CmainApp;

class ProgramStart : public ::testing::Test
{
protected:
    ~ProgramStart() override;

    // A copy of the fixture project in the test's own folder.
    CString CopyFixtureProject(const wchar_t* name);
    // InitInstance with the command line; the post-start step has run when it returns.
    void Start(const std::vector<CString>& arguments);
    // The main window's close as the user's, then ExitInstance.
    void Close();
    // The log lines of today's day file without their time of day.
    std::vector<std::string> LogLines() const;

    CmainApp* App() const;
    CMainFrame* Frame() const;

    bool m_bClosed = true;
};
