#pragma once
// How a document answers the batch text-recognition walk. The recognition library,
// which builds on the documents, installs its step; with none installed the walk
// passes the documents by.

#include <functional>

class CDokumentendatei;
class CspDoOcrForAllNotRecognizedDocuments;

using OcrBatchAnswer = std::function<void(CDokumentendatei& document, CspDoOcrForAllNotRecognizedDocuments& visitor)>;

// An empty function removes the installed step.
void SetOcrBatchAnswer(OcrBatchAnswer answer);
void AnswerOcrBatchWalk(CDokumentendatei& document, CspDoOcrForAllNotRecognizedDocuments& visitor);
