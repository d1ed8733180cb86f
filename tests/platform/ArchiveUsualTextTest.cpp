// A text read where nearly every stored object holds the same usual text: that text is
// recognised, in the archive's bytes or, in another form or outside the buffer, once
// read; every other text is read as any text is.

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct UsualTextCase
{
    const char* name;
    std::function<void(CArchive&)> write;
    bool usual;
    CString read; // what the reader's text holds afterwards
};
} // namespace

TEST(ArchiveUsualText, OnlyTheUsualTextIsRecognisedInAnyForm)
{
    const CString usual(L"DataNote");
    const UsualTextCase cases[] = {
        {"the usual text", [&](CArchive& ar) { ar << usual; }, true, CString(L"before")},
        {"a longer text", [](CArchive& ar) { ar << CString(L"DataNotes"); }, false, CString(L"DataNotes")},
        {"a text of its length", [](CArchive& ar) { ar << CString(L"DataNotf"); }, false, CString(L"DataNotf")},
        {"an empty text", [](CArchive& ar) { ar << CString(); }, false, CString()},
        {"the usual text as 8-bit text", [](CArchive& ar) { ar << CStringA("DataNote"); }, true, CString(L"before")},
        {"umlauts", [](CArchive& ar) { ar << CString(L"DätaNöte"); }, false, CString(L"DätaNöte")},
    };
    for (const UsualTextCase& c : cases)
    {
        // A number first, so that the text lies in the buffer; then one after it.
        const Bytes bytes = StoreBytes(
            [&](CArchive& ar)
            {
                ar << static_cast<LONG>(41);
                c.write(ar);
                ar << static_cast<LONG>(42);
            });
        LoadingArchive in(bytes);
        LONG before = 0;
        *in.ar >> before;
        CString text(L"before");
        EXPECT_EQ(in.ar->ReadTextUnlessUsual(text, usual), c.usual) << c.name;
        EXPECT_EQ(text, c.read) << c.name;
        LONG after = 0;
        *in.ar >> after;
        EXPECT_EQ(after, 42) << c.name;
    }
}

TEST(ArchiveUsualText, AUnitIsNotTakenForACharacterBeyondItAndACutTextFails)
{
    // U+F600 is one unit; U+1F600, one character of the text, is two in the archive.
    const Bytes unit = StoreBytes(
        [](CArchive& ar)
        {
            ar << static_cast<LONG>(0);
            ar << CString(L"\xF600");
        });
    LoadingArchive in(unit);
    LONG before = 0;
    *in.ar >> before;
    CString text;
    EXPECT_FALSE(in.ar->ReadTextUnlessUsual(text, CString(L"\U0001F600")));
    EXPECT_EQ(text, CString(L"\xF600"));

    Bytes cut = StoreBytes([](CArchive& ar) { ar << CString(L"DataNote"); });
    cut.pop_back();
    LoadingArchive cutIn(cut);
    EXPECT_EQ(ArchiveFailureCause([&] { cutIn.ar->ReadTextUnlessUsual(text, CString(L"DataNote")); }),
              CArchiveException::endOfFile);
}
