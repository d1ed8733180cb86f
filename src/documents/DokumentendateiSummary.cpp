// The preview pane's summary of a document and the answers of the up-walks that show,
// open, delete or replace the document's file.

#include "documents/CurrentSummaryRecord.h"
#include "documents/DocumentFileContainment.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "model/TreeModifyScope.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "platform/File.h"
#include "shell/JbNeueZeichnungAnzeigen.h"
#include "shell/ShellPanes.h"

namespace
{
// The context menu's "Bearbeiten": the file opened in its own program.
constexpr UINT ID_BEARBEITEN = 12536;

// "XX" in front of the file's name in its folder; an older backup of that name goes.
void MoveToBackup(const CString& directory, const CString& path)
{
    const CString backup = BuildFilename(directory, L"XX" + GetFileNamePart(path));
    if (FileExists(backup))
        CFile::Remove(backup);
    CFile::Rename(path, backup);
}
} // namespace

CString CDokumentendatei::BuildSummaryText()
{
    CttOrdnerinfo location;
    AcceptToTop(&location);
    const CFilename path = GetFilePath();
    CString summary = location.GetInfo() + L"\r\nDateiname: " + path;
    if (!RecognizedTextFile(*this).IsEmpty())
        summary += L"\r\n" + ReadRecognizedText(*this);
    return summary;
}

void CDokumentendatei::ShowSummary()
{
    SetCurrentSummaryRecord(this);
    if (IPreviewPane* pPreview = GetShellPanes().GetPreview())
        pPreview->ShowSummaryText(BuildSummaryText());
}

int CDokumentendatei::ShowSummaryAndFile(CToTop& /*visitor*/, int& /*next*/)
{
    ShowSummary();
    ShowFileSoon(GetFilePath(), this);
    return 1;
}

int CDokumentendatei::ReplaceImageFile(CToTop& visitor, int& next)
{
    if (!g_Options.GetEnter_im_Verzeichnisbaum_ersetzt_Bilddatei())
    {
        // A folder further up makes a new document of the file.
        next = 1;
        return 1;
    }
    auto& request = static_cast<CttCreateNewDocumentFromFilename&>(visitor);
    const CFilename source = request.GetFilePath();
    const CFilename path = GetFilePath();
    // Refused, the record and its files stay as they are and no new document is made.
    if (!ConfirmDocumentFilesOutside(*this, {path, ReplaceExtension(path, L"txt"), ReplaceExtension(path, L"ki")},
                                     L"ersetzt"))
        return 1;
    CTreeModifyScope scope(this);
    m_Bezeichnung = source.GetTitle();
    if (path.Exists())
    {
        const CString directory = path.GetFolder();
        MoveToBackup(directory, path);
        // The old text and AI answer belong to the old image and go with it.
        for (const wchar_t* side : {L"txt", L"ki"})
        {
            const CString sidePath = ReplaceExtension(path, side);
            if (FileExists(sidePath))
                MoveToBackup(directory, sidePath);
        }
    }
    m_wurde_mit_Texterkennung_bearbeitet = 0;
    source.CopyTo(path);
    return 1;
}

int CDokumentendatei::DeleteWithImageFilesAnswer(CToTop& /*visitor*/, int& /*next*/)
{
    // The record may be gone afterwards: nothing of it is used again.
    DeleteWithImageFiles();
    return 1;
}

int CDokumentendatei::EditFile(CToTop& /*visitor*/, int& /*next*/)
{
    OnCommand(ID_BEARBEITEN);
    return 1;
}
