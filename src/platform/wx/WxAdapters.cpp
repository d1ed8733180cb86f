/*
 * Connects the program's platform seams to their wx implementations by handing each setter an
 * adapter when the program starts using wx.
 */
#include "platform/wx/WxAdapters.h"

#include "platform/ui/WxMessageBox.h"
#include "platform/wx/WxClipboard.h"
#include "platform/wx/WxFolderPicker.h"
#include "platform/wx/WxTextMeasurer.h"
#include "platform/wx/WxWaitCursor.h"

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
    // Both clipboard seams get the same object, so plain text and data objects go through one
    // adapter.
    SetClipboard(&clipboard);
    SetOleClipboard(&clipboard);
    SetWaitCursor(&waitCursor);
}
