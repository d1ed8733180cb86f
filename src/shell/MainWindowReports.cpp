/*
 * Passes reports from other threads and core code to the one registered sink. Each post wraps its
 * sink call in a lambda and gives it to WithSink, which runs it under the lock that also guards
 * registering and clearing. The answer tells only whether a sink was there, not what it did with
 * the report.
 */
#include "shell/MainWindowReports.h"

#include <mutex>

// Recursive: a user-interface call through the sink may report again.
namespace
{
std::recursive_mutex& SinkLock()
{
    static std::recursive_mutex lock;
    return lock;
}

IMainWindowReports*& Sink()
{
    // Null until the first registration, so earlier reports answer false.
    static IMainWindowReports* pSink = nullptr;
    return pSink;
}

// Runs the call on the sink under the lock; false without one.
template <class Call> bool WithSink(Call call)
{
    // The lock is held for the whole call, not just for the null check. Otherwise the sink could
    // be cleared and destroyed between the check and the call. A sink that takes long therefore
    // holds up reports from other threads.
    std::lock_guard guard(SinkLock());
    if (Sink() == nullptr)
        return false;
    call(*Sink());
    return true;
}
} // namespace

void SetMainWindowReports(IMainWindowReports* pSink)
{
    std::lock_guard guard(SinkLock());
    Sink() = pSink;
}

bool HasMainWindowReports()
{
    std::lock_guard guard(SinkLock());
    return Sink() != nullptr;
}

bool PostOcrFinished(int failed, std::unique_ptr<CString> pError)
{
    // The move happens inside the lambda, so it takes place only when a sink exists. Without one
    // the parameter still owns the text and frees it. The other posts with a record work the same
    // way.
    return WithSink([&](IMainWindowReports& sink) { sink.PostOcrFinished(failed, std::move(pError)); });
}

bool PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostAiResult(std::move(pResult)); });
}

bool PostAiBatchProgressReport(int done, int total)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostAiBatchProgress(done, total); });
}

bool PostScanPage(int page)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostScanPage(page); });
}

bool PostTwain32Done(std::unique_ptr<Twain32ScanResult> pResult)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostTwain32Done(std::move(pResult)); });
}

bool PostWiaDone(std::unique_ptr<WiaScanResult> pResult)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostWiaDone(std::move(pResult)); });
}

bool PostAiStatus(int show, std::unique_ptr<CString> pText)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostAiStatus(show, std::move(pText)); });
}

bool PostPromptResult(std::unique_ptr<CKiPromptRunResult> pResult)
{
    return WithSink([&](IMainWindowReports& sink) { sink.PostPromptResult(std::move(pResult)); });
}

bool SetMainWindowMessageText(const CString& text)
{
    return WithSink([&](IMainWindowReports& sink) { sink.SetMessageText(text); });
}

bool AddLastScannedDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag)
{
    return WithSink([&](IMainWindowReports& sink) { sink.AddLastScannedDocument(pDocument, pageText, flag); });
}

bool RefreshMainWindowScanStatus()
{
    return WithSink([&](IMainWindowReports& sink) { sink.RefreshScanStatus(); });
}
