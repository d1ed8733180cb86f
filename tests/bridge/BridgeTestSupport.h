#pragma once
// A folder per test, files read whole, and the bridge's windows and event loop scripted.

#include "bridge/BridgeTwainSession.h"
#include "platform/sane/SaneDialogSeam.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::filesystem::path MakeTestFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bridge_XXXXXX").string();
    return mkdtemp(pattern.data());
}

class ScriptedBridgeDialogs : public ISaneDialogs
{
public:
    // Empty: cancelled.
    bool answer = true;
    std::string choice;
    std::string preselected;
    SaneScanDialogRequest request;
    int opened = 0;
    int closed = 0;

    bool ChooseDevice(const std::vector<SaneDeviceInfo>&, const std::string& current, std::string& chosen) override
    {
        preselected = current;
        chosen = choice;
        return answer;
    }
    void OpenScanDialog(SaneScanDialogRequest value) override
    {
        request = std::move(value);
        ++opened;
    }
    void CloseScanDialog() override { ++closed; }
    void PostToUi(std::function<void()> work) override { work(); }
    void Raise() override {}
};

// Plays what happens while the scan dialog is open; then waits for a stop from outside
// when the script did not stop the loop itself.
class ScriptedBridgeLoop : public IBridgeLoop
{
public:
    std::function<void()> script;
    bool stoppedFromOutside = false;

    void Run(const std::function<bool()>& stopRequested) override
    {
        if (script)
            script();
        for (int round = 0; !m_stopped && round < 400; ++round)
        {
            if (stopRequested())
            {
                stoppedFromOutside = true;
                return;
            }
            usleep(10000);
        }
    }
    void Stop() override { m_stopped = true; }

private:
    bool m_stopped = false;
};
