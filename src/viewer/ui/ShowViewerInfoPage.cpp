#include "viewer/ui/ShowViewerInfoPage.h"

#include "viewer/ViewerInfoPage.h"
#include "viewer/ui/Foto1.h"

void ShowViewerInfoPage(CFoto_1& pane, const CFilename& file, const CString& heading, const CString& message)
{
    if (file.IsUrl())
    {
        pane.ShowDocumentInBrowser(file);
        return;
    }
    // Not removed by the viewer: the page may be shown again from the browser's history.
    pane.ShowDocumentInBrowser(WriteViewerInfoPage(file, heading, message));
}
