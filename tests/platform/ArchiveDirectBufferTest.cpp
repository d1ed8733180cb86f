// An archive over a memory file writes into and reads from the file's own memory; these
// tests hold that path to the bytes and the file behaviour of the buffered one.

#include "ArchiveBytes.h"

#include "platform/Archive.h"
#include "platform/MemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

class CDirectBufferItem : public CObject
{
    DECLARE_SERIAL(CDirectBufferItem)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_id << m_name;
        else
            ar >> m_id >> m_name;
    }
    LONG m_id = 0;
    CString m_name;
};
IMPLEMENT_SERIAL(CDirectBufferItem, CObject, 1)

namespace
{
// Texts of every length class, several larger than the archive's buffer, one with a
// character beyond the basic plane, and objects with a back-reference.
struct Content
{
    std::vector<CString> texts;
    std::vector<std::unique_ptr<CDirectBufferItem>> items;

    Content()
    {
        // The lengths lie on both sides of the limits of the length prefix: 254 still fits its
        // single byte, 255 does not, and 70000 exceeds a WORD. The letter changes with the length,
        // 200 giving 's', so that mixed-up texts differ in content too.
        for (int length : {0, 1, 200, 254, 255, 4000, 5000, 70000})
            texts.push_back(CString(std::wstring(static_cast<size_t>(length), L'a' + length % 26).c_str()));
        texts.push_back(L"\U0001F600 and more");
        for (int i = 0; i < 300; ++i)
        {
            auto item = std::make_unique<CDirectBufferItem>();
            item->m_id = i;
            item->m_name.Format(L"Objekt %d", i);
            items.push_back(std::move(item));
        }
    }

    // The first turn writes the objects in full; the archive remembers them, so the later turns
    // and the extra first item write only references.
    void Store(CArchive& ar) const
    {
        for (int turn = 0; turn < 3; ++turn)
        {
            for (const CString& text : texts)
                ar << text << static_cast<DWORD>(text.GetLength());
            for (const auto& item : items)
                ar << static_cast<const CObject*>(item.get());
            ar << static_cast<const CObject*>(items.front().get());
        }
    }

    // Reads in exactly the order of Store. The later turns give back the pointers of the first, so
    // only the first turn collects them; otherwise the loop at the end would delete an object
    // twice.
    void ExpectLoaded(CArchive& ar) const
    {
        std::vector<CObject*> read;
        for (int turn = 0; turn < 3; ++turn)
        {
            for (const CString& text : texts)
            {
                CString readText;
                DWORD length = 0;
                ar >> readText >> length;
                EXPECT_EQ(readText, text);
                EXPECT_EQ(length, static_cast<DWORD>(text.GetLength()));
            }
            for (const auto& item : items)
            {
                CObject* pOb = nullptr;
                ar >> pOb;
                auto* pItem = dynamic_cast<CDirectBufferItem*>(pOb);
                ASSERT_NE(pItem, nullptr);
                EXPECT_EQ(pItem->m_id, item->m_id);
                EXPECT_EQ(pItem->m_name, item->m_name);
                if (turn == 0)
                    read.push_back(pOb);
            }
            CObject* pFirst = nullptr;
            ar >> pFirst;
            // The same pointer and not just equal values: a reference must lead to the object
            // already read.
            EXPECT_EQ(pFirst, read.front());
        }
        for (CObject* pOb : read)
            delete pOb;
    }
};

// Moves the file position to the end of the data, so a test that checks the position does so
// before this call.
std::vector<BYTE> BytesOf(CMemFile& file)
{
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    EXPECT_EQ(file.Read(bytes.data(), static_cast<UINT>(bytes.size())), bytes.size());
    return bytes;
}

// The buffered way: a fixed window offers no direct access.
std::vector<BYTE> BufferedBytes(const Content& content, int nBufSize)
{
    // The window cannot grow, so it must hold everything: three turns of texts take about 480,000
    // bytes, the objects far less, and the room is 1,048,576.
    std::vector<BYTE> room(1 << 20);
    CMemFile file(room.data(), static_cast<UINT>(room.size()));
    // An attached window counts as filled over its whole size; without this the result would
    // include the unused rest.
    file.SetLength(0);
    CArchive ar(&file, CArchive::store, nBufSize);
    content.Store(ar);
    ar.Close();
    return BytesOf(file);
}
} // namespace

TEST(ArchiveDirectBuffer, WritesTheBytesOfTheBufferedWayAndReadsThemBack)
{
    const Content content;
    // Even the largest buffer is smaller than the longest text, which takes 140,000 bytes.
    for (int nBufSize : {128, 4096, 100000})
    {
        SCOPED_TRACE(nBufSize);
        // Growing in steps of 64 bytes makes the file enlarge its memory often while the archive
        // writes into it.
        CMemFile file(64);
        {
            CArchive ar(&file, CArchive::store, nBufSize);
            content.Store(ar);
            ar.Close();
        }
        // Close must set the length to what was written, without spare room that was lent to the
        // archive.
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        EXPECT_EQ(BytesOf(file), BufferedBytes(content, nBufSize));

        file.SeekToBegin();
        CArchive ar(&file, CArchive::load, nBufSize);
        content.ExpectLoaded(ar);
        ar.Close();
        EXPECT_EQ(file.GetPosition(), file.GetLength());
    }
}

TEST(ArchiveDirectBuffer, FlushMidwayLetsTheFileBeWrittenBetweenTheParts)
{
    // Two sets of objects, so that the second part makes new objects of its own.
    const Content first;
    const Content second;
    const char marker[] = "between";
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        first.Store(ar);
        // After Flush the file must already count all bytes of the first part, or the plain write
        // would land among them.
        ar.Flush();
        const ULONGLONG length = file.GetLength();
        EXPECT_EQ(file.GetPosition(), length);
        // Plain writes grow and may move the memory the archive wrote into.
        file.Write(marker, sizeof(marker));
        std::vector<BYTE> large(1 << 20, 0x5A);
        file.Write(large.data(), static_cast<UINT>(large.size()));
        second.Store(ar);
        ar.Close();
        EXPECT_GT(file.GetLength(), length + sizeof(marker) + large.size());
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    first.ExpectLoaded(ar);
    // Flush gives the bytes read ahead back to the file.
    ar.Flush();
    char readMarker[sizeof(marker)] = {};
    EXPECT_EQ(file.Read(readMarker, sizeof(readMarker)), sizeof(readMarker));
    EXPECT_STREQ(readMarker, marker);
    // Skips the large block, so that the same archive goes on at the second part.
    file.Seek(1 << 20, CFile::current);
    second.ExpectLoaded(ar);
    ar.Close();
    EXPECT_EQ(file.GetPosition(), file.GetLength());
}

TEST(ArchiveDirectBuffer, TheFileKeepsItsBehaviourAfterTheArchive)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString(L"Eintrag") << static_cast<DWORD>(7);
        ar.Close();
    }
    const std::vector<BYTE> archived = BytesOf(file);
    // The text takes a 4-byte prefix and 7 characters of 2 bytes, the DWORD 4 more: 22 bytes.
    ASSERT_EQ(archived.size(), 4u + 14u + 4u);
    // Extended by a plain write at the end, then read after writing.
    file.SeekToEnd();
    file.Write("tail", 4);
    EXPECT_EQ(file.GetLength(), archived.size() + 4);
    std::vector<BYTE> all = BytesOf(file);
    EXPECT_TRUE(std::equal(archived.begin(), archived.end(), all.begin()));
    EXPECT_EQ(std::memcmp(all.data() + archived.size(), "tail", 4), 0);
    // Detach hands over exactly these bytes.
    const ULONGLONG length = file.GetLength();
    BYTE* detached = file.Detach();
    EXPECT_EQ(std::memcmp(detached, all.data(), static_cast<size_t>(length)), 0);
    // Detach gives the memory to the caller, who has to free it; the file is empty afterwards.
    std::free(detached);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(ArchiveDirectBuffer, WritesAtThePositionInsideOrBeyondTheData)
{
    // Inside: overwrites in place, the length stays.
    CMemFile file;
    const std::vector<BYTE> filler(100, 0xEE);
    file.Write(filler.data(), static_cast<UINT>(filler.size()));
    file.Seek(10, CFile::begin);
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<DWORD>(0x04030201);
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 100u);
    // Four bytes written at position 10 end at 14; bytes 9 and 14 on either side keep the filler.
    EXPECT_EQ(file.GetPosition(), 14u);
    std::vector<BYTE> bytes = BytesOf(file);
    EXPECT_EQ(bytes[9], 0xEE);
    EXPECT_EQ(bytes[10], 0x01);
    EXPECT_EQ(bytes[13], 0x04);
    EXPECT_EQ(bytes[14], 0xEE);

    // Beyond: the gap reads as zeros.
    file.SetLength(4);
    file.Seek(20, CFile::begin);
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<WORD>(0xABCD);
        ar.Close();
    }
    EXPECT_EQ(file.GetLength(), 22u);
    bytes = BytesOf(file);
    for (size_t i = 4; i < 20; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[20], 0xCD);
}

TEST(ArchiveDirectBuffer, AnArchiveDestroyedUnclosedStillCommitsItsBytes)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString(L"abc");
    }
    EXPECT_EQ(file.GetLength(), 4u + 6u);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CString text;
    ar >> text;
    EXPECT_EQ(text, L"abc");
    BYTE extra = 0;
    // One byte beyond the text must fail, which shows that the destructor committed no surplus
    // bytes.
    EXPECT_EQ(ArchiveFailureCause([&] { ar >> extra; }), CArchiveException::endOfFile);
}
