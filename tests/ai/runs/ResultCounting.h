#pragma once
// Counts the analysis results the runs make and how often those very objects are freed.
// The runs report each result they make; the test program's own allocation functions
// (ResultCounting.cpp) see every free and compare its address with the results made and
// not yet freed. One counter is active at a time.

class CountedResults
{
public:
    CountedResults();
    ~CountedResults();
    CountedResults(const CountedResults&) = delete;
    CountedResults& operator=(const CountedResults&) = delete;

    int Made() const;
    int Freed() const;
    // True once every result made is freed (ten seconds at most).
    bool WaitUntilAllFreed() const;
};
