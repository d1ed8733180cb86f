/*
 * Registers the four document and tutor classes and installs the batch analysis walk, so one call
 * sets up both.
 */
#include "documents/DocumentClassRegistration.h"

#include "documents/AiBatchDocuments.h"
#include "documents/Dokumentendatei.h"
#include "documents/Tutor.h"

void EnsureDocumentClassesRegistered()
{
    EnsureClassesRegistered({RUNTIME_CLASS(CDokumentendatei), RUNTIME_CLASS(CTutor), RUNTIME_CLASS(CAssTipp),
                             RUNTIME_CLASS(CAssAktion)});
    RegisterAiBatchDocumentWalk();
}
