/*
 * Hands the recognition functions to three registration calls, through which document code reaches
 * them.
 */
#include "documents/ocr/OcrRegistration.h"

#include "documents/DocumentMenuSeams.h"
#include "documents/OcrBatchAnswer.h"
#include "documents/ocr/OcrBatch.h"
#include "platform/MenuResources.h"

void RegisterDocumentRecognition()
{
    RegisterMenuResource(DokumentendateiContextMenuId, BuildDokumentendateiContextMenu);
    // The position in the braces decides which command runs which function.
    SetDocumentRecognitionCommands({RecognizeText, EnsureRecognizedText, CopyRecognizedText});
    SetOcrBatchAnswer(AnswerOcrBatch);
}
