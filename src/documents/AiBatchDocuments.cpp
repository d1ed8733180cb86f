/*
 * Links the folder's batch analysis to the documents by installing a walk that gives a visitor the
 * answer path and text source of each document it meets.
 */
#include "documents/AiBatchDocuments.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"
#include "documents/SideFiles.h"
#include "folders/AiBatchSources.h"

void RegisterAiBatchDocumentWalk()
{
    SetAiBatchDocumentWalk(
        [](CTreeEntry* pEntry, const AiBatchDocumentVisitor& visit)
        {
            // The visitor is captured by reference and must not be kept beyond the walk. The text
            // goes over as a function, so it is fetched only when the visitor calls it.
            ForEachDokumentendatei(pEntry,
                                   [&visit](CDokumentendatei* pDocument)
                                   {
                                       // The answer lies beside the sanitised path, where the
                                       // documents read it when its data is applied.
                                       visit(SideFilePath(*pDocument, SideFile::KiAnswer),
                                             [pDocument] { return GetRecognizedText(pDocument); });
                                       return true;
                                   });
        });
}
