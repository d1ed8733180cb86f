// Command 13515 "Texterkennung vorbereiten": copies of the project's image documents
// that have no recognised text yet go into the recognition folder; the documents
// answer the walks.

#include "project/Projekt.h"

#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"
#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "project/PrepareOcrPrefix.h"

namespace
{
constexpr UINT NoRecognitionFolderId = 13500;
constexpr UINT ChooseRecognitionFolderId = 13501;
const wchar_t ProgressTitle[] = L"Berechne...";

// FALSE when the user cancelled the choice of a folder.
BOOL EnsureRecognitionFolder()
{
    while (!PathExists(g_Options.GetTexterkennungs_Verzeichnis()))
    {
        AfxMessageBox(LoadResString(NoRecognitionFolderId), MB_OK);
        CString chosen;
        if (!GetFolderPicker().PickFolder(LoadResString(ChooseRecognitionFolderId), CString(), chosen))
            return FALSE;
        // For this run; the options' own save writes the profile.
        g_Options.SetTexterkennungs_Verzeichnis(CDirectory(chosen));
    }
    return TRUE;
}
} // namespace

void CProjekt::PrepareOcr()
{
    if (!EnsureRecognitionFolder())
        return;
    std::unique_ptr<IProgressWindow> pProgress;
    if (ITreeModelShell* pShell = GetTreeModelShell())
        pProgress = pShell->CreateProgressWindow(ProgressTitle);

    CspCountDocuments counter;
    Accept(&counter);
    if (pProgress)
    {
        pProgress->SetRange(0, counter.GetCount());
        pProgress->SetPos(0);
        pProgress->SetStep(1);
    }

    CspStartPrepareOcr prepare;
    prepare.TargetName = PrepareOcrPrefix(CurrentClockDate());
    prepare.SetProgress(pProgress.get());
    Accept(&prepare);
}
