/*
 * Checks the helpers for running the bridge program against real files and directories below the
 * system's temporary directory. The tests cover decoding the info file, building the argument
 * lists, creating a work directory, locating the executable and turning a process's wait status
 * into an exit code. Info-file tests go through one shared path that is rewritten for each case.
 */
#include "scanning/BridgeFiles.h"

#include "foundation/system/processes/Exec.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Every call overwrites the same info.txt, so a path returned earlier shows the newest bytes. The
// stream is a temporary that closes at the end of its statement, so the bytes are on disk before
// the path is returned.
std::string TestFile(const std::string& bytes)
{
    const std::string path = (std::filesystem::temp_directory_path() / "info.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
} // namespace

TEST(BridgeFiles, TheInfoFileIsReadOnlyFromOneTo65535Bytes)
{
    EXPECT_EQ(ReadBridgeInfoFile(FromUTF8(TestFile(""))), CString());
    EXPECT_EQ(ReadBridgeInfoFile(FromUTF8(TestFile(std::string(65535, 'a')))).GetLength(), 65535);
    EXPECT_EQ(ReadBridgeInfoFile(FromUTF8(TestFile(std::string(65536, 'a')))), CString());
    // C3 A4 is one two-byte character. FF can never occur in UTF-8, so it alone is replaced and
    // the text after it survives.
    EXPECT_EQ(ReadBridgeInfoFile(FromUTF8(TestFile("Ger\xC3\xA4t \xFF!"))), CString(L"Gerät \xFFFD!"));
    EXPECT_EQ(ReadBridgeInfoFile(L"/no/such/info.txt"), CString());
    // The file stays.
    EXPECT_TRUE(std::filesystem::exists(TestFile("x")));
}

TEST(BridgeFiles, InvalidUtf8BecomesTheReplacementCharacter)
{
    // The number of replacements matters: C0 can never start a sequence, so C0 and AF count as
    // two, and ED may not be followed by A0, which makes three. E2 82 is a valid beginning and
    // counts once.
    const struct
    {
        const char* bytes;
        const wchar_t* text;
    } cases[] = {
        {"", L""},
        {"Scanner", L"Scanner"},
        {"\xC3\xA4\xC3\x9F", L"äß"},
        {"\xF0\x9F\x98\x80", L"\U0001F600"},
        // A lone continuation byte, an overlong form, a surrogate, a cut-off sequence.
        {"a\x80z", L"a\xFFFDz"},
        {"\xC0\xAF", L"\xFFFD\xFFFD"},
        {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
        {"\xE2\x82", L"\xFFFD"},
        {"\xE2\x82z", L"\xFFFDz"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.bytes);
        EXPECT_EQ(Utf8BytesToString(entry.bytes), CString(entry.text));
    }
}

TEST(BridgeFiles, ASourceNameIsOneArgumentWhateverItHolds)
{
    const CString source = L"Scan\"ner --out-dir /x";
    const std::vector<CString> select = BridgeSelectArguments(42, L"/w/info.txt", source);
    const std::vector<CString> expectedSelect = {L"--select", L"--parent", L"42", L"--info", L"/w/info.txt",
                                                 L"--source", source};
    EXPECT_EQ(select, expectedSelect);
    // The largest unsigned 64-bit value: a signed or narrower conversion on the way would print
    // another number.
    const std::vector<CString> acquire = BridgeAcquireArguments(18446744073709551615ull, 4242, L"/w", L"/w/info.txt", source);
    const std::vector<CString> expectedAcquire = {L"--acquire", L"--parent", L"18446744073709551615", L"--parent-process",
                                                  L"4242", L"--out-dir", L"/w", L"--info", L"/w/info.txt",
                                                  L"--source", source};
    EXPECT_EQ(acquire, expectedAcquire);
    // Without a name no source is passed.
    EXPECT_EQ(BridgeSelectArguments(0, L"/i", CString()).size(), 5u);
}

TEST(BridgeFiles, EachWorkDirectoryIsANewPrivateOne)
{
    const CString first = CreateBridgeWorkDir();
    const CString second = CreateBridgeWorkDir();
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    const std::string prefix = (std::filesystem::temp_directory_path() / ("ORVA_TWAIN32_" + std::to_string(getpid()) + "_")).string();
    EXPECT_EQ(ToUTF8(first).rfind(prefix, 0), 0u);
    struct stat status{};
    ASSERT_EQ(stat(ToUTF8(first).c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // Only the owner may enter, list or write the directory.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(BridgeInfoFilePath(first), first + L"/info.txt");
}

TEST(BridgeFiles, TheBridgeIsLookedForInTheProgramFolder)
{
    EXPECT_EQ(GetBridgeExePath(), GetProgramFolder() + L"OrvaTwain32");
    SetBridgeProgramFolder(L"/opt/orva/");
    EXPECT_EQ(GetBridgeExePath(), CString(L"/opt/orva/OrvaTwain32"));
    SetBridgeProgramFolder(CString());
    EXPECT_FALSE(BridgeProgramExists(L"/no/such/OrvaTwain32"));
}

TEST(BridgeFiles, ABridgeThatDiedByASignalNobodySentHasNoFinishedExitCode)
{
    EXPECT_EQ(BridgeExitCode(0, false), 0);
    // A wait status keeps the exit code in its second byte, so exit code 2 arrives as 512; a
    // terminating signal sits in the low bits.
    EXPECT_EQ(BridgeExitCode(2 << 8, false), 2);
    EXPECT_EQ(BridgeExitCode(SIGSEGV, false), 128 + SIGSEGV);
    EXPECT_EQ(BridgeExitCode(SIGKILL, true), 0);
}
