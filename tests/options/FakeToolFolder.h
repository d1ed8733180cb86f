#pragma once
// A fresh folder for one test that holds small shell scripts standing in for the tools
// the options check; removed with everything in it afterwards.

#include "platform/CString.h"
#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

class FakeToolFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "options-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::string Native(const std::string& below) const { return m_root + "/" + below; }
    CString At(const std::string& below) const { return FromUTF8(Native(below)); }

    // An executable script of that name; the body runs under /bin/sh.
    CString WriteTool(const std::string& name, const std::string& body) const
    {
        std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
        std::ofstream(Native(name), std::ios::binary) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(Native(name), std::filesystem::perms::owner_all);
        return At(name);
    }
    void WriteFile(const std::string& name, const std::string& bytes = std::string()) const
    {
        std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
        std::ofstream(Native(name), std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Native(name)); }

    // The process id a tool wrote into the file, or 0.
    pid_t ReadPid(const std::string& name) const
    {
        std::ifstream file(Native(name));
        long pid = 0;
        file >> pid;
        return static_cast<pid_t>(pid);
    }
    // A process that has ended but is not reaped yet (its parent may be gone) counts as
    // ended.
    static bool IsRunning(pid_t pid)
    {
        if (pid <= 0 || kill(pid, 0) != 0)
            return false;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t nameEnd = text.rfind(')');
        return nameEnd == std::string::npos || nameEnd + 2 >= text.size() || text[nameEnd + 2] != 'Z';
    }
    // A killed process needs a moment until the system has ended it.
    static bool EndsSoon(pid_t pid)
    {
        return WaitUntil([pid] { return !IsRunning(pid); });
    }

    std::string m_root;
};
