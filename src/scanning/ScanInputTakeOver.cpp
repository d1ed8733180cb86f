/*
 * Turns a file from the scan input into a document or into a follow page of an existing one. As a
 * document, the path travels through the tree in a question object that brings back the created
 * entry. As a follow page, the file and its side files are copied to the next free name, the
 * copied sources are deleted, and a new entry is inserted below the main document. Both ways end
 * by refreshing the folder that holds the result.
 */
#include "scanning/ScanInputTakeOver.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "folders/FolderHelpers.h"
#include "folders/Ordner.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ErrorWindow.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "scanning/ScanFileNames.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace
{
const wchar_t* const kTakeOverTitle = L"Folgeseite übernehmen";

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

void RefreshFolderOf(CTreeEntry* pEntry)
{
    if (COrdner* pOrdner = ForEachParentOrdner(pEntry))
    {
        pOrdner->RebuildDocumentCache();
        pOrdner->EnsureDirectoryAndSaveInf();
    }
}

// A failed query gives the largest possible value, which no real file has, so a target that cannot
// be read does not match a readable source.
std::uintmax_t FileSize(const CString& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(ToUTF8(path), error);
    return error ? static_cast<std::uintmax_t>(-1) : size;
}

// The copy counts only when the target has the source's size; a broken one is removed,
// since its name was free before.
bool CopyWhole(const CString& source, const CString& target)
{
    const bool copied = CFilename(target).CopyFrom(CFilename(source)) && FileSize(source) == FileSize(target);
    if (!copied)
    {
        std::error_code error;
        std::filesystem::remove(ToUTF8(target), error);
        CString message;
        message.Format(L"Die Datei %s konnte nicht nach %s kopiert werden.", source.GetString(), target.GetString());
        ShowErrorWindow(message, kTakeOverTitle);
    }
    return copied;
}

void DeleteSource(const CString& path)
{
    CFilename file(path);
    // A file that cannot be deleted now is handed to DeleteLater, so the take-over goes on without
    // it.
    if (!file.Delete(0))
        file.DeleteLater(0);
}

// The file of that name in the folder in any case of letters, or empty.
CString FindIgnoringCase(const CString& folder, const CString& name)
{
    std::error_code error;
    const CString wanted = Lower(name);
    // An empty folder means the current directory. With the error_code, a folder that cannot be
    // opened gives an empty loop and not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(ToUTF8(folder.IsEmpty() ? CString(L".") : folder), error))
    {
        const CString found = FromUTF8(entry.path().filename().string());
        // The name is joined without a separator, so the folder must already end in one.
        if (Lower(found) == wanted)
            return folder + found;
    }
    return CString();
}

struct SideFile
{
    CString Source;
    CString Target;
};

// The ".txt", the ".ki" and the preview copies of the file that exist, with where they go.
std::vector<SideFile> SideFilesOf(const CString& path, const CString& target)
{
    std::vector<SideFile> sides;
    // ReplaceExtension gets the extension without its point; the preview names below are joined by
    // hand and need it.
    for (const wchar_t* extension : {L"txt", L"ki"})
    {
        const CString source = ReplaceExtension(path, extension);
        if (FileExists(source))
            sides.push_back({source, ReplaceExtension(target, extension)});
    }
    for (const wchar_t* extension : {L".pdf", L".html"})
    {
        const CString source = FindIgnoringCase(GetFolderPart(path), L"Preview_" + GetTitlePart(path) + extension);
        // Found in any spelling but written in one: "preview_B000001.PDF" becomes
        // "Preview_Akte-02.pdf" for a target titled "Akte-02".
        if (!source.IsEmpty())
            sides.push_back({source, GetFolderPart(target) + L"Preview_" + GetTitlePart(target) + extension});
    }
    return sides;
}
} // namespace

CTreeEntry* TakeOverScanInputAsDocument(const CString& path, bool rename, CTreeEntry* pSelected)
{
    if (pSelected == nullptr)
        return nullptr;
    CttCreateNewDocumentFromFilename question;
    question.SetFilePath(path);
    question.AskForName = rename ? 1 : 0;
    const int newFirst = g_Options.GetNeue_Dokumente_vorne_einfugen();
    // The option is 0 only during the call and is then put back, so the place of the new document
    // does not depend on the user's setting.
    g_Options.SetNeue_Dokumente_vorne_einfugen(0);
    pSelected->AcceptToTop(&question);
    g_Options.SetNeue_Dokumente_vorne_einfugen(newFirst);
    CTreeEntry* pCreated = question.Created;
    // The pointer is checked against the live objects before use, since an entry that was created
    // may be gone again by now.
    if (pCreated == nullptr || !IsValidPtr(pCreated))
        return nullptr;
    RefreshFolderOf(pCreated);
    return pCreated;
}

// Tries the numbers 02 to 98 after the main document's title and takes the first name not in the
// folder in any case of letters: for "Akte.pdf" and ".jpg" that is "Akte-02.jpg", then
// "Akte-03.jpg". Empty when all are taken.
CString NextFollowPagePath(CDokumentendatei* pMain, const CString& extension)
{
    const CFilename mainPath = pMain->GetFilePath();
    const CString folder = mainPath.GetFolder();
    const std::set<CString> taken = LowerCaseNamesIn(folder);
    for (int n = 2; n <= 98; ++n)
    {
        CString name;
        name.Format(L"%s-%02d%s", mainPath.GetTitle().GetString(), n, extension.GetString());
        if (taken.count(Lower(name)) == 0)
            return folder + name;
    }
    return CString();
}

CDokumentendatei* TakeOverScanInputAsFollowPage(const CString& path, CTreeEntry* pSelected)
{
    auto* pMain = DYNAMIC_DOWNCAST(CDokumentendatei, pSelected);
    if (pMain == nullptr)
        return nullptr;
    // With a follow page selected, its parent document is the main one, so the new page becomes
    // its sibling and is numbered after the parent's title.
    if (auto* pParent = DYNAMIC_DOWNCAST(CDokumentendatei, pMain->GetParent()))
        pMain = pParent;
    const CString target = NextFollowPagePath(pMain, GetExtension(path));
    if (target.IsEmpty())
    {
        CString message;
        message.Format(L"Keine freie Folgeseitennummer (02 bis 98) für %s.",
                       pMain->GetFilePath().GetFileName().GetString());
        ShowErrorWindow(message, kTakeOverTitle);
        return nullptr;
    }
    // Without a whole copy of the page itself nothing has been deleted or inserted yet, so giving
    // up here leaves the scan input as it was.
    if (!CopyWhole(path, target))
        return nullptr;
    // Holds only sources whose copy was confirmed. A side file that fails to copy stays where it
    // is and does not stop the take-over.
    std::vector<CString> copied{path};
    for (const SideFile& side : SideFilesOf(path, target))
        if (CopyWhole(side.Source, side.Target))
            copied.push_back(side.Source);
    for (const CString& source : copied)
        DeleteSource(source);

    std::optional<CTreeInsertScope<CDokumentendatei>> scope;
    // Fills the optional with the insert scope, which supplies the new entry; its name and file
    // name are set before Commit.
    PrepareNewDokumentendateiInList(scope, pMain, pMain->GetFolgeseitenMember());
    CDokumentendatei* pPage = scope->GetNewEntry();
    pPage->SetBezeichnung(GetTitlePart(target));
    pPage->SetDateiname(GetFileNamePart(target));
    scope->Commit();
    // Comes after Commit, so that the rebuilt document cache can take in the new page.
    RefreshFolderOf(pMain);
    return pPage;
}
