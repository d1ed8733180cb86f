/*
 * Copies a record to the clipboard and reads it back in two ways, through COleDataObject and by
 * the format's name. Both results must equal the bytes the record puts into a data source
 * directly, without the clipboard. A second test checks that a source holding no named format is
 * refused.
 */
#include "foundation/ui/WxAdapters.h"
#include "model/TreeEntry.h"
#include "model/XmlFields.h"
#include "model/XmlText.h"
#include "platform/OleClipboard.h"
#include "platform/RegisteredNames.h"
#include "support/ClipboardByName.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <vector>

namespace
{
// A binder record as record classes copy themselves: its XML text under "Mappe_xml".
class CClipboardTestBinder : public CTreeEntry
{
public:
    CString GetTypeName() override { return L"Mappe"; }
    UINT GetClipboardFormat() override { return GetTypeClipboardFormat(); }
    void Copy() override { CopyThisToClipboard(); }
    int SaveToXML(TiXmlElement* pElement, const CString& typeName) override
    {
        auto* pOwn = new TiXmlElement(ToXmlText(typeName)); // owned by pElement
        pElement->LinkEndChild(pOwn);
        XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
        return 1;
    }
    // The Ω lies beyond Latin-1, so the copied text is more than a single-byte encoding of that
    // kind could hold.
    CString m_Bezeichnung = L"Müller Ω";
};

// The cached bytes belong to the local source and are copied before it goes; a format without data
// gives an empty vector, which the test rules out first.
std::vector<BYTE> ExpectedBytes(CClipboardTestBinder& binder)
{
    COleDataSource source;
    binder.FillDataSource(&source);
    const std::vector<BYTE>* pBytes = source.GetCachedData(static_cast<CLIPFORMAT>(binder.GetClipboardFormat()));
    return pBytes != nullptr ? *pBytes : std::vector<BYTE>();
}

// Answers an empty vector when the clipboard cannot be attached or lacks the format; the retry
// loop takes that as a failed try.
std::vector<BYTE> ReadThroughDataObject(CLIPFORMAT format)
{
    COleDataObject data;
    std::vector<BYTE> bytes;
    if (data.AttachClipboard() && data.IsDataAvailable(format))
        data.GetGlobalData(format, bytes);
    return bytes;
}

} // namespace

// Other test processes on the same display (the text clipboard test among them) may put
// their data between copying and reading, so the copy is tried a few times.
TEST(WxRecordClipboardWindow, ACopiedRecordReadsBackUnderItsFormatName)
{
    InstallWxAdapters();
    CClipboardTestBinder binder;
    const std::vector<BYTE> expected = ExpectedBytes(binder);
    ASSERT_FALSE(expected.empty());
    // Registering a name again gives the number it already has, so this is the format the binder
    // copies under.
    const CLIPFORMAT format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Mappe_xml"));
    EXPECT_EQ(GetRegisteredName(format), CString(L"Mappe_xml"));

    std::vector<BYTE> viaDataObject;
    std::vector<BYTE> viaName;
    // Each round overwrites both results, so the loop ends early only when both readings of the
    // same copy match.
    for (int attempt = 0; attempt < 5 && (viaDataObject != expected || viaName != expected); ++attempt)
    {
        binder.Copy();
        viaDataObject = ReadThroughDataObject(format);
        viaName = ReadClipboardByName("Mappe_xml");
    }
    EXPECT_EQ(viaDataObject, expected);
    EXPECT_EQ(viaName, expected);

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_FALSE(data.IsDataAvailable(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Ordner_xml"))));
    EXPECT_FALSE(data.IsDataAvailable(13));
}

TEST(WxRecordClipboardWindow, ASourceWithoutNamedFormatsIsRefused)
{
    InstallWxAdapters();
    auto source = std::make_unique<COleDataSource>();
    // The source has data, but only under a number without a registered name.
    source->CacheGlobalData(13, {'a', 0, 0, 0});
    EXPECT_FALSE(PutDataSourceOnClipboard(std::move(source)));
}
