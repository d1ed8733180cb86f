#pragma once
// One session of the system shell (/bin/sh), kept open to run command lines one after
// the other. The end of each command's output is told by a marker line that the
// session prints after the command.

#include "foundation/system/processes/IOProcess.h"

constexpr DWORD DefaultDosCmdTimeoutMs = 30 * 1000;

class CDosCmd : public CIOProcess
{
public:
    // Starts the session.
    CDosCmd();
    // Sends "exit", then ends the worker and the session.
    ~CDosCmd() override;

    void OnOutputPart(const CString& text) override;
    void OnOutputChunk(const char* bytes, size_t count) override;

    virtual CString GetFurtherText() const;
    virtual void SetFurtherText(const CString& text);
    // "/bin/sh" in the program's folder, polled by the worker thread.
    virtual void Start();

    // The output of the command line, without trailing line feeds. The empty text at
    // once when the session has ended, or when the marker has not come within the
    // time-out; the late answer of such a command is then dropped when it comes.
    CString Execute(const CString& commandLine, DWORD timeoutMs = DefaultDosCmdTimeoutMs);

    // What the session prints after each command.
    static constexpr const char* PromptMarker = ">|>";

private:
    CString m_FurtherText;
    std::atomic<BOOL> m_bAnswer{FALSE};
    // Markers of commands whose caller stopped waiting.
    int m_nMarkersToSkip = 0;
};
