/*
 * Keeps one replaceable function for the whole program and hands it each document that the batch
 * recognition walk reaches.
 */
#include "documents/OcrBatchAnswer.h"

#include "documents/Dokumentendatei.h"
#include "model/DocumentVisitors.h"

namespace
{
OcrBatchAnswer& InstalledAnswer()
{
    // Made at first use, so a step can be installed even while other files' statics are still
    // being initialised.
    static OcrBatchAnswer answer;
    return answer;
}
} // namespace

void SetOcrBatchAnswer(OcrBatchAnswer answer)
{
    InstalledAnswer() = std::move(answer);
}

void AnswerOcrBatchWalk(CDokumentendatei& document, CspDoOcrForAllNotRecognizedDocuments& visitor)
{
    if (InstalledAnswer())
        InstalledAnswer()(document, visitor);
}

int CDokumentendatei::AddToOcrBatch(CSpider& visitor, int& next)
{
    AnswerOcrBatchWalk(*this, static_cast<CspDoOcrForAllNotRecognizedDocuments&>(visitor));
    // A 0 here would end the walk at this document.
    next = 1;
    return 1;
}
