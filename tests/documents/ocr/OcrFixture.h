#pragma once
// A shell whose progress windows record their title and texts, a fixed tesseract and
// scripts that are recorded instead of started (or started for real when asked to); the
// recognition is registered as the program registers it.

#include "../../foundation/system/processes/NoChildLeft.h"
#include "../DocumentTestSupport.h"
#include "support/core/QueuedJobs.h"

#include "documents/ocr/OcrBatch.h"
#include "documents/ocr/OcrRegistration.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "platform/FileSystemCalls.h"

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct ProgressLog
{
    std::vector<CString> Titles;
    // Texts of all windows in one list, in the order shown; a new window does not clear it.
    std::vector<CString> Texts;
    // The user cancels once this text was shown; empty: never.
    CString CancelAt;
    // Runs when a progress window closes.
    std::function<void()> OnClose;
};

class CRecordingProgress : public IProgressWindow
{
public:
    explicit CRecordingProgress(ProgressLog& log) : m_log(log) {}
    ~CRecordingProgress() override
    {
        if (m_log.OnClose)
            m_log.OnClose();
    }
    void SetRange(int, int) override {}
    int SetStep(int) override { return 0; }
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetText(const CString& text) override { m_log.Texts.push_back(text); }
    void PumpMessages() override {}
    // Compares whole texts and stays true once the text has been shown, also for windows opened
    // later on the same log.
    BOOL Cancelled() const override
    {
        return !m_log.CancelAt.IsEmpty() &&
               std::find(m_log.Texts.begin(), m_log.Texts.end(), m_log.CancelAt) != m_log.Texts.end();
    }

private:
    ProgressLog& m_log;
};

class CProgressShell : public ITreeModelShell
{
public:
    void PostDocumentChanged() override {}
    // The caller owns the window, but the window keeps a reference to Log, so the shell must
    // outlive it.
    std::unique_ptr<IProgressWindow> CreateProgressWindow(const CString& title) override
    {
        Log.Titles.push_back(title);
        return std::make_unique<CRecordingProgress>(Log);
    }
    ProgressLog Log;
};

struct StartedScript
{
    std::string Text;
    bool Wait = false;
    DWORD TimeoutMs = 0;
};

class OcrTest : public DocumentTest
{
protected:
    OcrTest()
    {
        RegisterDocumentRecognition();
        SetTreeModelShell(&m_Shell);
        SetOcrSettingsSource([] { return OcrSettings{L"/opt/stub/tesseract", L"/opt/stub/tessdata", L"-l deu"}; });
        SetOcrScriptStarter([this](const CString& script, bool wait, DWORD timeoutMs) {
            // The script's content is read while it is being started, so the tests do not depend
            // on the file still being there later.
            m_Started.push_back({CScratchFolder::Read(NativePath(script)), wait, timeoutMs});
            return DWORD(0);
        });
    }
    // The starter holds this and the shell pointer leads to a member, so both must be withdrawn
    // before the object is gone.
    ~OcrTest() override
    {
        SetOcrScriptStarter({});
        SetOcrSettingsSource({});
        SetTreeModelShell(nullptr);
        RemoveJobsQueuedByTheTest();
    }

    CDokumentendatei* AddPageAt(const std::string& path)
    {
        return AddPage(m_Root, CString(path.c_str()));
    }

    CDokumentendatei m_Root;
    CProgressShell m_Shell;
    std::vector<StartedScript> m_Started;
};
