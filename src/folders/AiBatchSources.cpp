// The registrations the folder's batch analysis reads its documents and its AI client from.

#include "folders/AiBatchSources.h"

namespace
{
AiBatchDocumentWalk& InstalledWalk()
{
    static AiBatchDocumentWalk walk;
    return walk;
}

AiBatchClient& InstalledClient()
{
    static AiBatchClient client;
    return client;
}
} // namespace

void SetAiBatchDocumentWalk(AiBatchDocumentWalk walk)
{
    InstalledWalk() = std::move(walk);
}

void ForEachAiBatchDocument(CTreeEntry* pEntry, const AiBatchDocumentVisitor& visit)
{
    if (InstalledWalk())
        InstalledWalk()(pEntry, visit);
}

void SetAiBatchClient(AiBatchClient client)
{
    InstalledClient() = std::move(client);
}

const AiBatchClient* GetAiBatchClient()
{
    return InstalledClient().OllamaAnalyseDocument ? &InstalledClient() : nullptr;
}
