// The exchange folder of a text recognition outside the program: unrecognised images are
// copied out under numbered names, and the texts written beside the copies are taken
// back as the documents' ".txt" files. The reset takes images without text back into
// the next run.

#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"
#include "model/TreeModifyScope.h"
#include "options/Options.h"
#include "platform/Exceptions.h"
#include "platform/File.h"

namespace
{
constexpr int ExchangeNumberDigits = 8;
constexpr ULONGLONG ProgressTextIntervalMs = 333;

// Tick of the last progress text. It is shared by the whole program and not reset between runs.
ULONGLONG g_LastExchangeText = 0;

// Counts the document even when there is no progress window. The position moves with every call,
// but the text is renewed only after more than 333 ms: with the last text at tick 1000, a call at
// 1333 leaves it alone and one at 1334 replaces it.
void ReportExchangeProgress(CspStartPrepareOcr& visitor)
{
    ++visitor.Examined;
    IProgressWindow* pProgress = visitor.GetProgress();
    if (pProgress == nullptr)
        return;
    pProgress->SetPos(visitor.Examined);
    const ULONGLONG now = CurrentTick();
    if (now - g_LastExchangeText <= ProgressTextIntervalMs)
        return;
    g_LastExchangeText = now;
    CString text;
    text.Format(L"%d untersuchte Dokumente\n %d Bilddateien für Texterkennung kopiert\n%d erkannte Texte kopiert",
                visitor.Examined, visitor.ImagesCopied, visitor.TextsCopied);
    pProgress->SetText(text);
}
} // namespace

// One document's turn in the exchange. The recognition flag picks the direction: at 0 the image is
// copied out, otherwise a waiting text is fetched back. A single call does one or the other, so an
// image copied out now can have its text collected in a later run at the earliest.
int CDokumentendatei::PrepareOcrExchange(CSpider& visitor, int& next)
{
    auto& exchange = static_cast<CspStartPrepareOcr&>(visitor);
    next = 1;
    if (IProgressWindow* pProgress = exchange.GetProgress())
    {
        pProgress->PumpMessages();
        // Cancelling does not end the walk, since next is already 1; the document is passed over
        // and not counted as examined.
        if (pProgress->Cancelled())
            return 1;
    }
    try
    {
        if (m_wurde_mit_Texterkennung_bearbeitet == 0)
            CopyImageToExchangeFolder(exchange);
        else
            CollectTextFromExchangeFolder(exchange);
    }
    catch (CException* e)
    {
        // A file that cannot be deleted ends this document's turn only.
        e->Delete();
    }
    ReportExchangeProgress(exchange);
    return 1;
}

void CDokumentendatei::CopyImageToExchangeFolder(CspStartPrepareOcr& visitor)
{
    const CFilename path = GetFilePath();
    if (!IsRecognizableImage(path))
        return;
    // An image that already has a text needs no exchange. It is flagged as recognised with an
    // empty exchange path, which CollectTextFromExchangeFolder takes as nothing to fetch.
    if (!RecognizedTextFile(*this).IsEmpty())
    {
        CTreeModifyScope scope(this);
        m_wurde_mit_Texterkennung_bearbeitet = 1;
        SetRareText(&DokumentendateiRareParts::Texterkennungsdatei, CString());
        return;
    }
    // The number is used up even when the copy then fails or the name is taken. If 5 is taken,
    // this document stays unrecognised and the next image tries 6.
    const int number = visitor.RunningNumber++;
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    const CString targetBase = BuildFilename(g_Options.GetTexterkennungs_Verzeichnis(),
                                             visitor.TargetName + IntStr(number, ExchangeNumberDigits));
    const CFilename target = targetBase + extension;
    if (target.Exists())
        return;
    // Only a copy that arrived makes the document wait for its text.
    if (!path.CopyTo(target))
        return;
    ++visitor.ImagesCopied;
    CTreeModifyScope scope(this);
    m_wurde_mit_Texterkennung_bearbeitet = 1;
    // The path is kept without an extension, so that both the text (".txt") and the image copy
    // (the document's own extension) can be named from it later.
    SetRareText(&DokumentendateiRareParts::Texterkennungsdatei, targetBase);
}

void CDokumentendatei::CollectTextFromExchangeFolder(CspStartPrepareOcr& visitor)
{
    if (RareTextOf(&DokumentendateiRareParts::Texterkennungsdatei).IsEmpty())
        return;
    // A copy of its own, because the record's text is emptied below while the path is still needed
    // to delete the exchange files.
    const CString copyBase = RareTextOf(&DokumentendateiRareParts::Texterkennungsdatei);
    const CFilename source = copyBase + L".txt";
    const CFilename path = GetFilePath();
    if (source.Exists())
    {
        // A text that could not be copied stays where it is for the next run.
        if (!source.CopyTo(ReplaceExtension(path, L"txt")))
            return;
        ++visitor.TextsCopied;
    }
    {
        // The record is changed before the deletions, because CFile::Remove throws when a file
        // cannot be deleted. PrepareOcrExchange catches that, and by then the text has been copied
        // and the record no longer points to the exchange folder.
        CTreeModifyScope scope(this);
        SetRareText(&DokumentendateiRareParts::Texterkennungsdatei, CString());
    }
    if (!source.Exists())
        return;
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    CFile::Remove(source);
    CFile::Remove(copyBase + extension);
}

// Puts an image without text back to the state in which PrepareOcrExchange copies it out. The
// exchange path is emptied too, so nothing refers to an earlier copy. Count also includes images
// whose flag was 0 before.
int CDokumentendatei::ResetRecognitionIfNoText(CSpider& visitor, int& next)
{
    const CFilename path = GetFilePath();
    if (IsRecognizableImage(path) && RecognizedTextFile(*this).IsEmpty())
    {
        ++static_cast<CspSelectBitmapsWithoutOcrAsOcrReady&>(visitor).Count;
        CTreeModifyScope scope(this);
        m_wurde_mit_Texterkennung_bearbeitet = 0;
        SetRareText(&DokumentendateiRareParts::Texterkennungsdatei, CString());
    }
    next = 1;
    return 1;
}
