#include "foundation/system/Clipboard.h"
#include "foundation/system/FolderPicker.h"
#include "foundation/system/WaitCursor.h"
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
