/*
 * Checks that after InstallWxAdapters the getters for folder picker, clipboard and wait cursor
 * hand out the wxWidgets classes; dynamic_cast gives null for another implementation, so an
 * unconnected seam fails here.
 */
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/ui/WxAdapters.h"
#include "foundation/ui/WxClipboard.h"
#include "foundation/ui/WxFolderPicker.h"
#include "foundation/ui/WxWaitCursor.h"

#include <gtest/gtest.h>

TEST(WxAdaptersWindow, InstallConnectsEverySeam)
{
    InstallWxAdapters();
    EXPECT_NE(dynamic_cast<CWxFolderPicker*>(&GetFolderPicker()), nullptr);
    EXPECT_NE(dynamic_cast<CWxClipboard*>(&GetClipboard()), nullptr);
    EXPECT_NE(dynamic_cast<CWxWaitCursor*>(&GetWaitCursor()), nullptr);
}
