// What a document does when it becomes the selected entry, and the context commands
// it enables.

#include "documents/Dokumentendatei.h"

#include "model/CurrentDocument.h"
#include "options/Options.h"
#include "platform/CmdUI.h"
#include "platform/OleDataObject.h"
#include "shell/JbNeueZeichnungAnzeigen.h"
#include "shell/ScanGroup.h"

namespace
{
constexpr UINT ID_EINFUEGEN = 12535;
constexpr UINT ID_ALS_PDF_SPEICHERN = 12540;
constexpr UINT ID_DATEI_IM_EXPLORER_ANZEIGEN = 12542;
constexpr UINT ID_MARKIERTE_ALS_FOLGESEITEN = 12545;
constexpr UINT ID_KEINE_FOLGESEITE = 12546;
constexpr UINT ID_WIEDERVORLAGE = 12552;
} // namespace

void CDokumentendatei::NotifyContentChanged()
{
    CTreeEntry::NotifyContentChanged();
    g_pCurrentDocument = this;
    ShowSummary();
    ShowFileSoon(GetFilePath(), this);
    // Selecting a page of the document being scanned keeps the scan group open; any
    // other document ends it.
    if (ScanGroup::ConnectedScanning && ScanGroup::CurrentMainDocument != this &&
        ScanGroup::CurrentMainDocument != GetParent())
    {
        ScanGroup::Reset();
        RefreshScanStatus();
    }
}

int CDokumentendatei::OnUpdateCommand(UINT commandId, CCmdUI* pCmdUI)
{
    BOOL enable = FALSE;
    switch (commandId)
    {
    case ID_EINFUEGEN:
    {
        COleDataObject clipboard;
        enable = clipboard.AttachClipboard() && CanPaste(&clipboard, 0);
        break;
    }
    case ID_ALS_PDF_SPEICHERN: enable = CanSaveAsPdf(); break;
    case ID_DATEI_IM_EXPLORER_ANZEIGEN: enable = HasFile(); break;
    case ID_MARKIERTE_ALS_FOLGESEITEN: enable = HasMarkedSibling(); break;
    case ID_KEINE_FOLGESEITE: enable = IsFollowPage(); break;
    case ID_WIEDERVORLAGE: enable = TRUE; break;
    default: return 0;
    }
    if (pCmdUI != nullptr)
        pCmdUI->Enable(enable);
    return 1;
}
