#pragma once
// The AI commands the main window's keys and menu reach: the AI subsystem registers
// them at start-up. An empty function does nothing, so without a registration the
// keys and commands change nothing.

#include "platform/CString.h"

#include <functional>

class CTreeEntry;

struct AiCommands
{
    // Ctrl+K, 6078 and 12550 on a document: its text is recognised first when it has none.
    std::function<void(CTreeEntry* pDocument)> AnalyseDocument;
    // 6120 and 12590: a name for the document from an AI chat.
    std::function<void(CTreeEntry* pDocument)> NameDocumentThroughChat;
    // F8 and F9 with a scan group open.
    std::function<void()> AnalyseOpenScanGroup;
    // A successful answer applied to its document, with the preview.
    std::function<void(CTreeEntry* pDocument, const CString& answer)> ApplyKiAnswerWithPreview;
};

// Replaces every function of the earlier registration.
void RegisterAiCommands(AiCommands commands);
const AiCommands& GetAiCommands();
