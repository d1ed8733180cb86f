/*
 * Gives a test its own folder, made in SetUp and removed in TearDown. Tests name entries relative
 * to it: At yields the path for the code under test, Native the same path for the standard
 * library, and the helpers go through Native.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include "platform/CString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TestFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "system-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Set only after mkdtemp has filled in the name; on failure it stays empty and TearDown
        // removes nothing.
        m_root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // The path of an entry below the folder, as the program takes it.
    CString At(const std::string& below) const { return FromUTF8(Native(below)); }
    // An empty name means the folder itself, without a trailing slash.
    std::string Native(const std::string& below) const { return below.empty() ? m_root : m_root + "/" + below; }

    void Write(const std::string& below, const std::string& bytes) const
    {
        std::ofstream(Native(below), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& below) const
    {
        std::ifstream file(Native(below), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    bool Exists(const std::string& below) const
    {
        // Looks at the entry without following links, so a dangling link counts as existing.
        return std::filesystem::exists(std::filesystem::symlink_status(Native(below)));
    }
    void MakeFolder(const std::string& below) const { std::filesystem::create_directories(Native(below)); }

    std::string m_root;
};
