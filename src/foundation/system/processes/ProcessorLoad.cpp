/*
 * Measures load as the growth of the kernel's counters between two snapshots, because a single
 * reading only gives totals since boot. GetCPU takes the snapshots and ProcessorLoadBetween does
 * the arithmetic on plain text, so it can be used without /proc.
 */
#include "foundation/system/processes/ProcessorLoad.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace
{
struct CpuTimes
{
    unsigned long long busy = 0;
    unsigned long long total = 0;
};

// The first line, "cpu  user nice system idle iowait irq softirq steal guest guest_nice":
// idle and iowait are waiting; the guest times are part of user and nice already.
bool ReadCpuTimes(const std::string& stat, CpuTimes& times)
{
    std::istringstream lines(stat);
    std::string line;
    if (!std::getline(lines, line) || line.compare(0, 4, "cpu ") != 0)
        return false;
    std::istringstream fields(line.substr(4));
    unsigned long long value[8] = {};
    int count = 0;
    // Stopping at eight fields leaves out both guest times, which would otherwise count twice.
    while (count < 8 && fields >> value[count])
        ++count;
    if (count < 4)
        return false;
    for (int i = 0; i < count; ++i)
        times.total += value[i];
    // For "cpu 100 0 50 800 50" the total is 1000 and busy is 1000 - 800 - 50 = 150.
    times.busy = times.total - value[3] - (count > 4 ? value[4] : 0);
    return true;
}

std::string ReadStat()
{
    std::ifstream file("/proc/stat");
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}
} // namespace

int ProcessorLoadBetween(const std::string& before, const std::string& after)
{
    CpuTimes first;
    CpuTimes second;
    // The counters are unsigned: a falling one would wrap to a huge difference, and an equal total
    // would divide by zero.
    if (!ReadCpuTimes(before, first) || !ReadCpuTimes(after, second) || second.total <= first.total ||
        second.busy < first.busy)
        return 0;
    const unsigned long long busy = second.busy - first.busy;
    const unsigned long long total = second.total - first.total;
    // Half the total is added to round to the nearest percent: 2 busy of 3 gives (200 + 1) / 3 =
    // 67, not 66.
    const unsigned long long percent = (busy * 100 + total / 2) / total;
    return percent > 100 ? 100 : static_cast<int>(percent);
}

int GetCPU()
{
    const std::string before = ReadStat();
    // The calling thread is blocked for this time.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return ProcessorLoadBetween(before, ReadStat());
}
