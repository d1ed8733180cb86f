#pragma once
// The batch analysis of a folder's documents on a worker thread: the job the worker
// owns, the analyser it calls and the one sink its progress leaves through. The main
// frame installs itself as the sink and clears it when it closes; the worker reports
// only while a sink is installed, under the same lock.

#include "platform/CString.h"

#include <functional>
#include <utility>
#include <vector>

constexpr UINT WM_AI_BATCH_PROGRESS = 0x80D4;

class IAiBatchProgressSink
{
public:
    virtual ~IAiBatchProgressSink() = default;
    // done counts from 1; called on the worker thread.
    virtual void PostAiBatchProgress(int done, int total) = 0;
    // The status text at the start, on the user-interface thread.
    virtual void SetAiBatchStatusText(const CString& text) = 0;
};

// Null clears it; returns only when no worker is reporting to the old one.
void SetAiBatchProgressSink(IAiBatchProgressSink* pSink);
// Reports through the sink when one is installed.
void PostAiBatchProgress(int done, int total);
void SetAiBatchStatusText(const CString& text);

// Analyses one recognised text with the model and the naming hint; false with an
// error text when it failed. Called on the worker thread.
using AiDocumentAnalyser =
    std::function<bool(const CString& text, const CString& model, const CString& hint, CString& answer, CString& error)>;

struct AiBatchJob
{
    // Recognised text and the path of its answer file, in order.
    std::vector<std::pair<CString, CString>> Work;
    CString Model;
    CString Hint;
    AiDocumentAnalyser Analyse;
    int Total = 0;

    // Each answer into its file; progress after every pair, failed or not.
    void Run() const;
};

// Starts a detached worker that runs the job and frees it.
void StartAiBatchWorker(AiBatchJob job);
