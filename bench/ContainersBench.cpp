// Times the key index and the unique pointer sequence over growing sizes up to 100,000
// entries: CIndexArray::AddSorted and Find search in O(log n) comparisons, so their time
// per call grows with the logarithm of the size (random-order additions also shift the
// arrays); CUnique::Contains is one hash look-up, so its time per call stays flat.
// Find is set beside std::lower_bound over the same keys in the same run, as a ratio.
// Times are the thread's processor time.
// Run by hand: build/bench/containers

#include "ThreadCpuClock.h"
#include "foundation/system/containers/IndexArray.h"
#include "foundation/system/containers/SortingTestObjects.h"
#include "foundation/system/containers/Unique.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace
{
double NanosecondsPerCall(double start, size_t calls)
{
    return (ThreadCpuSeconds() - start) * 1e9 / static_cast<double>(calls);
}

// Fixed-width upper-case keys as the callers build them.
std::vector<CString> MakeKeys(size_t count)
{
    std::vector<CString> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        CString key;
        key.Format(L"NAME%08zu", i);
        while (key.GetLength() < 60)
            key += L' ';
        keys.push_back(key);
    }
    return keys;
}

void TimeIndex(size_t count, std::mt19937& random)
{
    const std::vector<CString> keys = MakeKeys(count);
    CTestObject entry(L"x");

    double start = ThreadCpuSeconds();
    CIndexArray<CTestObject> ascending;
    for (const CString& key : keys)
        ascending.AddSorted(key, &entry);
    const double addAscending = NanosecondsPerCall(start, count);

    std::vector<CString> shuffled = keys;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    start = ThreadCpuSeconds();
    CIndexArray<CTestObject> mixed;
    for (const CString& key : shuffled)
        mixed.AddSorted(key, &entry);
    const double addRandom = NanosecondsPerCall(start, count);

    // Prefixes of 11 characters match runs of up to ten keys. The same sought keys go to
    // std::lower_bound over the same keys sorted in a std::vector, compared by character
    // codes as the index compares them: once sorted with std::sort in the order they came
    // to the index, so their texts lie in memory as the index's do, and once copied in
    // ascending order, so that neighbours lie side by side. Each is timed in turns, the
    // fastest turn counting.
    const size_t lookups = 100000;
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    std::vector<CString> sought;
    sought.reserve(lookups);
    for (size_t i = 0; i < lookups; ++i)
        sought.push_back(keys[pick(random)].Left(11));
    const auto codeOrder = [](const CString& a, const CString& b) { return a.str() < b.str(); };
    std::vector<CString> arrived = shuffled;
    std::sort(arrived.begin(), arrived.end(), codeOrder);
    const std::vector<CString>& ascendingCopy = keys;

    size_t matches = 0, positions = 0;
    const auto timeFind = [&]
    {
        matches = 0;
        const double begin = ThreadCpuSeconds();
        for (const CString& key : sought)
            matches += static_cast<size_t>(mixed.Find(key).GetMatch());
        return NanosecondsPerCall(begin, lookups);
    };
    const auto timeLowerBound = [&](const std::vector<CString>& sorted)
    {
        const double begin = ThreadCpuSeconds();
        for (const CString& key : sought)
            positions += static_cast<size_t>(std::lower_bound(sorted.begin(), sorted.end(), key, codeOrder) -
                                             sorted.begin());
        return NanosecondsPerCall(begin, lookups);
    };
    double find = 1e18, arrivedBound = 1e18, ascendingBound = 1e18;
    for (int turn = 0; turn < 9; ++turn)
    {
        find = std::min(find, timeFind());
        arrivedBound = std::min(arrivedBound, timeLowerBound(arrived));
        ascendingBound = std::min(ascendingBound, timeLowerBound(ascendingCopy));
    }

    std::printf(
        "CIndexArray %7zu entries: AddSorted ascending %8.1f ns, random %8.1f ns, Find %8.1f ns (%zu hits)\n",
        count, addAscending, addRandom, find, matches);
    std::printf("  std::lower_bound, sorted as they came %8.1f ns: Find / lower_bound %5.2f\n", arrivedBound,
                find / arrivedBound);
    std::printf(
        "  std::lower_bound, copied in order     %8.1f ns: Find / lower_bound %5.2f (positions %zu)\n",
        ascendingBound, find / ascendingBound, positions);
}

void TimeUnique(size_t count, std::mt19937& random)
{
    std::vector<int> values(count);
    CUnique<int> unique;
    for (int& value : values)
        unique.Add(&value);
    std::vector<int> strangers(count);

    const size_t lookups = 1000000;
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    size_t found = 0;
    const double start = ThreadCpuSeconds();
    for (size_t i = 0; i < lookups; ++i)
    {
        found += static_cast<size_t>(unique.Contains(&values[pick(random)]));
        found += static_cast<size_t>(unique.Contains(&strangers[pick(random)]));
    }
    std::printf("CUnique     %7zu entries: Contains %8.1f ns (%zu of %zu held)\n", count,
                NanosecondsPerCall(start, 2 * lookups), found, 2 * lookups);
}
} // namespace

int main()
{
    std::mt19937 random(20240611);
    for (size_t count : {1000u, 10000u, 100000u})
        TimeIndex(count, random);
    for (size_t count : {1000u, 10000u, 100000u})
        TimeUnique(count, random);
    return 0;
}
