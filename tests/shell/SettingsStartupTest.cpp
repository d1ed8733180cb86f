/*
 * Tests how the program's start imports std_config.json into its settings profile. Most tests
 * build a private program tree, write a profile, run a copied probe as a child process and then
 * check its exit code, its output, the profile's bytes or the log. A profile is therefore written
 * before the probe runs and opened again after it has ended. The last two tests call the start-up
 * functions in this process instead, so they work on the user's profile and have to leave the
 * shared start-up state empty.
 */
#include "SettingsTestSupport.h"

#include "platform/AppProfile.h"
#include "shell/AppStartup.h"
#include "shell/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The bin folder lies four levels below "prog", so a settings file in "prog" itself is one level
// beyond the three that the search may climb.
const char* const g_folders[] = {"home", "config", "work", "prog/a/b/c/bin"};

// Pairs an option under COptions with the last part of its default path: Verzeichnis_Projekte, for
// example, is expected to hold <base>/Projekt. The tests check both the stored text and the folder
// on disk.
const struct
{
    const char* value;
    const char* folder;
} g_defaultDirectories[] = {
    {"Verzeichnis_Projekte", "Projekt"},
    {"Vorlagen_Verzeichnis", "Textvorlagen"},
    {"Eingangsverzeichnis", "Scaneingang"},
    {"Dokumentenverzeichnis", "Dokument"},
    {"Texterkennungs_Verzeichnis", "texterkennung"},
};

struct ProbeResult
{
    // Stays -1 when the pipe could not be made or the child ended by a signal, so it can't be
    // mistaken for a real exit code.
    int exitCode = -1;
    std::string output;
};

// A program tree of its own ("prog/a/b/c/bin" holds a copy of the probe, the stand-in
// for the program's start), a home and a config folder for its profile, and a working
// directory. The probe runs there with HOME and XDG_CONFIG_HOME pointing into the tree.
class ProgramTree : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* folder : g_folders)
            std::filesystem::create_directories(m_root / folder);
        // The probe is copied, not run in place, because the search starts from the folder the
        // program lies in and must stay inside this tree.
        std::filesystem::copy_file(ORVA_STARTUP_PROBE, Bin() + "/orva");
        std::filesystem::permissions(Bin() + "/orva", std::filesystem::perms::owner_all);
        // Has to match the XDG_CONFIG_HOME handed over in RunProbe; otherwise the test and the
        // probe would work on different profiles.
        m_profile = m_root / "config/orva/profile";
    }

    std::string Bin() const { return m_root / "prog/a/b/c/bin"; }
    std::string Home() const { return m_root / "home"; }

    // Runs the copy to its end and returns its standard output and exit code. The arguments are
    // taken by value because execve wants writable strings.
    ProbeResult RunProbe(std::vector<std::string> arguments) const
    {
        int output[2];
        if (pipe(output) != 0)
            return {};
        const std::string program = Bin() + "/orva";
        const std::string home = "HOME=" + Home();
        const std::string config = "XDG_CONFIG_HOME=" + (m_root / "config");
        const std::string work = m_root / "work";
        const pid_t child = fork();
        if (child == 0)
        {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            close(output[1]);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            // These two variables are the child's whole environment, so nothing set for the test
            // runner can influence the result.
            char* envp[] = {const_cast<char*>(home.c_str()), const_cast<char*>(config.c_str()), nullptr};
            if (chdir(work.c_str()) == 0)
                execve(program.c_str(), argv.data(), envp);
            // Reached only when chdir or execve failed. _exit leaves the stream buffers and exit
            // handlers inherited from the test process alone, and 127 differs from the codes 0 and
            // 1 the tests expect.
            _exit(127);
        }
        // The parent must give up its write end, or the read loop would never see the end of the
        // output.
        close(output[1]);
        ProbeResult result;
        char buffer[4096];
        // Reads until the end before waiting; a child that fills the pipe would otherwise block
        // while the parent waits for it.
        for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;)
            result.output.append(buffer, static_cast<size_t>(count));
        close(output[0]);
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        return result;
    }

    // The profile the probe will find, written before it runs.
    template <typename Fill> void WriteProfile(Fill fill)
    {
        // Store and batch are both destroyed on return, the batch first, so neither is still open
        // when the probe starts.
        CProfileStore store(m_profile);
        CProfileStore::Batch batch(store);
        fill(store);
    }

    // Every day log the probe wrote, one after the other.
    std::string LogText() const
    {
        // Without a log folder the result is empty. The order of the files is unspecified, so the
        // tests only search for fragments or compare with an empty text.
        std::string text;
        const std::string folder = Home() + "/.local/share/orva";
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                text += ReadBytes(entry.path().string());
        return text;
    }

    static void Set(CProfileStore& store, const CString& keyPath, const CString& name,
                    const ProfileValue& value)
    {
        // A failed ASSERT leaves only this helper, not the calling test. StoreWindowAndOptions
        // sets two values under COptions, so creating a key that exists must succeed too.
        ASSERT_EQ(store.CreateKey(AppKeyPath(keyPath)), ERROR_SUCCESS);
        ASSERT_EQ(store.SetValue(AppKeyPath(keyPath), name, value), ERROR_SUCCESS);
    }

    static ProfileValue Read(CProfileStore& store, const CString& keyPath, const CString& name)
    {
        // The result code is not looked at; the caller's comparison is the check.
        ProfileValue value;
        store.QueryValue(AppKeyPath(keyPath), name, value);
        return value;
    }

    // Stores the window and options groups but no pane, so each test decides about the panes
    // itself. The numbers differ from those in g_fullFile (300 against 999, Sprache 1 against 2),
    // which shows where a value read later came from.
    static void StoreWindowAndOptions(CProfileStore& store)
    {
        Set(store, L"Settings\\WindowPlacement", L"MainWindowRect", Bytes({1, 2, 3}));
        Set(store, L"MainFrame", L"ProjektTreeSizeX", Dword(300));
        Set(store, L"COptions", L"Sprache", Dword(1));
        Set(store, L"COptions", L"Erweiterungen", Text(L"tif"));
    }

    TempFolder m_root;
    std::string m_profile;
};

// Has one section for each group. In the raw string the doubled backslash is JSON's escape, so the
// key is Settings\Pane-1. There is no MainWindowRect in it, which the reset test relies on.
const char g_fullFile[] =
    R"({"panels": {"Settings\\Pane-1": {"Visible": 0}, "Settings\\Pane-5": {"Visible": 1}},)"
    R"( "main_window": {"MainFrame": {"ProjektTreeSizeX": 999}},)"
    R"( "parameter": {"COptions": {"Sprache": 2, "Erweiterungen": "pdf"}}})";
} // namespace

// All four levels hold a file at first. Each round expects the nearest one and removes it, which
// uncovers the next level up. When none is left, the answer is the path beside the program,
// although no file is there.
TEST_F(ProgramTree, FindStdConfigFileLooksInTheProgramFolderAndUpToThreeAbove)
{
    const std::string levels[] = {Bin(), m_root / "prog/a/b/c", m_root / "prog/a/b", m_root / "prog/a"};
    for (const std::string& folder : levels)
        WriteBytes(folder + "/std_config.json", "{}");
    WriteBytes(m_root / "prog/std_config.json", "{}");
    WriteBytes(m_root / "work/std_config.json", "{}");

    for (const std::string& folder : levels)
    {
        EXPECT_EQ(RunProbe({"find"}).output, folder + "/std_config.json");
        std::filesystem::remove(folder + "/std_config.json");
    }
    // Neither four folders up nor the working directory count.
    EXPECT_EQ(RunProbe({"find"}).output, Bin() + "/std_config.json");

    // A folder of that name is no settings file.
    std::filesystem::create_directory(Bin() + "/std_config.json");
    // levels[2] is prog/a/b: the search has to pass over the folder in bin and the empty level c
    // before it finds this file.
    WriteBytes(levels[2] + "/std_config.json", "{}");
    EXPECT_EQ(RunProbe({"find"}).output, levels[2] + "/std_config.json");
}

// Each of the three forms of a stored pane layout counts; with the window and the
// options stored too, the broken file beside the program is never read.
TEST_F(ProgramTree, NothingIsImportedWhenEveryGroupIsStored)
{
    WriteBytes(Bin() + "/std_config.json", "{ kaputt");
    for (const wchar_t* paneKey :
         {L"Settings\\DockingManager-150", L"Settings\\pane-3", L"Settings\\ControlBarVersion"})
    {
        SCOPED_TRACE(ToUTF8(paneKey));
        // Profile and log of the previous round must go, or they would decide this one. The work
        // folder stays because the child changes into it.
        std::filesystem::remove_all(m_root / "config");
        std::filesystem::remove_all(Home());
        WriteProfile(
            [&](CProfileStore& store)
            {
                Set(store, paneKey, L"Wert", Dword(1));
                StoreWindowAndOptions(store);
            });
        const std::string before = ReadBytes(m_profile);
        EXPECT_EQ(RunProbe({"-LOG"}).exitCode, 0);
        EXPECT_EQ(ReadBytes(m_profile), before);
        // Proves that logging was on; only then does the missing import entry below mean anything.
        EXPECT_NE(LogText().find("Start program"), std::string::npos);
        EXPECT_EQ(LogText().find("EnsureStdConfigInRegistry"), std::string::npos);
    }
}

TEST_F(ProgramTree, MissingOptionsAloneAreImportedWithTheDefaultDirectories)
{
    WriteBytes(Bin() + "/std_config.json", g_fullFile);
    WriteProfile(
        [](CProfileStore& store)
        {
            Set(store, L"Settings\\Pane-1", L"Visible", Dword(1));
            StoreWindowAndOptions(store);
            // Sprache is still stored, yet one missing value makes the whole options group count
            // as missing. The import therefore also turns Sprache from 1 into 2, while panes and
            // window keep their stored values and Pane-5 is not created.
            store.DeleteValue(AppKeyPath(L"COptions"), L"Erweiterungen");
        });
    EXPECT_EQ(RunProbe({}).exitCode, 0);

    CProfileStore store(m_profile);
    EXPECT_EQ(Read(store, L"COptions", L"Sprache"), Dword(2));
    EXPECT_EQ(Read(store, L"COptions", L"Erweiterungen"), Text(L"pdf"));
    EXPECT_EQ(Read(store, L"Settings\\Pane-1", L"Visible"), Dword(1));
    EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\Pane-5")));
    EXPECT_EQ(Read(store, L"MainFrame", L"ProjektTreeSizeX"), Dword(300));
    for (const auto& row : g_defaultDirectories)
    {
        const std::string folder = Home() + "/Documents/Orva/" + row.folder;
        EXPECT_EQ(Read(store, L"COptions", FromUTF8(row.value)), Text(FromUTF8(folder))) << row.value;
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
}

TEST_F(ProgramTree, WithNothingStoredAndNoFileTheFailureIsLogged)
{
    // A complete file in the working directory: if it were read, the run would succeed instead of
    // ending with 1.
    WriteBytes(m_root / "work/std_config.json", g_fullFile);
    // A value outside the three groups makes the profile non-empty without counting as stored
    // settings.
    WriteProfile([](CProfileStore& store) { Set(store, L"Version", L"Programm", Text(L"1.9")); });
    const std::string before = ReadBytes(m_profile);

    EXPECT_EQ(RunProbe({"-LOG"}).exitCode, 1);
    EXPECT_EQ(ReadBytes(m_profile), before);
    // The literal is split after \xB6 because the following "f" is a hex digit and would be taken
    // into the escape.
    EXPECT_NE(LogText().find("EnsureStdConfigInRegistry failed: Konfigurationsdatei '" + Bin() +
                             "/std_config.json' konnte nicht ge\xC3\xB6"
                             "ffnet werden."),
              std::string::npos)
        << LogText();
    EXPECT_FALSE(std::filesystem::exists(Home() + "/Documents/Orva"));

    // Without the option the log stays empty.
    std::filesystem::remove_all(Home() + "/.local");
    EXPECT_EQ(RunProbe({}).exitCode, 1);
    EXPECT_EQ(LogText(), "");
}

TEST_F(ProgramTree, ResetReplacesEveryGroupAndClearsThePanes)
{
    WriteProfile(
        [](CProfileStore& store)
        {
            Set(store, L"Settings\\Pane-9", L"Visible", Dword(1));
            StoreWindowAndOptions(store);
        });
    // A reset without a file must fail before it clears anything, so the profile has to keep the
    // same bytes.
    const std::string before = ReadBytes(m_profile);
    const ProbeResult missing = RunProbe({"reset"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.output, "Konfigurationsdatei '" + Bin() +
                                  "/std_config.json' konnte nicht ge\xC3\xB6"
                                  "ffnet werden.");
    EXPECT_EQ(ReadBytes(m_profile), before);

    // prog/a is three levels above bin, the farthest place that still counts.
    WriteBytes(m_root / "prog/a/std_config.json", g_fullFile);
    EXPECT_EQ(RunProbe({"reset"}).exitCode, 0);
    CProfileStore store(m_profile);
    EXPECT_FALSE(store.KeyExists(AppKeyPath(L"Settings\\Pane-9")));
    EXPECT_EQ(Read(store, L"Settings\\Pane-1", L"Visible"), Dword(0));
    EXPECT_EQ(Read(store, L"MainFrame", L"ProjektTreeSizeX"), Dword(999));
    // The file names no MainWindowRect, so the stored one outlives the reset, while Pane-9, which
    // the file lacks too, is gone.
    EXPECT_EQ(Read(store, L"Settings\\WindowPlacement", L"MainWindowRect"), Bytes({1, 2, 3}));
    EXPECT_EQ(Read(store, L"COptions", L"Erweiterungen"), Text(L"pdf"));
    EXPECT_EQ(Read(store, L"COptions", L"Dokumentenverzeichnis"),
              Text(FromUTF8(Home() + "/Documents/Orva/Dokument")));
}

TEST(SettingsStartup, WithoutAnApplicationNothingHappens)
{
    ClearUserProfile();
    const std::string before = UserProfileBytes();
    CString message;
    EXPECT_FALSE(EnsureStdConfigInRegistry());
    EXPECT_FALSE(ResetToStdConfig(&message));
    EXPECT_EQ(message, L"Anwendungsobjekt ist nicht verfügbar.");

    // Any address that isn't null serves as the application. With the empty key the calls get past
    // the first check and fail at the key, which gives the second message.
    static const int application = 0;
    SetStartupApplication(&application, HKEY{});
    EXPECT_FALSE(EnsureStdConfigInRegistry());
    EXPECT_FALSE(ResetToStdConfig(&message));
    // Puts the shared state back for later tests. Although a valid key is passed, a null
    // application must leave the key closed, as checked below.
    SetStartupApplication(nullptr, HKEY{GetAppProfileKeyPath()});
    EXPECT_EQ(message, L"Registry-Schlüssel der Anwendung konnte nicht geöffnet werden.");
    EXPECT_EQ(GetStartupApplication().application, nullptr);
    EXPECT_FALSE(GetStartupApplication().key.IsOpen());
    EXPECT_EQ(UserProfileBytes(), before);
}

TEST(SettingsStartup, DefaultDirectoriesBelowAGivenBase)
{
    ClearUserProfile();
    TempFolder base;
    // The folders go directly below the given base, such as <base>/Projekt, without the
    // Documents/Orva part used for the home folder.
    ASSERT_TRUE(SetDefaultDirectories(AppKey(), FromUTF8(base.Path())));
    for (const auto& row : g_defaultDirectories)
    {
        EXPECT_EQ(Stored(L"COptions", FromUTF8(row.value)), Text(FromUTF8(base / row.folder)));
        EXPECT_TRUE(std::filesystem::is_directory(base / row.folder));
    }
}
