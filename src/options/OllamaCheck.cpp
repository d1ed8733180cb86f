/*
 * Turns the server's model list into the contents of the model box. The result starts with the
 * trimmed typed name as its text, so a failed call returns early with that name kept, no models
 * and no selection.
 */
#include "options/OllamaCheck.h"

#include "options/OllamaListModelsSeam.h"

OllamaCheckResult CheckOllamaModels(CString typedModel)
{
    typedModel.Trim();
    OllamaCheckResult result;
    result.modelText = typedModel;

    CStringArray models;
    CString error;
    if (!CallOllamaListModels(models, error))
    {
        result.state = ToolCheckFailed;
        result.text = L"Fehler: " + error;
        return result;
    }

    result.modelsReceived = true;
    for (INT_PTR i = 0; i < models.GetSize(); ++i)
        result.models.push_back(models[i]);
    // Stops at the first hit. With models "a" and "b", typing "b" selects 1, typing nothing
    // selects 0, and typing "c" leaves -1.
    for (size_t i = 0; i < result.models.size() && result.selectedModel < 0; ++i)
        if (typedModel.IsEmpty() || result.models[i] == typedModel)
            result.selectedModel = static_cast<int>(i);
    if (result.selectedModel >= 0)
        result.modelText = result.models[static_cast<size_t>(result.selectedModel)];

    // An empty list still counts as received, so it replaces the box's old entries.
    if (result.models.empty())
    {
        result.state = ToolCheckNote;
        result.text =
            L"Ollama erreichbar, aber noch keine Modelle installiert (z. B. 'ollama pull qwen3:8b').";
        return result;
    }
    result.state = ToolCheckPassed;
    result.text.Format(L"OK: Ollama erreichbar (%d Modelle geladen).",
                       static_cast<int>(result.models.size()));
    return result;
}
