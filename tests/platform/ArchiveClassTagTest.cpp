// A further object of a known class names its class by a WORD tag up to class index
// 7FFE and by the long tag from 7FFF on, whichever way the archive writes the tag.

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The filler that drives the index up. After the first one, each item takes 6 bytes: a 2-byte
// class tag and the 4-byte value.
class CClassTagItem : public CObject
{
    DECLARE_SERIAL(CClassTagItem)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    DWORD m_value = 0;
};
IMPLEMENT_SERIAL(CClassTagItem, CObject, 1)

class CClassTagNode : public CObject
{
    DECLARE_SERIAL(CClassTagNode)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_name;
        else
            ar >> m_name;
    }
    CString m_name;
};
IMPLEMENT_SERIAL(CClassTagNode, CObject, 1)

TEST(ArchiveClassTag, AKnownClassGoesAsWordUpTo7FFEAndAsLongTagFrom7FFFOn)
{
    struct Case
    {
        DWORD classIndex;
        Bytes tag;
    };
    // A short tag is the index with bit 15 set, low byte first: 7FFD gives FFFD, stored as FD FF.
    // For 7FFF that would be FFFF, the mark of a new class, so from there on the WORD 7FFF
    // announces a DWORD with bit 31 set: 80007FFF.
    const Case cases[] = {
        {0x7FFD, {0xFD, 0xFF}},
        {0x7FFE, {0xFE, 0xFF}},
        {0x7FFF, {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}},
        {0x8000, {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}},
    };
    // A new class is written as the mark FFFF, the schema number 1, the name's length 13 and the
    // name.
    const Bytes nodeClass = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}, Ascii("CClassTagNode")});
    // FF FE FF marks a UTF-16 text; then come its length 1 and one character of two bytes.
    const Bytes nodeA = {0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00};
    const Bytes nodeB = {0xFF, 0xFE, 0xFF, 0x01, 'b', 0x00};
    for (const Case& c : cases)
    {
        // Class 1 and objects 2.. for the items, so that the node class takes the index wanted.
        const size_t nItems = c.classIndex - 2;
        std::vector<std::unique_ptr<CClassTagItem>> items;
        for (size_t i = 0; i < nItems; ++i)
        {
            items.push_back(std::make_unique<CClassTagItem>());
            items.back()->m_value = static_cast<DWORD>(i);
        }
        CClassTagNode a;
        CClassTagNode b;
        a.m_name = L"a";
        b.m_name = L"b";
        const Bytes bytes = StoreBytes(
            [&](CArchive& ar)
            {
                for (const auto& item : items)
                    ar << item.get();
                ar << &a << &b;
            });
        // The first item takes 6 bytes of class header, 13 of name and 4 of value, and each later
        // one 6.
        const size_t itemsEnd = 6 + 13 + 4 + (nItems - 1) * 6;
        ASSERT_GT(bytes.size(), itemsEnd) << c.classIndex;
        const Bytes tail(bytes.begin() + static_cast<std::ptrdiff_t>(itemsEnd), bytes.end());
        EXPECT_EQ(tail, Concat({nodeClass, nodeA, c.tag, nodeB})) << std::hex << c.classIndex;

        LoadingArchive in(bytes);
        std::vector<std::unique_ptr<CObject>> read;
        for (size_t i = 0; i < nItems + 2; ++i)
        {
            CObject* pOb = nullptr;
            *in.ar >> pOb;
            read.emplace_back(pOb);
        }
        // The second node gets its class from the tag under test alone, so a misread tag shows
        // here.
        auto* readB = DYNAMIC_DOWNCAST(CClassTagNode, read.back().get());
        ASSERT_NE(readB, nullptr) << std::hex << c.classIndex;
        EXPECT_EQ(readB->m_name, CString(L"b"));
        EXPECT_EQ(static_cast<CClassTagItem*>(read[nItems - 1].get())->m_value, static_cast<DWORD>(nItems - 1));
    }
}
