#include "foundation/ui/WxAdapters.h"
#include "platform/OleClipboard.h"
#include "shell/RecordClipboardFormats.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <vector>

namespace
{
// What another program sees: the data under the format's name.
std::vector<BYTE> ReadByName(const wxString& name)
{
    std::vector<BYTE> bytes;
    if (!wxTheClipboard->Open())
        return bytes;
    wxCustomDataObject object{wxDataFormat(name)};
    if (wxTheClipboard->GetData(object))
    {
        const auto* pBytes = static_cast<const BYTE*>(object.GetData());
        bytes.assign(pBytes, pBytes + object.GetSize());
    }
    wxTheClipboard->Close();
    return bytes;
}
} // namespace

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
        read = ReadByName("Mappe_xml");
    }
    EXPECT_EQ(read, expected);
}
