#pragma once
// The options ask the AI client for the installed models through this seam: the AI
// client installs its OllamaListModels at start-up, tests install fakes.

#include "platform/Arrays.h"
#include "platform/CString.h"

#include <functional>

// Fills the model names in the server's order and answers true, or answers false with
// an error text.
using OllamaListModelsFunction = std::function<bool(CStringArray& models, CString& error)>;

// An empty function takes the installed one away again.
void SetOllamaListModelsFunction(OllamaListModelsFunction function);

// Empties both, then asks the installed function. Without one: false and the error
// "KI-Client nicht verfügbar."
bool CallOllamaListModels(CStringArray& models, CString& error);
