#pragma once
// Loads the pages of one PDF file on worker threads while the writer writes them: pages
// are independent, so each worker takes the next page not yet taken, and the writer
// takes them back in page order, which keeps the file's bytes what one thread makes. At
// most as many pages as there are workers wait loaded or are being loaded ahead of the
// writer, so the memory stays bounded however long the list.

#include "documents/pdf/PdfPageImage.h"
#include "platform/CString.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class PdfPagePool
{
public:
    // workers 0: one for each processor; never more than there are pages. With one worker
    // no thread is started and each page is loaded when it is asked for.
    PdfPagePool(const std::vector<CString>& sources, unsigned workers);
    // Ends the workers once they finish the pages they are loading.
    ~PdfPagePool();
    PdfPagePool(const PdfPagePool&) = delete;
    PdfPagePool& operator=(const PdfPagePool&) = delete;

    // Page index, asked for in page order; valid until the next call. Null when the image
    // cannot be loaded.
    const PdfPageImage* Next(size_t index);

private:
    enum class PageState : unsigned char
    {
        Waiting,
        Loaded,
        Failed
    };

    void Work();

    const std::vector<CString>& m_sources;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<PdfPageImage> m_pages;
    std::vector<PageState> m_states;
    size_t m_nextToLoad = 0;
    size_t m_taken = 0; // pages handed to the writer
    size_t m_ahead = 1; // pages that may be loaded or loading beyond those taken
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
    PdfPageImage m_current;
};
