#pragma once
// A child process whose standard input, output and error are pipes of this program.
// A worker thread polls the output every 100 ms and hands each read to the subclass;
// the owner's thread writes input and reads the collected texts. The texts are shared
// between the two threads and only touched under the text lock.

#include "foundation/system/jobs/Thread.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Sync.h"

#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class CIOProcess : public CThread
{
public:
    enum : LONG
    {
        StateConstructed = 0,
        StateRunning = 1, // after the first poll
        StateStopRequested = 2,
        StateEnded = 3 // the body left its loop, or the child could not be started
    };

    CIOProcess();
    // Ends the worker (stop request, at most 2 s, then the pipes are closed and it is
    // joined), then the child: it gets 300 ms to end, else it and what it started are killed.
    ~CIOProcess() override;

    // Starts the child, polls until the stop request or until the child closes its output.
    void Run() override;

    // Creates the three pipes and starts the child; on failure every pipe is closed.
    BOOL StartProcess();
    // One poll of the waiting output and error output; the error text is taken before
    // the output is handed to OnOutputChunk. FALSE when the standard output had
    // nothing; the output event is signalled then.
    BOOL ReadPipes();
    void ClosePipes();
    // Writes the text as UTF-8 to the child's standard input; nothing when that is
    // closed. Gives up after 2 s when the child reads nothing.
    void WriteInput(const CString& text);

    // Appends to the output text: directly after a part, else after a line feed when
    // the output text is not empty.
    virtual void OnOutputText(const CString& text);
    // Appends to the error text without separator.
    virtual void OnErrorText(const CString& text);
    // The text as output, continued by the next piece on the same line.
    virtual void OnOutputPart(const CString& text);
    // What to do with the bytes of one read of the standard output.
    virtual void OnOutputChunk(const char* bytes, size_t count) = 0;

    LONG GetState() const { return m_State.load(); }
    CString GetOutputText() const;
    CString GetErrorText() const;
    void GetLines(CStringArray& lines) const;
    // The child's process id; -1 before it started or after it was reaped.
    pid_t GetChildPid() const { return m_ChildPid.load(); }

protected:
    // Ends the worker thread as the destructor does; a subclass whose chunk handler the
    // worker calls stops it in its own destructor.
    void StopWorker();

    mutable std::recursive_mutex m_TextLock;
    CStringArray m_Lines;
    std::atomic<LONG> m_State{StateConstructed};
    std::string m_Pending; // bytes of output not yet answered
    BOOL m_bContinue = FALSE;
    CString m_ErrorText;
    std::atomic<int> m_hStdErrRead{-1};
    std::atomic<int> m_hStdErrWrite{-1};
    std::atomic<int> m_hStdInRead{-1};
    std::atomic<int> m_hStdInWrite{-1};
    std::atomic<int> m_hStdOutRead{-1};
    std::atomic<int> m_hStdOutWrite{-1};
    // The words after the program's name; no shell reads them.
    std::vector<CString> m_Arguments;
    std::atomic<pid_t> m_ChildPid{-1};
    // The program file; searched on PATH when it names no folder.
    CString m_ApplicationName;
    CEvent m_OutputEvent; // auto-reset
    CString m_OutputText;
    CString m_WorkingFolder;

private:
    void EndChild();

    std::atomic<bool> m_bOutputClosed{false};
};
