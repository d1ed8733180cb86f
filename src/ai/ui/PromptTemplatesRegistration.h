#pragma once
// Installs the prompt-template pane as the main window's pane 1591 with its popup menu,
// and the text recognition that runs before a document's prompt is built.

#include "ai/KiPromptTemplates.h"

void RegisterPromptTemplates(KiPromptTextRecognition recognition);
