// Times the key index and the unique pointer sequence over growing sizes up to 100,000
// entries: CIndexArray::AddSorted and Find search in O(log n) comparisons, so their time
// per call grows with the logarithm of the size (random-order additions also shift the
// arrays); CUnique::Contains is one hash look-up, so its time per call stays flat.
// Run by hand: build/bench/containers

#include "foundation/system/containers/IndexArray.h"
#include "foundation/system/containers/SortingTestObjects.h"
#include "foundation/system/containers/Unique.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace
{
double NanosecondsPerCall(std::chrono::steady_clock::time_point start, size_t calls)
{
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(calls);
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

    auto start = std::chrono::steady_clock::now();
    CIndexArray<CTestObject> ascending;
    for (const CString& key : keys)
        ascending.AddSorted(key, &entry);
    const double addAscending = NanosecondsPerCall(start, count);

    std::vector<CString> shuffled = keys;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    start = std::chrono::steady_clock::now();
    CIndexArray<CTestObject> mixed;
    for (const CString& key : shuffled)
        mixed.AddSorted(key, &entry);
    const double addRandom = NanosecondsPerCall(start, count);

    // Prefixes of 8 characters match runs of up to ten keys; full keys match one.
    const size_t lookups = 200000;
    std::uniform_int_distribution<size_t> pick(0, count - 1);
    size_t matches = 0;
    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < lookups; ++i)
        matches += static_cast<size_t>(mixed.Find(keys[pick(random)].Left(11)).GetMatch());
    const double find = NanosecondsPerCall(start, lookups);

    std::printf("CIndexArray %7zu entries: AddSorted ascending %8.1f ns, random %8.1f ns, Find %8.1f ns (%zu hits)\n",
                count, addAscending, addRandom, find, matches);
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
    const auto start = std::chrono::steady_clock::now();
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
