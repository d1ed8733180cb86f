/*
 * Checks that writing a file atomically either replaces the target completely or leaves it
 * untouched. Each test works in its own temporary folder, whose entry count shows whether a
 * temporary file was left behind.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace
{
// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/orva-atomic-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string m_folder;
};
} // namespace

TEST_F(AtomicFileTest, ReplacesTheFileKeepsItsModeAndLeavesNoTemporary)
{
    const std::string target = m_folder + "/data.txt";
    ASSERT_EQ(WriteFileAtomically(target, std::string("old"), 0640), 0);
    struct stat status{};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ::chmod(target.c_str(), 0604);
    // No mode is passed this time, so the 0604 set by chmod must survive the replacement.
    ASSERT_EQ(WriteFileAtomically(target, std::string("new")), 0);
    EXPECT_EQ(ReadAll(target), "new");
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string target = m_folder + "/data.txt";
    ASSERT_EQ(WriteFileAtomically(target, std::string("whole")), 0);
    // A writer that returns false is reported as EIO.
    EXPECT_EQ(WriteFileAtomically(target, [](int) { return false; }), EIO);
    EXPECT_EQ(ReadAll(target), "whole");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
    EXPECT_EQ(WriteFileAtomically(m_folder + "/missing/x.txt", std::string("x")), ENOENT);
    // A path ending in a slash names no file.
    EXPECT_EQ(WriteFileAtomically(m_folder + "/", std::string("x")), EINVAL);
}
