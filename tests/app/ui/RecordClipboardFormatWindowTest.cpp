#include "foundation/ui/WxAdapters.h"
#include "platform/OleClipboard.h"
#include "shell/RecordClipboardFormats.h"
#include "support/ClipboardByName.h"

#include <gtest/gtest.h>

#include <vector>

// Other test processes on the same display may put their data between copying and
// reading, so the copy is tried a few times.
TEST(RecordClipboardFormatWindow, DataUnderTheBindersNumberIsFoundByTheFormatsName)
{
    InstallWxAdapters();
    RegisterStartupClipboardFormats();
    const std::vector<BYTE> expected = {'<', 0, 'R', 0, '/', 0, '>', 0, 0, 0};
    std::vector<BYTE> read;
    for (int attempt = 0; attempt < 5 && read != expected; ++attempt)
    {
        auto source = std::make_unique<COleDataSource>();
        source->CacheGlobalData(g_cfMappe, expected);
        ASSERT_TRUE(PutDataSourceOnClipboard(std::move(source)));
        read = ReadClipboardByName("Mappe_xml");
    }
    EXPECT_EQ(read, expected);
}
