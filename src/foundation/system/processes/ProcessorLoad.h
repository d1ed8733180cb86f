#pragma once
// The processor load of the whole machine, from the kernel's counters in /proc/stat.

#include <string>

// The busy share of all processor time in percent, 0 to 100, measured over 200 ms;
// 0 when the counters cannot be read.
int GetCPU();

// The busy share between two readings of /proc/stat, rounded; 0 when either reading
// has no "cpu" line or no time passed between them.
int ProcessorLoadBetween(const std::string& before, const std::string& after);
