#pragma once
// A run of a filled prompt template against the local model server: at most one at a
// time (the running mark), its body on a worker thread of its own, its answer posted to
// the main window, which hands it to the prompt-template pane.

#include "foundation/system/jobs/Thread.h"
#include "platform/CString.h"

#include <latch>

// The request the worker owns and deletes when it ends.
class CKiPromptRunRequest : public CThread
{
    DECLARE_DYNAMIC(CKiPromptRunRequest)
public:
    CKiPromptRunRequest(const CString& prompt, const CString& templateName, const CString& designation,
                        const CString& model);

    // Starts the worker, which owns the request from then on; false with the reason when
    // it cannot start, and the request is then still the caller's.
    bool Start(CString& error);
    // The worker's body: asks the server and posts the result, then deletes the request.
    void Run() override;

    CString Prompt;
    CString TemplateName;
    CString Designation;
    CString Model;

private:
    // The worker waits for the start to be complete before it may delete the request.
    std::latch m_Started{1};
};

// The model setting "KiOllamaModel" trimmed, or the default model when that is empty.
CString KiPromptModel();

// Whether a run is in flight; user-interface thread only.
bool IsKiPromptRunning();
// The pane clears the mark when the result arrives.
void ClearKiPromptRunning();

// Nothing when a run is in flight. Otherwise sets the mark and starts the worker; when it
// cannot start, the mark is cleared and the reason shown.
void StartKiPromptRun(const CString& prompt, const CString& templateName, const CString& designation);
