#pragma once
// What the benches that set the program beside a peer tool share: the wall clock, the
// peer run as a process of its own, the median and range of the ratios of alternating
// rounds (program, peer, program, peer ...), and the machine's load average, printed with
// the figures because on a shared machine it says how far they can be trusted.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// This program's own path, to run itself as a child; empty when it cannot be read.
inline std::string OwnProgramPath()
{
    char path[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The words as a program's argument vector, ending in null; it points into the words.
inline std::vector<char*> ArgumentVector(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

struct PeerRun
{
    double seconds = -1;   // wall clock; negative when it could not be started or failed
    double cpuSeconds = 0; // the processor time of the program and what it waited for
    long peakKiB = 0;      // its largest resident size
};

// Runs the words as a program found on PATH, its output written to the file (thrown away
// by default): how long it took, or a negative time when it could not be started or did
// not end with status 0.
inline PeerRun RunPeerCommand(std::vector<std::string> words, const std::string& output = "/dev/null")
{
    std::vector<char*> argv = ArgumentVector(words);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    PeerRun run;
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    run.seconds = SecondsSince(start);
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

// The wall clock of RunPeerCommand.
inline double TimePeerCommand(std::vector<std::string> words)
{
    return RunPeerCommand(std::move(words)).seconds;
}

struct RatioRange
{
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

// The median of the ratios (the mean of the middle two for an even count) and their range.
inline RatioRange SummariseRatios(std::vector<double> ratios)
{
    RatioRange range;
    if (ratios.empty())
        return range;
    std::sort(ratios.begin(), ratios.end());
    const size_t middle = ratios.size() / 2;
    range.median = ratios.size() % 2 == 1 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
    range.lowest = ratios.front();
    range.highest = ratios.back();
    return range;
}

inline void PrintRatio(const char* what, const std::vector<double>& ratios)
{
    const RatioRange range = SummariseRatios(ratios);
    std::printf("%s: median %.2f of %zu rounds (%.2f-%.2f)\n", what, range.median, ratios.size(),
                range.lowest, range.highest);
}

inline void PrintLoadAverage(const char* when)
{
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.1f %.1f %.1f on %u cores\n", when, load[0], load[1], load[2],
                    std::thread::hardware_concurrency());
}

// The rounds from the first argument, else the default.
inline int RoundsFromArguments(int argc, char** argv, int fallback)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : fallback;
    return rounds > 0 ? rounds : fallback;
}
