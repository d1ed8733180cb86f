#pragma once
// What the folder's batch analysis takes from the subsystems above it, each through one
// registration: the documents' walk, which the documents fill when they register their
// classes, and the AI client's analysis and naming hint, which the AI client fills.
// Tests install fakes.

#include "folders/AiBatchProgress.h"

#include <functional>

class CTreeEntry;

// One document of the subtree: where its answer file lies, and its recognised text
// (its follow pages' texts joined in), read only when asked for.
using AiBatchDocumentVisitor =
    std::function<void(const CString& answerPath, const std::function<CString()>& recognizedText)>;
// Every document below the entry in walk order, follow pages and sub-folders included.
using AiBatchDocumentWalk = std::function<void(CTreeEntry* pEntry, const AiBatchDocumentVisitor& visit)>;

// An empty walk takes it away again; without one a folder has no documents to offer.
void SetAiBatchDocumentWalk(AiBatchDocumentWalk walk);
void ForEachAiBatchDocument(CTreeEntry* pEntry, const AiBatchDocumentVisitor& visit);

// The names of the documents of the record's folder as a naming hint, the document to
// leave out (or null) not among them.
using SiblingDocumentNames = std::function<CString(CTreeEntry* pRecord, CTreeEntry* pLeftOut)>;

struct AiBatchClient
{
    AiDocumentAnalyser OllamaAnalyseDocument;
    SiblingDocumentNames CollectSiblingDocumentNames;
};

// A client without an analysis takes it away again.
void SetAiBatchClient(AiBatchClient client);
// Null while no client with an analysis is installed.
const AiBatchClient* GetAiBatchClient();
