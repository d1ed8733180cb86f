// The clipboard's file list of marked documents: the drop-files block against its golden
// bytes, and the texts Linux file managers paste.

#include "app/commands/FileListClipboard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
// Checks what is built from a list of paths: the binary drop-files block and the two texts for
// Linux file managers. The first tests call the builders directly; the later ones run the whole
// copy command against a recording clipboard and compare the data placed there with what the
// builders give for the same paths.
std::vector<std::uint8_t> ReadFixture(const char* name)
{
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/shell/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The paths have 8 and 13 characters; the size check below counts on these lengths.
const std::vector<CString> TwoPaths{L"/d/a.tif", L"/d/Post/b.pdf"};
} // namespace

TEST(FileListClipboardTest, TheDropFilesBlockMatchesItsGoldenBytes)
{
    const std::vector<std::uint8_t> block = BuildDropFilesBlock(TwoPaths);
    // Each character takes two bytes and each path ends in a zero: 23 units make 46 bytes. The
    // other 22 are the 20-byte header and the zero that closes the list, 68 in all.
    EXPECT_EQ(block.size(), (8u + 1u + 13u + 1u) * 2u + 22u);
    EXPECT_EQ(block, ReadFixture("dropfiles_two_paths.bin"));
}

TEST(FileListClipboardTest, AnEmptyListIsTheHeaderAndOneZero)
{
    const std::vector<std::uint8_t> block = BuildDropFilesBlock({});
    ASSERT_EQ(block.size(), 22u);
    // The header's first field is the offset of the paths, 20, right behind it; the one at byte 16
    // marks them as wide characters.
    EXPECT_EQ(block[0], 20);
    EXPECT_EQ(block[16], 1);
    EXPECT_EQ(block[20], 0);
    EXPECT_EQ(block[21], 0);
}

TEST(FileListClipboardTest, TheUriListNamesEachFileOnALineOfItsOwn)
{
    EXPECT_EQ(BuildUriList(TwoPaths), "file:///d/a.tif\r\nfile:///d/Post/b.pdf\r\n");
    // This form opens with the verb and parts its lines by a bare line feed, with none after the
    // last, while the URI list ends every line in CR LF.
    EXPECT_EQ(BuildGnomeCopiedFiles(TwoPaths), "copy\nfile:///d/a.tif\nfile:///d/Post/b.pdf");
}

TEST(FileListClipboardTest, SpacesAndUmlautsArePercentEncoded)
{
    EXPECT_EQ(FileUri(L"/d/Über uns.pdf"), "file:///d/%C3%9Cber%20uns.pdf");
}

#include "../../documents/DocumentFolderFixture.h"

#include "platform/OleClipboard.h"
#include "platform/RegisteredNames.h"

namespace
{
// Takes ownership of the source handed over, so a test can still read its data after the command
// has returned.
class CRecordingClipboard : public IOleClipboard
{
public:
    BOOL SetDataSource(std::unique_ptr<COleDataSource> source) override
    {
        Placed = std::move(source);
        return TRUE;
    }
    std::unique_ptr<IOleDataProvider> GetDataProvider() override { return nullptr; }
    std::unique_ptr<COleDataSource> Placed;
};

class MarkedDocumentsClipboardTest : public DocumentFolderTest
{
protected:
    MarkedDocumentsClipboardTest() { SetOleClipboard(&m_Clipboard); }
    // Only the member's address was registered, so it is withdrawn before the member is destroyed.
    ~MarkedDocumentsClipboardTest() override { SetOleClipboard(nullptr); }
    CRecordingClipboard m_Clipboard;
};

std::string TextOf(const std::vector<BYTE>* pBytes)
{
    // A format that was not placed becomes an empty text, so the comparison fails instead of
    // reading through null.
    return pBytes != nullptr ? std::string(pBytes->begin(), pBytes->end()) : std::string();
}
} // namespace

TEST_F(MarkedDocumentsClipboardTest, TheMarkedDocumentsFilesGoToTheClipboardInEachForm)
{
    CDokumentendatei* pFirst = AddDocument(L"Eins", L"Eins.pdf");
    AddDocument(L"Zwei", L"Zwei.pdf");
    CDokumentendatei* pThird = AddDocument(L"Drei", L"Drei.pdf");
    pFirst->SetMarked(1);
    pThird->SetMarked(1);
    CopyMarkedDocumentsToClipboard(m_Document.get());
    ASSERT_NE(m_Clipboard.Placed, nullptr);
    const std::vector<CString> paths{pFirst->GetFilePath(), pThird->GetFilePath()};
    const std::vector<BYTE>* pBlock = m_Clipboard.Placed->GetCachedData(DropFilesFormat);
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(*pBlock, BuildDropFilesBlock(paths));
    // The number of a named format is given out at run time, so it is asked for by name.
    const auto uriFormat = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"text/uri-list"));
    EXPECT_EQ(TextOf(m_Clipboard.Placed->GetCachedData(uriFormat)), BuildUriList(paths));
    EXPECT_NE(TextOf(m_Clipboard.Placed->GetCachedData(uriFormat)).find("Drei.pdf"), std::string::npos);
}

TEST_F(MarkedDocumentsClipboardTest, WithoutMarkedDocumentsTheListHoldsNoPath)
{
    AddDocument(L"Eins", L"Eins.pdf");
    CopyMarkedDocumentsToClipboard(m_Document.get());
    ASSERT_NE(m_Clipboard.Placed, nullptr);
    // The clipboard is still filled: 22 bytes are the header and the closing zero.
    EXPECT_EQ(m_Clipboard.Placed->GetCachedData(DropFilesFormat)->size(), 22u);
}
