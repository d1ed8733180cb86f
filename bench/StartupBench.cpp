// Times the whole process of the program's start, from its launch until the X server maps
// its main window "KELMO-ORVA", beside a bare wxWidgets frame program started and ended
// the same way, in alternating rounds (program, frame, program, frame ...), each on a
// virtual display of its own (Xvfb) and each program start with an empty profile, as a
// first start. Prints the median and range of the rounds' ratios program / frame by wall
// clock and by processor time, the median times, how many shared libraries each had
// loaded when its window was mapped, and the load average before and after. The started
// program and the frame lie beside this bench (StartedProgram.cpp, BareFrame.cpp); each
// writes its count of libraries to standard output as it ends (FirstMap.h).
// Run by hand: build/bench/startup [rounds]   (9 rounds unless given)

#include "PeerRounds.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// A virtual display that says its number once it accepts clients. The number is asked for
// from far above the ones the test runs pick, whose servers take over a number whose lock
// names a process they cannot see.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(int number)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words = {"Xvfb",   ":" + std::to_string(number), "-displayfd", "3", "-screen", "0",
                                          "1920x1200x24", "-nolisten", "tcp"};
        std::vector<char*> argv = ArgumentVector(words);
        const bool started = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        char said[32] = {};
        ssize_t got = 0;
        if (started)
            got = read(fds[0], said, sizeof(said) - 1);
        close(fds[0]);
        if (got > 0)
            m_name = ":" + std::to_string(std::atoi(said));
    }
    ~VirtualDisplay()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return m_name; }

private:
    pid_t m_pid = 0;
    std::string m_name;
};

// A home and XDG folders of their own, empty, for one start.
void UseEmptyProfile(const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    for (const char* name : {"home", "config", "data", "cache"})
        std::filesystem::create_directories(folder / name);
    setenv("HOME", (folder / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
}

double Median(std::vector<double> values)
{
    return SummariseRatios(std::move(values)).median;
}

// The count of libraries that a started program wrote into its output; 0 when none.
double LibrariesIn(const std::filesystem::path& output)
{
    std::ifstream in(output);
    std::string word;
    double count = 0;
    in >> word >> count;
    return word == "libraries" ? count : 0;
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = RoundsFromArguments(argc, argv, 9);
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string program = (here / "started_program").string();
    const std::string frame = (here / "bare_frame").string();
    unsetenv("WAYLAND_DISPLAY");
    // No accessibility bus on the virtual display; neither program waits for one.
    setenv("NO_AT_BRIDGE", "1", 1);
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("orva-startup-bench-" + std::to_string(::getpid()));
    // A round whose start fails, as when another server took the display over, is run
    // again on a new display, a few times at most.
    std::unique_ptr<VirtualDisplay> display;
    int displays = 0;
    const auto newDisplay = [&]
    {
        display = std::make_unique<VirtualDisplay>(600 + (::getpid() + 97 * displays++) % 400);
        setenv("DISPLAY", display->Name().c_str(), 1);
        return !display->Name().empty();
    };
    bool usable = newDisplay();
    // Both once into the file system's cache before the first round.
    for (int attempt = 0; attempt < 5 && usable; ++attempt)
    {
        UseEmptyProfile(profile);
        if (TimePeerCommand({program}) > 0 && TimePeerCommand({frame}) > 0)
            break;
        usable = attempt < 4 && newDisplay();
    }

    PrintLoadAverage("before");
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    std::vector<double> programTimes;
    std::vector<double> frameTimes;
    std::vector<double> programLibraries;
    std::vector<double> frameLibraries;
    const std::filesystem::path output = profile.string() + ".out";
    int failures = 0;
    for (int round = 0; usable && round < rounds;)
    {
        UseEmptyProfile(profile);
        // A pause after each start, so that what one leaves running (the desktop's file
        // type registration, which it does not wait for) does not slow the next.
        const PeerRun started = RunPeerCommand({program}, output.string());
        const double startedLibraries = LibrariesIn(output);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        const PeerRun bare = RunPeerCommand({frame}, output.string());
        const double bareLibraries = LibrariesIn(output);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        if (started.seconds <= 0 || bare.seconds <= 0)
        {
            std::fprintf(stderr, "round %d: %s did not start; again on a new display\n", round + 1,
                         started.seconds <= 0 ? "the program" : "the frame");
            usable = ++failures < 5 && newDisplay();
            continue;
        }
        programTimes.push_back(started.seconds);
        frameTimes.push_back(bare.seconds);
        programLibraries.push_back(startedLibraries);
        frameLibraries.push_back(bareLibraries);
        ratios.push_back(started.seconds / bare.seconds);
        if (bare.cpuSeconds > 0)
            cpuRatios.push_back(started.cpuSeconds / bare.cpuSeconds);
        ++round;
    }
    PrintLoadAverage("after");
    std::filesystem::remove_all(profile);
    std::filesystem::remove(output);
    if (ratios.size() != static_cast<size_t>(rounds))
    {
        std::fprintf(stderr, "no virtual display (Xvfb) on which both start\n");
        return 1;
    }
    std::printf("launch to main window mapped: program %.3f s, bare frame %.3f s (medians)\n",
                Median(programTimes), Median(frameTimes));
    std::printf("shared libraries loaded when mapped: program %.0f, bare frame %.0f (medians)\n",
                Median(programLibraries), Median(frameLibraries));
    PrintRatio("program / bare frame", ratios);
    // On a loaded machine the processor time says more than the wall clock.
    PrintRatio("program / bare frame, processor time", cpuRatios);
    return 0;
}
