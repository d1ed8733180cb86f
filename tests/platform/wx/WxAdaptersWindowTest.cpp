#include "foundation/system/Clipboard.h"
#include "foundation/system/FolderPicker.h"
#include "foundation/system/WaitCursor.h"
#include "platform/wx/WxAdapters.h"
#include "platform/wx/WxClipboard.h"
#include "platform/wx/WxFolderPicker.h"
#include "platform/wx/WxWaitCursor.h"

#include <gtest/gtest.h>

TEST(WxAdaptersWindow, InstallConnectsEverySeam)
{
    InstallWxAdapters();
    EXPECT_NE(dynamic_cast<CWxFolderPicker*>(&GetFolderPicker()), nullptr);
    EXPECT_NE(dynamic_cast<CWxClipboard*>(&GetClipboard()), nullptr);
    EXPECT_NE(dynamic_cast<CWxWaitCursor*>(&GetWaitCursor()), nullptr);
}
