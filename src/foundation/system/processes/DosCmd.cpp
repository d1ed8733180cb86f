/*
 * Keeps one shell running and cuts its output stream into one answer per command. Execute writes
 * the command and a printf of the marker, then waits on m_OutputEvent; OnOutputChunk collects the
 * bytes, cuts them at each marker and sets the event. The buffers and the skip count are shared
 * under m_TextLock. They hold one answer at a time, so calls of Execute must follow one another.
 */
#include "foundation/system/processes/DosCmd.h"

#include "foundation/text/encodings/Utf8OrWindows1252.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/splitting/SplitTexts.h"

#include <chrono>
#include <cstring>
#include <thread>

CDosCmd::CDosCmd()
{
    Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CDosCmd::~CDosCmd()
{
    WriteInput(L"exit\n");
    StopWorker();
}

void CDosCmd::Start()
{
    m_ApplicationName = L"/bin/sh";
    m_Arguments.clear();
    m_WorkingFolder = GetProgramFolder();
    StartThread();
}

void CDosCmd::OnOutputPart(const CString& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    // SetFurtherText takes the same lock again, which works because the mutex is recursive.
    SetFurtherText(text);
    m_bContinue = TRUE;
}

void CDosCmd::OnOutputChunk(const char* bytes, size_t count)
{
    if (count == 0)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    m_Pending.append(bytes, count);
    const size_t markerLength = std::strlen(PromptMarker);
    // The search covers all pending bytes, so a marker split between two reads is found once its
    // rest arrives, and several markers in one read are handled in turn.
    for (size_t marker = m_Pending.find(PromptMarker); marker != std::string::npos;
         marker = m_Pending.find(PromptMarker))
    {
        // The whole output of one command is decoded at once, so a character split
        // between two reads stays whole.
        CString answer = DecodeUtf8OrWindows1252(m_Pending.substr(0, marker));
        size_t end = marker + markerLength;
        if (end < m_Pending.size() && m_Pending[end] == '\n')
            ++end;
        m_Pending.erase(0, end);
        // Answers come in the order of the commands, so the first markers belong to those that
        // Execute gave up on.
        if (m_nMarkersToSkip > 0)
        {
            --m_nMarkersToSkip;
            continue;
        }
        answer.Remove(L'\r');
        m_Lines.RemoveAll();
        StringToStringArray(answer, &m_Lines, '\n', 32000);
        m_OutputText += answer;
        m_bAnswer = TRUE;
        m_OutputEvent.SetEvent();
    }
}

CString CDosCmd::GetFurtherText() const
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    return m_FurtherText;
}

void CDosCmd::SetFurtherText(const CString& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    m_FurtherText = text;
}

CString CDosCmd::Execute(const CString& commandLine, DWORD timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto waitForOutput = [&]
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        // Slices of at most 100 ms let the callers notice a change of state that sets no event;
        // 250 ms left means waits of up to 100, 100 and 50. Both loops below share the one
        // deadline.
        m_OutputEvent.Lock(static_cast<DWORD>(std::min<long long>(left, 100)));
        return true;
    };

    // Until the worker has started the child there is no input to write to.
    while (GetState() == StateConstructed && waitForOutput())
    {
    }
    if (GetState() == StateEnded || GetState() == StateConstructed)
        return CString();

    {
        std::lock_guard<std::recursive_mutex> lock(m_TextLock);
        m_bAnswer = FALSE;
        m_ErrorText.Empty();
        m_OutputText.Empty();
        m_Lines.RemoveAll();
        m_Pending.clear();
    }
    // Resetting must come before the write, or the signal for this command's own answer could be
    // lost.
    m_OutputEvent.ResetEvent();
    // The marker is quoted because ">" and "|" are operators to the shell.
    WriteInput(commandLine + L"\nprintf '%s\\n' '" + CString(PromptMarker) + L"'\n");

    while (!m_bAnswer && GetState() != StateEnded && waitForOutput())
    {
    }

    std::lock_guard<std::recursive_mutex> lock(m_TextLock);
    // Looked at again under the lock: an answer that came after the last wait is still returned,
    // and only a truly outstanding marker is counted for skipping.
    if (!m_bAnswer)
    {
        if (GetState() != StateEnded)
            ++m_nMarkersToSkip;
        return CString();
    }
    CString answer = m_OutputText;
    answer.TrimRight(L'\n');
    return answer;
}
