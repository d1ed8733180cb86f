/*
 * Creates the wxWidgets implementations of the desktop services and hands each to the seam through
 * which the core calls it.
 */
#include "foundation/ui/WxAdapters.h"

#include "foundation/ui/WxClipboard.h"
#include "foundation/ui/WxFolderPicker.h"
#include "foundation/ui/WxTextMeasurer.h"
#include "foundation/ui/WxWaitCursor.h"
#include "platform/ui/WxMessageBox.h"

#include <memory>

void InstallWxAdapters()
{
    // The seams keep pointers; these live until the program ends.
    static CWxFolderPicker folderPicker;
    static CWxClipboard clipboard;
    static CWxWaitCursor waitCursor;
    InstallWxMessageBoxHandler();
    SetTextMeasurer(std::make_shared<CWxTextMeasurer>());
    SetFolderPicker(&folderPicker);
    // One object serves both clipboard seams, since CWxClipboard implements both interfaces.
    SetClipboard(&clipboard);
    SetOleClipboard(&clipboard);
    SetWaitCursor(&waitCursor);
}
