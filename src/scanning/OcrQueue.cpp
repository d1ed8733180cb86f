/*
 * Runs tesseract over stored pages in the background and, where wanted, hands the recognised text
 * to an AI analysis. QueuePageRecognition collects paths, options and hints into an OcrJob on the
 * caller's thread, EnqueueOcrJob appends it, and OcrWorkerLoop takes one job at a time to
 * RunOcrJob, which ends in a posted result or in ReportOcrError. The threads share one COcrQueue,
 * whose mutex covers its flags, the process id of the running child and the time limit. Shutdown
 * uses the stopping flag and a signal to that child to bring the worker to an end.
 */
#include "scanning/OcrQueue.h"

#include "folders/AiBatchSources.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/ChildProcess.h"
#include "options/Options.h"
#include "scanning/TesseractProgram.h"
#include "shell/MainWindowReports.h"
#include "shell/MarkedRecord.h"
#include "shell/ScanGroup.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
constexpr unsigned kDefaultTimeoutMs = 120000;
// A positive niceness lowers the priority of the child, so recognition gives way to other
// programs.
constexpr int kTesseractNiceness = 10;

const wchar_t* const kNotFoundText =
    L"Texterkennung nach dem Scannen nicht möglich: Tesseract (tesseract.exe) wurde nicht gefunden.";
const wchar_t* const kNotStartedText =
    L"Tesseract (tesseract.exe) konnte nicht gestartet werden. Bitte den Pfad in den Optionen prüfen.";
const wchar_t* const kTimeoutText =
    L"Die Texterkennung wurde abgebrochen, weil Tesseract nicht innerhalb von zwei Minuten fertig geworden ist.";
const wchar_t* const kNoTextFileText =
    L"Tesseract hat keine Textdatei erzeugt (bitte Tesseract-Pfad und Parameter '-l deu' in den Optionen prüfen).";
const wchar_t* const kNoTextText = L"Tesseract konnte keinen Text im gescannten Dokument erkennen.";

void OcrWorkerLoop();

class COcrQueue
{
public:
    // A std::thread that is still joinable when destroyed ends the program through std::terminate,
    // so the worker must be joined before the members go.
    ~COcrQueue() { Shutdown(); }

    // Takes jobs and thread out under the mutex, but deletes images and joins without it: the
    // worker needs the same mutex to see the flag and finish, so joining while holding it would
    // deadlock.
    void Shutdown()
    {
        std::deque<OcrJob> dropped;
        std::thread worker;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            dropped.swap(jobs);
            count = 0;
            // The negative id sends the signal to the process group of that number and not to a
            // single process.
            if (runningChild > 0)
                kill(-runningChild, SIGTERM);
            worker = std::move(this->worker);
        }
        for (const OcrJob& job : dropped)
            DeleteImageOf(job);
        if (worker.joinable())
            worker.join();
        // The flag is cleared only after the join; cleared earlier, the worker could miss it.
        std::lock_guard lock(mutex);
        stopping = false;
    }

    static void DeleteImageOf(const OcrJob& job)
    {
        // The flag protects images that are not temporary copies. The error_code form of remove
        // keeps a file that is already gone from throwing.
        if (!job.DeleteImage || job.Image.IsEmpty())
            return;
        std::error_code error;
        std::filesystem::remove(ToUTF8(job.Image), error);
    }

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<OcrJob> jobs;
    // Mirrors the size of jobs, so both must change together under the mutex.
    int count = 0;
    bool running = false;
    bool stopping = false;
    // Above 0 only between a successful start and the end of the wait, which is what Shutdown
    // tests before it signals.
    pid_t runningChild = -1;
    unsigned timeoutMs = kDefaultTimeoutMs;
    std::thread worker;
};

COcrQueue& Queue()
{
    static COcrQueue queue;
    return queue;
}

// Takes jobs from the front until none is left or a shutdown is under way. The mutex is released
// before RunOcrJob, so new jobs can be queued while one runs.
void OcrWorkerLoop()
{
    COcrQueue& queue = Queue();
    for (;;)
    {
        OcrJob job;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.jobs.empty() || queue.stopping)
            {
                // Cleared under the same lock that found the queue empty. A job appended later
                // therefore sees no running worker and starts one; with a gap between the two
                // steps it could be left lying.
                queue.running = false;
                queue.idle.notify_all();
                return;
            }
            job = std::move(queue.jobs.front());
            queue.jobs.pop_front();
            --queue.count;
        }
        RunOcrJob(job);
    }
}

// Starts from a result that reads as failed (ExitCode 1) and turns it into a success only when the
// analysis returns true. Text of nothing but white space is empty after Trim and counts as no
// text. The answer file is written even when no reply is wanted.
void AnalyseRecognizedText(const OcrJob& job)
{
    auto pResult = std::make_unique<CKiAnalysisResult>();
    pResult->DocumentPath = job.DocumentPath;
    pResult->Started = 1;
    pResult->ExitCode = 1;
    CString text;
    if (ReadTextFile(job.TextFile, text))
        text.Trim();
    if (text.IsEmpty())
        pResult->Output = kNoTextText;
    else
    {
        CString answer;
        CString error;
        if (job.Analyse && job.Analyse(text, job.Model, job.SiblingHint, answer, error))
        {
            CFilename(job.AnswerFile).WriteText(answer);
            pResult->Answer = answer;
            pResult->Success = 1;
            pResult->ExitCode = 0;
        }
        else
            pResult->Output = error;
    }
    if (job.ReplyWindow)
        PostAiResult(std::move(pResult));
}
} // namespace

void QueuePageRecognition(const CString& image, const CString& pagePath, bool deleteImage, bool replyWindow)
{
    OcrJob job;
    job.DocumentPath = pagePath;
    job.ReplyWindow = replyWindow;
    job.DeleteImage = deleteImage;
    job.Image = image;
    // Connected scanning analyses the whole group after the scan, not page by page.
    const AiBatchClient* pClient = GetAiBatchClient();
    // Settled before tesseract is looked for, because ReportOcrError picks the form of its reply
    // by RunAi.
    job.RunAi = g_Options.GetKiAutoNachScan() != 0 && ScanGroup::ConnectedScanning == 0 && pClient != nullptr;
    job.Model = g_Options.GetKiOllamaModel();
    job.Model.Trim();
    if (job.RunAi)
    {
        job.Analyse = pClient->OllamaAnalyseDocument;
        if (pClient->CollectSiblingDocumentNames)
            job.SiblingHint = pClient->CollectSiblingDocumentNames(GetMarkedRecord(), nullptr);
    }

    job.Program = LocateTesseract();
    if (job.Program.IsEmpty())
    {
        COcrQueue::DeleteImageOf(job);
        ReportOcrError(job, kNotFoundText);
        return;
    }
    // The outputs are named after the stored page and not after the image, which may be a
    // temporary copy: a page "B000001.jpg" gives "B000001.txt" and "B000001.ki" in the page's
    // folder.
    const CString outputBase = BuildFilename(GetFolderPart(pagePath), GetTitlePart(pagePath));
    const CString folder = TesseractFolderOf(job.Program);
    const CString parameters = g_Options.GetParameter_tesseract();
    job.TextFile = outputBase + L".txt";
    job.AnswerFile = outputBase + L".ki";
    job.TessdataFolder = TesseractDataFolderOf(folder, job.Program, parameters);
    job.Arguments = TesseractArguments(image, outputBase, parameters, folder);
    job.CommandLine = CommandLineText(job.Program, job.Arguments);
    EnqueueOcrJob(job);
}

void EnqueueOcrJob(const OcrJob& job)
{
    COcrQueue& queue = Queue();
    bool notStarted = false;
    {
        std::lock_guard lock(queue.mutex);
        queue.jobs.push_back(job);
        ++queue.count;
        if (!queue.running)
        {
            // The last worker has cleared the flag and is ending without the mutex.
            if (queue.worker.joinable())
                queue.worker.join();
            queue.running = true;
            // Runs with the mutex held, so the new worker waits at its first lock until this block
            // is left.
            try
            {
                queue.worker = std::thread(OcrWorkerLoop);
            }
            catch (const std::system_error&)
            {
                queue.running = false;
                notStarted = true;
            }
        }
    }
    // Reported after the block, so the mutex is not held while the message is posted.
    if (notStarted)
        ReportOcrError(job, kNotStartedText);
}

// Runs tesseract for one job and waits for it without the mutex. Every way out deletes the
// temporary image, so a new early return has to do so too.
void RunOcrJob(const OcrJob& job)
{
    COcrQueue& queue = Queue();
    ChildProcess child;
    if (!job.TessdataFolder.IsEmpty())
        child.SetEnvironment(BuildTesseractEnvironment(job.TessdataFolder));
    child.SetNiceness(kTesseractNiceness);
    unsigned timeoutMs = kDefaultTimeoutMs;
    {
        std::lock_guard lock(queue.mutex);
        timeoutMs = queue.timeoutMs;
        if (queue.stopping)
        {
            COcrQueue::DeleteImageOf(job);
            return;
        }
    }
    if (!child.Start(job.Program, job.Arguments, CString()))
    {
        COcrQueue::DeleteImageOf(job);
        ReportOcrError(job, kNotStartedText);
        return;
    }
    {
        std::lock_guard lock(queue.mutex);
        queue.runningChild = child.GetPid();
        // A shutdown that came between the check above and this point found no child to signal.
        // Looking at the flag again here ends that child, which would otherwise run on while
        // Shutdown waits in join.
        if (queue.stopping)
            kill(-queue.runningChild, SIGTERM);
    }
    int exitCode = -1;
    const bool ended = child.Wait(timeoutMs, exitCode);
    bool stopped = false;
    {
        std::lock_guard lock(queue.mutex);
        // From here on Shutdown must not signal this id, since the system may give the id of an
        // ended process to another one.
        queue.runningChild = -1;
        stopped = queue.stopping;
    }
    COcrQueue::DeleteImageOf(job);
    // The main window is closing: nobody is left to tell.
    if (stopped)
        return;
    if (!ended)
    {
        ReportOcrError(job, kTimeoutText);
        return;
    }
    // Exit code 0 alone is not enough; the text file must be found at its path as well.
    if (exitCode != 0 || GetPathKind(job.TextFile) != 1)
    {
        ReportOcrError(job, kNoTextFileText);
        return;
    }
    // An AI job is answered by its analysis result alone; PostOcrFinished is for jobs without one.
    if (job.RunAi)
        AnalyseRecognizedText(job);
    else if (job.ReplyWindow)
        PostOcrFinished(0, nullptr);
}

void ReportOcrError(const OcrJob& job, const CString& message)
{
    if (!job.ReplyWindow)
        return;
    if (job.RunAi)
    {
        auto pResult = std::make_unique<CKiAnalysisResult>();
        pResult->DocumentPath = job.DocumentPath;
        pResult->Started = 1;
        pResult->Success = 0;
        pResult->ExitCode = 1;
        pResult->Output = message;
        PostAiResult(std::move(pResult));
    }
    else
        PostOcrFinished(1, std::make_unique<CString>(message));
}

void ShutdownOcrQueue()
{
    Queue().Shutdown();
}

void SetOcrTimeout(unsigned timeoutMs)
{
    std::lock_guard lock(Queue().mutex);
    // A job copies the limit before it starts its child, so a change does not affect a tesseract
    // that is already running.
    Queue().timeoutMs = timeoutMs != 0 ? timeoutMs : kDefaultTimeoutMs;
}

int PendingOcrJobs()
{
    std::lock_guard lock(Queue().mutex);
    return Queue().count;
}

// The predicate is checked under the mutex before the first wait, so an idle queue returns true at
// once, even with a limit of 0.
bool WaitForOcrQueue(unsigned timeoutMs)
{
    COcrQueue& queue = Queue();
    std::unique_lock lock(queue.mutex);
    return queue.idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return !queue.running && queue.jobs.empty(); });
}
