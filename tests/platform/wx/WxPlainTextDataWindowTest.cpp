// The desktop clipboard's plain text read through a data object under the two text
// formats, as record readers fall back to it.
#include "foundation/system/desktop/Clipboard.h"
#include "platform/OleDataObject.h"
#include "foundation/ui/WxAdapters.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<BYTE> Read(CLIPFORMAT format)
{
    COleDataObject data;
    std::vector<BYTE> bytes;
    if (data.AttachClipboard() && data.IsDataAvailable(format))
        data.GetGlobalData(format, bytes);
    return bytes;
}
} // namespace

// Other test processes on the same display may put their text in between: a few tries.
TEST(WxPlainTextDataWindow, TextComesAsUtf16AndAsAnsiEachWithItsZero)
{
    InstallWxAdapters();
    const std::vector<BYTE> utf16 = {'<', 0, 0xE4, 0, 0xAC, 0x20, 0, 0};
    const std::vector<BYTE> ansi = {'<', 0xE4, 0x80, 0};
    std::vector<BYTE> readUtf16;
    std::vector<BYTE> readAnsi;
    for (int attempt = 0; attempt < 5 && (readUtf16 != utf16 || readAnsi != ansi); ++attempt)
    {
        ASSERT_TRUE(CopyTextToClipboard(L"<ä€"));
        readUtf16 = Read(CF_UNICODETEXT);
        readAnsi = Read(CF_TEXT);
    }
    EXPECT_EQ(readUtf16, utf16);
    EXPECT_EQ(readAnsi, ansi);
}
