/*
 * Runs one filled prompt against the model server without blocking the caller. StartKiPromptRun
 * sets the running mark, builds a request and starts its thread; Run then calls OllamaGenerate and
 * posts the outcome. The mark stays set after the worker has ended, until ClearKiPromptRunning is
 * called, so a second start before that does nothing. The mark is a plain bool without a lock, so
 * the worker must not touch it.
 */
#include "ai/KiPromptRun.h"

#include "ai/OllamaClient.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "shell/MainWindowReports.h"

#include <memory>
#include <system_error>

namespace
{
bool& RunningMark()
{
    static bool running = false;
    return running;
}
} // namespace

IMPLEMENT_DYNAMIC(CKiPromptRunRequest, CThread)

CKiPromptRunRequest::CKiPromptRunRequest(const CString& prompt, const CString& templateName,
                                         const CString& designation, const CString& model)
    : Prompt(prompt), TemplateName(templateName), Designation(designation), Model(model)
{
}

bool CKiPromptRunRequest::Start(CString& error)
{
    try
    {
        StartThread();
    }
    catch (const std::system_error& e)
    {
        error = FromUTF8(e.what());
        return false;
    }
    // Last access to the object: once the latch opens, Run may finish and delete the request at
    // any time.
    m_Started.count_down();
    return true;
}

void CKiPromptRunRequest::Run()
{
    m_Started.wait();
    auto pResult = std::make_unique<CKiPromptRunResult>();
    pResult->TemplateName = TemplateName;
    pResult->Designation = Designation;
    pResult->Model = Model;
    // No system text is passed, as the filled template is the whole instruction.
    pResult->Succeeded = OllamaGenerate(Prompt, nullptr, Model, pResult->Answer, pResult->ErrorText);
    PostPromptResult(std::move(pResult));
    delete this; // the thread is detached by the destructor it runs in
}

CString KiPromptModel()
{
    CString model = g_Options.GetKiOllamaModel();
    model.Trim();
    return model.IsEmpty() ? CString(OllamaDefaultModel) : model;
}

bool IsKiPromptRunning()
{
    return RunningMark();
}

void ClearKiPromptRunning()
{
    RunningMark() = false;
}

void StartKiPromptRun(const CString& prompt, const CString& templateName, const CString& designation)
{
    if (RunningMark())
        return;
    RunningMark() = true;
    auto pRequest = std::make_unique<CKiPromptRunRequest>(prompt, templateName, designation, KiPromptModel());
    CString error;
    if (pRequest->Start(error))
    {
        pRequest.release(); // the worker deletes it
        return;
    }
    // No result will arrive after a failed start, so nothing else would clear the mark.
    RunningMark() = false;
    AfxMessageBox(L"Die KI-Analyse konnte nicht gestartet werden.\n\n" + error, MB_OK | MB_ICONERROR);
}
