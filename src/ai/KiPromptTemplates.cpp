/*
 * Keeps prompt templates as text files and turns one of them into a finished prompt.
 * BuildPromptFromTemplate first lets the installed recognition fill in missing text, then finds
 * the template's file, reads it and puts the document's text into it. SaveKiPromptTemplate checks
 * the name and the prompt before it touches the disk, and asks before it replaces another
 * template. Both reach an existing file through FindKiPromptTemplateFile. The only state held here
 * is the installed recognition function.
 */
#include "ai/KiPromptTemplates.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/splitting/LineEnds.h"
#include "platform/FileFind.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace
{
constexpr const wchar_t* Placeholder = L"#Text#";
constexpr const wchar_t* InvalidNameCharacters = L"\\/:*?\"<>|";

KiPromptTextRecognition& Recognition()
{
    static KiPromptTextRecognition recognition;
    return recognition;
}

bool HasTxtExtension(const CString& fileName)
{
    return fileName.GetLength() >= 4 && fileName.Right(4).CompareNoCase(L".txt") == 0;
}

CString NameWithoutExtension(const CString& fileName)
{
    // Only the last extension goes: "Brief.v2.txt" is listed as "Brief.v2".
    const int dot = fileName.ReverseFind(L'.');
    return dot < 0 ? fileName : fileName.Left(dot);
}

// Whether the document or any of its follow pages still lacks recognised text.
bool NeedsRecognition(CDokumentendatei* pDocument)
{
    // The document's own mark is tested first, which saves the walk over its pages when it is
    // already missing.
    if (pDocument->GetWurdeMitTexterkennungBearbeitet() == 0)
        return true;
    bool bMissing = false;
    ForEachDokumentendatei(pDocument,
                           [&](CDokumentendatei* pPage)
                           {
                               if (pPage->GetWurdeMitTexterkennungBearbeitet() != 0)
                                   return true;
                               bMissing = true;
                               return false;
                           });
    return bMissing;
}
} // namespace

CString KiPromptFolderWithSlash(const CString& folder)
{
    if (folder.IsEmpty() || folder.Right(1) == L"/")
        return folder;
    return folder + L"/";
}

std::vector<CString> ListKiPromptTemplates(const CString& folder)
{
    std::vector<CString> names;
    if (folder.IsEmpty())
        return names;
    CFileFind find;
    for (BOOL found = find.FindFile(KiPromptFolderWithSlash(folder) + L"*"); found;)
    {
        // FindNextFile moves to the next entry and tells whether more follow, so the current entry
        // must be handled even when it returns false. Testing the result before the body would
        // lose the last file.
        found = find.FindNextFile();
        if (find.IsDots() || find.IsDirectory() || !HasTxtExtension(find.GetFileName()))
            continue;
        names.push_back(NameWithoutExtension(find.GetFileName()));
    }
    find.Close();
    // Stable, so names that differ only by case keep the order in which they were found.
    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return names;
}

CString FindKiPromptTemplateFile(const CString& folder, const CString& name)
{
    if (folder.IsEmpty() || name.IsEmpty())
        return CString();
    // The usual spelling is tried directly; the folder is searched only when that file is not
    // there, for example for "Brief.TXT".
    const CString exact = KiPromptFolderWithSlash(folder) + name + L".txt";
    if (GetPathKind(exact) == 1)
        return exact;
    CFileFind find;
    CString path;
    for (BOOL found = find.FindFile(KiPromptFolderWithSlash(folder) + L"*"); found && path.IsEmpty();)
    {
        found = find.FindNextFile();
        const CString fileName = find.GetFileName();
        // Only the extension is compared without regard to case; the name itself must match
        // exactly.
        if (!find.IsDots() && !find.IsDirectory() && HasTxtExtension(fileName) &&
            fileName.Left(fileName.GetLength() - 4) == name)
            path = find.GetFilePath();
    }
    find.Close();
    return path;
}

CString FillKiPromptTemplate(const CString& templateText, const CString& recognizedText)
{
    CString prompt = templateText;
    // The count decides about appending: "Fasse zusammen" with the text "Rechnung" has no
    // placeholder and becomes "Fasse zusammen", a blank line and "Rechnung". An empty text just
    // removes the placeholders.
    const int replaced = prompt.Replace(Placeholder, recognizedText);
    if (replaced == 0 && !recognizedText.IsEmpty())
        prompt += L"\r\n\r\n" + recognizedText;
    // A template holding nothing but the placeholder, filled with an empty text, ends up empty
    // here, and BuildPromptFromTemplate then returns false.
    prompt.Trim();
    return prompt;
}

void SetKiPromptTextRecognition(KiPromptTextRecognition recognition)
{
    Recognition() = std::move(recognition);
}

bool BuildPromptFromTemplate(CTreeEntry* pMarked, const CString& folder, const CString& templateName,
                             CString& prompt, CString& name, CString& designation)
{
    prompt.Empty();
    name.Empty();
    designation.Empty();
    auto* pDocument = dynamic_cast<CDokumentendatei*>(pMarked);
    if (pDocument == nullptr || templateName.IsEmpty())
        return false;
    // Must come before GetRecognizedText below, so that the new text gets into the prompt. An
    // empty function must not be called, as std::function would throw.
    if (NeedsRecognition(pDocument) && Recognition())
        Recognition()(pDocument, true);
    const CString path = FindKiPromptTemplateFile(folder, templateName);
    if (path.IsEmpty())
        return false;
    CString templateText;
    CFilename(path).ReadText(templateText, 0);
    prompt = FillKiPromptTemplate(templateText, GetRecognizedText(pDocument));
    name = templateName;
    designation = pDocument->GetBezeichnung();
    return !prompt.IsEmpty();
}

CString NormalizeKiPromptLineEnds(const CString& text)
{
    // The conversion works on a copy, so the caller's text keeps its line ends.
    CString normalized = text;
    return ToCrLf(normalized);
}

CString DefaultKiPromptText()
{
    return L"Analysiere das folgende Dokument und erstelle eine übersichtliche Zusammenfassung auf Deutsch.\r\n\r\n"
           L"Bitte gib folgende Punkte strukturiert aus:\r\n1. Dokumenttyp und Absender\r\n"
           L"2. Datum und wichtige Beträge / Fristen\r\n3. Kurze Zusammenfassung des Inhalts\r\n"
           L"4. Erforderliche Aufgaben oder nächste Schritte\r\n\r\nDokumenttext:\r\n#Text#";
}

KiPromptSaveOutcome SaveKiPromptTemplate(const KiPromptSaveRequest& request, CString& savedName)
{
    CString name = request.NameText;
    name.Trim();
    // A typed extension is dropped, since one is added below; otherwise "Brief.txt" would be saved
    // as "Brief.txt.txt". The second trim handles "Brief .txt", which becomes "Brief".
    if (HasTxtExtension(name))
    {
        name = name.Left(name.GetLength() - 4);
        name.Trim();
    }
    if (name.IsEmpty())
    {
        AfxMessageBox(L"Bitte geben Sie einen Namen für die Vorlage ein.", MB_OK | MB_ICONWARNING);
        return KiPromptSaveOutcome::NameMissing;
    }
    // Both slashes are in the set, so a name cannot add a folder level to the path.
    if (name.FindOneOf(InvalidNameCharacters) >= 0)
    {
        AfxMessageBox(L"Der Vorlagenname enthält ungültige Dateinamenzeichen (\\ / : * ? \" < > |).",
                      MB_OK | MB_ICONWARNING);
        return KiPromptSaveOutcome::NameInvalid;
    }
    CString prompt = request.PromptText;
    prompt.Trim();
    if (prompt.IsEmpty())
    {
        AfxMessageBox(L"Bitte geben Sie einen Prompt-Text ein.", MB_OK | MB_ICONWARNING);
        return KiPromptSaveOutcome::PromptMissing;
    }
    const CString folder = KiPromptFolderWithSlash(request.Folder);
    if (!folder.IsEmpty())
        CreateFolder(folder);
    const CString path = folder + name + L".txt";
    // Saving an edited template under its own name, in any case, replaces it without a question. A
    // new template, or one renamed to a name already taken, has to ask.
    const bool bSameName = request.EditMode && name.CompareNoCase(request.PreviousName) == 0;
    // The old file as it lies on disk, whatever the case of its name.
    const CString oldPath = request.EditMode && !request.PreviousName.IsEmpty()
                                ? FindKiPromptTemplateFile(request.Folder, request.PreviousName)
                                : CString();
    if (!bSameName && FileExists(path))
    {
        CString question;
        question.Format(L"Die Vorlage '%s' existiert bereits. Möchten Sie sie überschreiben?",
                        static_cast<const wchar_t*>(name));
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return KiPromptSaveOutcome::OverwriteDeclined;
    }
    // Files are stored with single line feeds. The conversion gets its own copy, and a failed
    // write returns before the old file is removed, so a rename does not lose the earlier
    // template.
    CString stored = prompt;
    if (!CFilename(path).WriteText(ToLf(stored)))
    {
        AfxMessageBox(L"Die Vorlage konnte nicht gespeichert werden.", MB_OK | MB_ICONERROR);
        return KiPromptSaveOutcome::WriteFailed;
    }
    // A rename, also one by case only on a file system that keeps both names apart.
    if (!oldPath.IsEmpty() && oldPath != path)
        DeleteFileEntry(oldPath);
    savedName = name;
    return KiPromptSaveOutcome::Saved;
}
