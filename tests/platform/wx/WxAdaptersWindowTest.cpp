/*
 * Checks that InstallWxAdapters puts the wx implementation behind each of three global accessors;
 * the dynamic_cast on the returned reference's address gives null for any other class.
 */
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/system/desktop/WaitCursor.h"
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
