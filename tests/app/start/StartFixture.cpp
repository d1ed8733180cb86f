/*
 * Runs one whole life of the program inside a test. Start sets the command line, runs InitInstance
 * and pumps events until the post-start step shows; Close closes the window, pumps and runs
 * ExitInstance. Both keep m_bClosed, so the destructor closes whatever a test left running.
 * CopyFixtureProject and LogLines work in the app data folder.
 */
#include "StartFixture.h"

#include "foundation/system/paths/ShellFolders.h"
#include "foundation/text/program/CommandLine.h"
#include "platform/FileSystemCalls.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/utils.h>

#include <fstream>
#include <sstream>

ProgramStart::~ProgramStart()
{
    if (!m_bClosed)
        Close();
}

CString ProgramStart::CopyFixtureProject(const wchar_t* name)
{
    const CString target = GetAppDataFolder() + L"/" + name;
    std::ifstream source(std::string(ORVA_TEST_DATA) + "/project/" + NativePath(name), std::ios::binary);
    std::ofstream(NativePath(target), std::ios::binary) << source.rdbuf();
    return target;
}

void ProgramStart::Start(const std::vector<CString>& arguments)
{
    SetProgramCommandLine(arguments);
    ASSERT_TRUE(App()->InitInstance());
    // Set only once InitInstance has succeeded, so that after a failed start the destructor calls
    // no ExitInstance.
    m_bClosed = false;
    // The post-start step runs as the first command the window receives; it gives the
    // background its title.
    ASSERT_TRUE(PumpUntil([this] { return !Frame()->GetBackgroundData().Title.IsEmpty(); }));
}

void ProgramStart::Close()
{
    // Set first, so the destructor does not close a second time.
    m_bClosed = true;
    if (CMainFrame* pFrame = Frame())
        pFrame->Close();
    PumpFor(100);
    App()->ExitInstance();
}

std::vector<std::string> ProgramStart::LogLines() const
{
    const wxDateTime now = wxDateTime::Now();
    const std::string path = NativePath(GetAppDataFolder()) +
                             wxString::Format("/orva/log%04d_%02d_%02d.txt", now.GetYear(), now.GetMonth() + 1,
                                              now.GetDay())
                                 .ToStdString();
    std::ifstream file(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Each line starts with its time of day, the first one with the date before it.
        const size_t text = line.find(' ', line.find(':'));
        // "12:30:05 Start" gives "Start". The search for the blank begins at the first colon, so a
        // date's blank before it is passed over. A line without a colon is kept whole.
        lines.push_back(text == std::string::npos ? line : line.substr(text + 1));
    }
    return lines;
}

CmainApp* ProgramStart::App() const
{
    return GetMainApp();
}

CMainFrame* ProgramStart::Frame() const
{
    return GetMainFrame();
}
