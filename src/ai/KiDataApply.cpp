/*
 * Moves the fields of an answer into a document record by two routes. ApplyKiPreviewChoice takes
 * texts already separated and a mode; ApplyKiDataFromFileOrClipboard fetches raw text through
 * ReadKiData and cuts it into lines itself. Both read dates with ParseAnswerDate, store them with
 * WriteDate and end by calling the form callback. That callback is the only shared state and is
 * guarded by a mutex.
 */
#include "ai/KiDataApply.h"

#include "ai/KiAnswer.h"
#include "documents/Dokumentendatei.h"
#include "documents/SideFiles.h"
#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/dates/LocaleDateReader.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/paths/PathParts.h"
#include "model/TreeModifyScope.h"
#include "platform/MessageBox.h"

#include <mutex>

namespace
{
std::mutex g_formUpdateMutex;
OpenDocumentFormUpdate g_formUpdate;

// The callback is copied under the lock and called after its release, so a callback that installs
// another one does not deadlock on the non-recursive mutex.
void UpdateOpenForm(CDokumentendatei& document)
{
    OpenDocumentFormUpdate update;
    {
        std::lock_guard lock(g_formUpdateMutex);
        update = g_formUpdate;
    }
    if (update)
        update(document);
}

// Trims the caller's string in place, so a field that turns out not to be empty is afterwards
// written back without its outer blanks.
bool IsEmptyAfterTrim(CString& field)
{
    field.Trim();
    return field.IsEmpty();
}

// A Datumsangabe of 0 counts as "no date" and is raised to 1, so that a later fill-empty run
// leaves this date alone. Other values are kept.
void WriteDate(CDokumentendatei& document, const COleDateTime& date)
{
    document.SetDatum(date);
    if (document.GetDatumsangabe() == 0)
        document.SetDatumsangabe(1);
}

// The prompts ask for the date as "DD.MM.YYYY", so an answer's date is read day first
// whatever the user's locale; another form is read as the date rules read it.
COleDateTime ParseAnswerDate(const CString& text)
{
    constexpr DWORD DayMonthYearLocaleId = 1031;
    CLocaleFacts dayMonthYear;
    COleDateTime date;
    if (FindLocaleFactsById(DayMonthYearLocaleId, dayMonthYear) &&
        ReadLocaleDate(text, dayMonthYear, TRUE, date) == LocaleDateReading::Read)
        return date;
    // Reached when the locale facts are not found or the text does not read day first; the result
    // may still be invalid, so callers check its status.
    return ParseDate(text);
}

// Every line gets a CR LF, the last one too. A start index beyond the end gives an empty comment.
CString CommentFromLine(const CStringArray& lines, INT_PTR first)
{
    CString comment;
    for (INT_PTR i = first; i < lines.GetSize(); ++i)
        comment += lines[i] + L"\r\n";
    return comment;
}
} // namespace

void ApplyKiPreviewChoice(CDokumentendatei& document, int mode, const CString& description,
                          const CString& date, const CString& summary)
{
    if (mode != KiPreviewOverwrite && mode != KiPreviewFillEmpty)
        return;
    CTreeModifyScope scope(&document);
    const bool fillEmpty = mode == KiPreviewFillEmpty;
    if (!description.IsEmpty())
    {
        CString designation = document.GetBezeichnung();
        if (!fillEmpty)
            document.SetBezeichnung(description);
        else
        {
            const bool empty = IsEmptyAfterTrim(designation);
            document.SetBezeichnung(empty ? description : designation);
        }
    }
    // The date has no text to trim, so filling empty fields goes by the Datumsangabe instead.
    if (!date.IsEmpty() && (!fillEmpty || document.GetDatumsangabe() == 0))
    {
        const COleDateTime parsed = ParseAnswerDate(date);
        if (parsed.GetStatus() == COleDateTime::valid)
            WriteDate(document, parsed);
    }
    if (!summary.IsEmpty())
    {
        CString comment = document.GetKommentar();
        if (!fillEmpty)
            document.SetKommentar(summary);
        else
        {
            const bool empty = IsEmptyAfterTrim(comment);
            document.SetKommentar(empty ? summary : comment);
        }
    }
    UpdateOpenForm(document);
}

bool ReadKiData(CDokumentendatei& document, CString& text)
{
    text.Empty();
    const CFilename besideFile(PathWithExtension(document.GetFilePath(), L"ki"));
    const CFilename besideSanitised = SideFilePath(document, SideFile::KiAnswer);
    // The first file that exists decides, even if reading it fails; an older answer in the second
    // place or the clipboard never stands in for it.
    for (const CFilename* pFile : {&besideFile, &besideSanitised})
        if (pFile->Exists())
            return pFile->ReadText(text, 0) != FALSE;
    GetClipboard().ReadText(text);
    return !text.IsEmpty();
}

void ApplyKiDataFromFileOrClipboard(CDokumentendatei& document)
{
    CString text;
    if (!ReadKiData(document, text))
        return;
    text.Remove(L'\r');
    CStringArray lines;
    SplitKiAnswerLines(text, lines);

    COleDateTime date;
    const bool hasDate = lines.GetSize() >= 3 && !lines[2].IsEmpty();
    if (hasDate)
    {
        // The date is parsed before the modify scope opens and before any setter runs; checked
        // later, an invalid one would leave the designation already changed.
        date = ParseAnswerDate(lines[2]);
        if (date.GetStatus() != COleDateTime::valid)
        {
            AfxMessageBox(
                L"Die KI-Daten konnten nicht übernommen werden:\nZeile 3 enthält kein gültiges Datum.",
                MB_OK | MB_ICONWARNING);
            return;
        }
    }

    CTreeModifyScope scope(&document);
    if (lines.GetSize() >= 1 && !lines[0].IsEmpty())
    {
        CString designation = lines[0];
        designation.Replace(L'_', L' ');
        document.SetBezeichnung(designation);
    }
    if (hasDate)
        WriteDate(document, date);
    // With three lines or fewer this writes an empty text and so clears an existing comment.
    document.SetKommentar(CommentFromLine(lines, 3));
    UpdateOpenForm(document);
}

void SetOpenDocumentFormUpdate(OpenDocumentFormUpdate update)
{
    std::lock_guard lock(g_formUpdateMutex);
    g_formUpdate = std::move(update);
}
