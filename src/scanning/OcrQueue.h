#pragma once
// The background text recognition of scanned pages. Jobs run strictly in queue order on
// one joinable worker thread, which ends when it finds the queue empty and is started
// again by the next job. One mutex guards the queue, its count and the running flag and
// is never held while tesseract runs. Replies reach the main window only through its
// reports (IMainWindowReports); a reply without a main window is dropped and freed.

#include "scanning/OcrJob.h"

// User-interface thread: builds the job of a stored page and queues it, or reports at
// once that tesseract is missing (deleting the image when asked to).
void QueuePageRecognition(const CString& image, const CString& pagePath, bool deleteImage, bool replyWindow);

// Appends a copy and starts the worker when none runs; a worker that cannot be started
// reports the failure and leaves the flag clear, so the next job tries again.
void EnqueueOcrJob(const OcrJob& job);

// Posts the message to the main window as the job asks for: an AI result for AI jobs,
// else a failed finish. Either thread.
void ReportOcrError(const OcrJob& job, const CString& message);

// Runs one job on the worker thread.
void RunOcrJob(const OcrJob& job);

// Drops the pending jobs (deleting their temporary images), ends a running tesseract and
// waits for the worker. Called when the main window closes and at program exit; later
// jobs start a worker again.
void ShutdownOcrQueue();

// How long tesseract may run, 120 s unless a test sets a shorter time (0 restores it).
void SetOcrTimeout(unsigned timeoutMs);
// The number of jobs waiting, the running one not counted.
int PendingOcrJobs();
// Waits until no job waits and no worker runs; false when the time ran out.
bool WaitForOcrQueue(unsigned timeoutMs);
