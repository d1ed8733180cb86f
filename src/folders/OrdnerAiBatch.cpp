// The folder's batch analysis: the work is collected here on the user-interface thread,
// so that the worker touches no record of the project tree.

#include "folders/AiBatchProgress.h"
#include "folders/AiBatchSources.h"
#include "folders/Ordner.h"

#include "foundation/system/paths/PathQueries.h"
#include "options/Options.h"
#include "platform/MessageBox.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
// Every document with recognised text and no answer file yet, in walk order. A document
// with an answer file is passed over before its text is read.
std::vector<std::pair<CString, CString>> CollectUnprocessedDocuments(COrdner* pFolder)
{
    std::vector<std::pair<CString, CString>> work;
    ForEachAiBatchDocument(pFolder,
                           [&work](const CString& answerPath, const std::function<CString()>& recognizedText)
                           {
                               if (FileExists(answerPath))
                                   return;
                               CString text = recognizedText();
                               text.Trim();
                               if (!text.IsEmpty())
                                   work.emplace_back(std::move(text), answerPath);
                           });
    return work;
}
} // namespace

void COrdner::StartAiBatchAnalysis()
{
    std::vector<std::pair<CString, CString>> work = CollectUnprocessedDocuments(this);
    if (work.empty())
    {
        AfxMessageBox(L"Keine unbearbeiteten Dokumente mit erkanntem Text in diesem Ordner gefunden.",
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    const AiBatchClient* pClient = GetAiBatchClient();
    if (pClient == nullptr)
    {
        AfxMessageBox(L"KI-Client nicht verfügbar.", MB_OK | MB_ICONERROR);
        return;
    }
    AiBatchJob job;
    job.Total = static_cast<int>(work.size());
    job.Work = std::move(work);
    job.Model = g_Options.GetKiOllamaModel();
    job.Model.Trim();
    if (pClient->CollectSiblingDocumentNames)
        job.Hint = pClient->CollectSiblingDocumentNames(this, nullptr);
    job.Analyse = pClient->OllamaAnalyseDocument;
    CString status;
    status.Format(L"KI-Stapelanalyse gestartet (0 / %d Dokumente)...", job.Total);
    // Said once the worker is there: a worker that cannot be made started nothing.
    StartAiBatchWorker(std::move(job));
    SetAiBatchStatusText(status);
}
