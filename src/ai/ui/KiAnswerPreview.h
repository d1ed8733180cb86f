#pragma once
// An AI answer reaches a document through the preview: split into its four parts,
// checked and corrected by the user, then written in the chosen mode. Naming through
// a chat ends the same way.

#include "platform/CString.h"

class CDokumentendatei;

// Modal; nothing is written when the preview is cancelled.
void ApplyKiAnswerWithPreview(CDokumentendatei& document, const CString& answer);

// The prompt on the clipboard, the chat dialog, then the preview of its answer.
void NameDocumentWithKiChat(CDokumentendatei& document);
