/*
 * Plugs the Ollama client into the function slots other parts call.
 */
#include "ai/AiRegistration.h"

#include "ai/KiDataApply.h"
#include "ai/KiPrompts.h"
#include "ai/OllamaClient.h"
#include "ai/SiblingDocumentNames.h"
#include "documents/DocumentMenuSeams.h"
#include "folders/AiBatchSources.h"
#include "options/OllamaListModelsSeam.h"

void RegisterAiClient()
{
    InitOllamaClient();
    SetOllamaListModelsFunction(OllamaListModels);
    // Only the argument order changes: the batch passes the hint before the answer and error, the
    // client takes it last.
    SetAiBatchClient({[](const CString& text, const CString& model, const CString& hint, CString& answer,
                         CString& error) { return OllamaAnalyseDocument(text, model, answer, error, hint); },
                      CollectSiblingDocumentNames});
    SetKiDataApplier(ApplyKiDataFromFileOrClipboard);
}
