/*
 * Workers claim page numbers in rising order, load without the lock and store the results under
 * it; Next waits for its page, moves it out and lets the claims go one further. One condition
 * variable serves both sides, hence notify_all. The source list is held by reference and must
 * outlive the pool.
 */
#include "documents/pdf/PdfPagePool.h"

#include "documents/pdf/PdfPageImageLoader.h"

#include <algorithm>
#include <system_error>

PdfPagePool::PdfPagePool(const std::vector<CString>& sources, unsigned workers)
    : m_sources(sources), m_pages(sources.size()), m_states(sources.size(), PageState::Waiting)
{
    const size_t wanted = std::min<size_t>(
        workers != 0 ? workers : std::max(1u, std::thread::hardware_concurrency()), sources.size());
    if (wanted <= 1)
        return;
    // Set before any thread starts, as workers read it.
    m_ahead = wanted;
    try
    {
        while (m_workers.size() < wanted)
            m_workers.emplace_back([this] { Work(); });
    }
    catch (const std::system_error&)
    {
        // The workers that could be started do the work; without any the writer does.
    }
}

PdfPagePool::~PdfPagePool()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that a worker about to sleep cannot miss it.
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void PdfPagePool::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        // With four ahead and none taken, pages 0 to 3 may be claimed; page 4 waits until page 0
        // is taken.
        m_changed.wait(
            lock, [this]
            { return m_stopping || m_nextToLoad >= m_sources.size() || m_nextToLoad < m_taken + m_ahead; });
        if (m_stopping || m_nextToLoad >= m_sources.size())
            return;
        const size_t index = m_nextToLoad++;
        lock.unlock();
        PdfPageImage page;
        bool loaded = false;
        try
        {
            loaded = LoadPdfPageImage(m_sources[index], page);
        }
        catch (...)
        {
            loaded = false;
        }
        lock.lock();
        m_pages[index] = std::move(page);
        m_states[index] = loaded ? PageState::Loaded : PageState::Failed;
        m_changed.notify_all();
    }
}

const PdfPageImage* PdfPagePool::Next(size_t index)
{
    // Frees the previous page before waiting for the next.
    m_current = PdfPageImage();
    if (m_workers.empty())
        return LoadPdfPageImage(m_sources[index], m_current) ? &m_current : nullptr;
    bool loaded = false;
    {
        std::unique_lock lock(m_mutex);
        // Skipping beyond the claimable pages would wait forever, since m_taken rises only below.
        m_changed.wait(lock, [this, index] { return m_states[index] != PageState::Waiting; });
        loaded = m_states[index] == PageState::Loaded;
        m_current = std::move(m_pages[index]);
        m_taken = index + 1;
    }
    m_changed.notify_all();
    return loaded ? &m_current : nullptr;
}
