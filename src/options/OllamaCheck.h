#pragma once
// The check of the local AI server: asks it for the installed models and answers what
// the model box should hold afterwards.

#include "options/ToolCheckResult.h"

#include <vector>

struct OllamaCheckResult : ToolCheckResult
{
    // Set when the server answered: the box's list becomes the models, in their order.
    bool modelsReceived = false;
    std::vector<CString> models;
    // The entry to select, or -1 to select none and show modelText instead.
    int selectedModel = -1;
    CString modelText;
};

// The typed model name is selected when the server has it; otherwise it stays typed.
// With nothing typed the first model is selected.
OllamaCheckResult CheckOllamaModels(CString typedModel);
