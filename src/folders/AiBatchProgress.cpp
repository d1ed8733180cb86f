// The batch analysis worker and the sink its progress leaves through.

#include "folders/AiBatchProgress.h"

#include "foundation/system/files/Filename.h"

#include <memory>
#include <mutex>
#include <thread>

namespace
{
// A local static is built on first use, so the lock is ready even for a call during static
// initialisation.
std::mutex& SinkLock()
{
    static std::mutex lock;
    return lock;
}

IAiBatchProgressSink*& Sink()
{
    static IAiBatchProgressSink* pSink = nullptr;
    return pSink;
}
} // namespace

void SetAiBatchProgressSink(IAiBatchProgressSink* pSink)
{
    std::lock_guard<std::mutex> guard(SinkLock());
    Sink() = pSink;
}

void PostAiBatchProgress(int done, int total)
{
    std::lock_guard<std::mutex> guard(SinkLock());
    // The sink is called with the lock held, so it must not call back into these functions: the
    // mutex is not recursive.
    if (Sink() != nullptr)
        Sink()->PostAiBatchProgress(done, total);
}

void SetAiBatchStatusText(const CString& text)
{
    std::lock_guard<std::mutex> guard(SinkLock());
    if (Sink() != nullptr)
        Sink()->SetAiBatchStatusText(text);
}

void AiBatchJob::Run() const
{
    int done = 0;
    for (const auto& [text, answerPath] : Work)
    {
        CString answer;
        CString error;
        // A failed analysis writes nothing; the document is offered again next time.
        if (Analyse && Analyse(text, Model, Hint, answer, error))
            CFilename(answerPath).WriteText(answer);
        // Total comes from the job and is not derived from Work; with two pairs, done is reported
        // as 1 and then 2.
        PostAiBatchProgress(++done, Total);
    }
}

void StartAiBatchWorker(AiBatchJob job)
{
    // The thread owns the job through the lambda. Nobody joins it, so whatever Analyse refers to
    // must outlive the run.
    auto pJob = std::make_unique<AiBatchJob>(std::move(job));
    std::thread([pJob = std::move(pJob)] { pJob->Run(); }).detach();
}
