/*
 * Builds lists of source and target pairs for a document's side files and moves them in order,
 * falling back to a copy where a move fails. Two of the commands try the document's own file first
 * and go on to the side files only if it did not stay behind; the third handles side files alone.
 * The result carries the first file that stayed, and an empty result means that none did.
 */
#include "folders/DocumentFileMoves.h"

#include "foundation/system/files/MoveOrCopyFile.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"

#include <utility>
#include <vector>

namespace
{
using FilePairs = std::vector<std::pair<CString, CString>>;

// A path ending in "scan.pdf" gives the same path ending in "scan", ready for another extension.
CString WithoutExtension(const CString& path)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    return drive + folder + title;
}

// Side files in their order; the first that stays is kept for the answer.
FileMoveOutcome MoveSideFiles(const FilePairs& files, SideFileFailure onFailure)
{
    FileMoveOutcome first;
    for (const auto& [source, target] : files)
    {
        // A missing source and a successful move both count as done; only a file that exists and
        // could not be transferred goes on.
        if (!FileExists(source) || MoveOrCopyFile(source, target))
            continue;
        // With PassOver the later files are still tried, but a second failure does not replace the
        // first in the answer.
        if (!first)
            first = StayedFile{source, target, false};
        if (onFailure == SideFileFailure::Stop)
            break;
    }
    return first;
}

// The document's own file, then its side files; a missing own file does not keep its
// side files from moving.
FileMoveOutcome MoveWithSideFiles(const CString& source, const CString& target, const FilePairs& sideFiles,
                                  SideFileFailure onFailure)
{
    // Returning here keeps the side files together with a document that could not leave its
    // directory.
    if (FileExists(source) && !MoveOrCopyFile(source, target))
        return StayedFile{source, target, true};
    return MoveSideFiles(sideFiles, onFailure);
}
} // namespace

FileMoveOutcome MoveFileWithTextAndDoc(const CString& source, const CString& target,
                                       SideFileFailure onFailure)
{
    const CString sourceBase = WithoutExtension(source);
    const CString targetBase = WithoutExtension(target);
    FilePairs sideFiles;
    for (const wchar_t* side : {L".txt", L".doc", L".ki"})
        sideFiles.emplace_back(sourceBase + side, targetBase + side);
    return MoveWithSideFiles(source, target, sideFiles, onFailure);
}

FileMoveOutcome MoveFileAndNumberedCompanions(const CString& source, const CString& target,
                                              SideFileFailure onFailure)
{
    FilePairs companions;
    // All 99 numbers are tried, so a gap in the numbering does not end the series. The suffix
    // follows the whole name, extension included: "scan.pdf" has "scan.pdf_000".
    for (int i = 0; i <= 98; ++i)
    {
        CString suffix;
        suffix.Format(L"_%03d", i);
        companions.emplace_back(source + suffix, target + suffix);
    }
    return MoveWithSideFiles(source, target, companions, onFailure);
}

FileMoveOutcome MoveAnswerAndPreview(const CString& source, const CString& target,
                                     const CString& previewDirectory, SideFileFailure onFailure)
{
    CString drive, folder, title, extension;
    SplitPath(source, drive, folder, title, extension);
    // The preview keeps the source's title even when the target has another; only the answer file
    // takes the target's base name.
    const CString preview = L"Preview_" + title + L".pdf";
    return MoveSideFiles({{WithoutExtension(source) + L".ki", WithoutExtension(target) + L".ki"},
                          {drive + folder + preview, BuildFilename(previewDirectory, preview)}},
                         onFailure);
}
