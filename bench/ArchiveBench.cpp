// Stores and loads back an archive of 1,000,000 short texts and 100,000 small objects
// and compares both directions with copying the same bytes with memcpy. Times are the
// thread's processor time, the fastest of several turns.
// Run by hand: build/bench/archive

#include "ThreadCpuClock.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

class CBenchItem : public CObject
{
    DECLARE_SERIAL(CBenchItem)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_id << m_name << m_value;
        else
            ar >> m_id >> m_name >> m_value;
    }
    LONG m_id = 0;
    CString m_name;
    double m_value = 0;
};
IMPLEMENT_SERIAL(CBenchItem, CObject, 1)

namespace
{
constexpr int textCount = 1000000;
constexpr int objectCount = 100000;
constexpr int rounds = 5;

// The best of a few runs, in seconds: the one least disturbed by other work on the machine.
// afterwards runs after each run, outside the time.
double BestSeconds(const std::function<void()>& run, const std::function<void()>& afterwards = [] {})
{
    double best = 1e30;
    for (int i = 0; i < rounds; ++i)
    {
        const double start = ThreadCpuSeconds();
        run();
        best = std::min(best, ThreadCpuSeconds() - start);
        afterwards();
    }
    return best;
}

void Report(const char* direction, size_t bytes, double seconds, double memcpySeconds)
{
    const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
    std::printf("%-6s %8.1f MB/s   %6.1f x the time of memcpy (%.1f MB/s)\n", direction, megabytes / seconds,
                seconds / memcpySeconds, megabytes / memcpySeconds);
}
} // namespace

int main()
{
    std::vector<CString> texts;
    texts.reserve(textCount);
    for (int i = 0; i < textCount; ++i)
    {
        CString text;
        text.Format(L"Eintrag %d", i);
        texts.push_back(text);
    }
    std::vector<std::unique_ptr<CBenchItem>> items;
    for (int i = 0; i < objectCount; ++i)
    {
        auto item = std::make_unique<CBenchItem>();
        item->m_id = i;
        item->m_name.Format(L"Objekt %d", i);
        item->m_value = i * 0.5;
        items.push_back(std::move(item));
    }

    CMemFile file;
    const double storeSeconds = BestSeconds(
        [&]
        {
            file.SetLength(0);
            file.SeekToBegin();
            CArchive ar(&file, CArchive::store);
            for (const CString& text : texts)
                ar << text;
            for (const auto& item : items)
                ar << item.get();
            ar.Close();
        });
    const size_t bytes = static_cast<size_t>(file.GetLength());

    // The objects read are deleted after the clock stops: that belongs to closing the
    // document, not to loading it.
    size_t objectsRead = 0;
    std::vector<std::unique_ptr<CBenchItem>> read;
    read.reserve(objectCount);
    const double loadSeconds = BestSeconds(
        [&]
        {
            file.SeekToBegin();
            CArchive ar(&file, CArchive::load);
            CString text;
            for (int i = 0; i < textCount; ++i)
                ar >> text;
            for (int i = 0; i < objectCount; ++i)
            {
                CBenchItem* item = nullptr;
                ar >> item;
                read.emplace_back(item);
            }
            ar.Close();
        },
        [&]
        {
            objectsRead = read.size();
            read.clear();
        });

    std::vector<BYTE> image(bytes);
    file.SeekToBegin();
    file.Read(image.data(), static_cast<UINT>(bytes));
    std::vector<BYTE> copy(bytes);
    const double memcpySeconds = BestSeconds(
        [&]
        {
            std::memcpy(copy.data(), image.data(), bytes);
            // Keeps the copy from being optimised away.
            std::memcpy(image.data(), copy.data() + bytes / 2, 1);
        });

    std::printf("archive of %d texts and %zu objects: %zu bytes\n", textCount, objectsRead, bytes);
    Report("store", bytes, storeSeconds, memcpySeconds);
    Report("load", bytes, loadSeconds, memcpySeconds);
    return 0;
}
