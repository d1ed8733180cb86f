#pragma once
// The fixed German instruction of a document analysis in its two forms (the system text
// of a request to the model server, the head of a prompt pasted into any AI chat) and
// the hint that carries the names of the folder's other documents.

#include "platform/CString.h"

// UTF-8, line feeds only, no final line break.
extern const char KiSystemPrompt[];
extern const char KiChatInstruction[];
// Begins with two line feeds.
extern const char KiSiblingHint[];

// The text as the prompt, the instruction (with the hint and the names when there are
// any) as the system text; the answer and the error of the generation.
bool OllamaAnalyseDocument(const CString& text, const CString& model, CString& answer, CString& error,
                           const CString& siblingNames);

// The instruction, the hint with the names, then the document's text: the fixed texts
// keep their line feeds, the joints around the names and the text are CR LF.
CString BuildKiChatPrompt(const CString& documentText, const CString& siblingNames);
