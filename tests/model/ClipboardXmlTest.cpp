/*
 * Follows a record through the clipboard: BuildClipboardXml makes the text, FillDataSource offers
 * it as bytes under the record's registered format, Copy puts it on the clipboard, and
 * ReadXmlChildEntryList builds a new record from the text. Text and bytes are compared with golden
 * files, so a change of the format shows up here. The tests that use the golden record pin the
 * locale to German first, because the record holds a date.
 */
#include "../foundation/system/CStringPrinter.h"
#include "../platform/MemoryOleClipboard.h"
#include "GoldenFile.h"
#include "XmlTestRecords.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "model/XmlChildReaders.h"
#include "model/XmlParse.h"
#include "model/XmlText.h"
#include "platform/RegisteredNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <tinyxml.h>

namespace
{
// The record of the golden clipboard files: every field away from its default and one
// child at its defaults.
std::unique_ptr<CXmlTestFolder> GoldenFolder()
{
    auto folder = std::make_unique<CXmlTestFolder>();
    folder->m_Aktiv = 1;
    folder->m_Anzahl = -1;
    folder->m_Datum = COleDateTime(2024, 1, 31, 14, 30, 0);
    folder->m_Bezeichnung = L"Müller & <Co>";
    folder->AddChild();
    return folder;
}

CString GoldenText()
{
    const std::vector<BYTE> bytes = ReadGoldenFile("clipboard_ordner.xml");
    std::wstring text;
    // An ASSERT would not compile here, since it returns without a value from a function that
    // returns a CString. A failed decoding is therefore recorded and the test goes on.
    EXPECT_TRUE(DecodeUtf8(std::string(bytes.begin(), bytes.end()), text));
    return CString(text);
}

// Overrides nothing, so the tests see what CTreeEntry itself answers: format 0, nothing filled and
// nothing copied.
class CPlainRecord : public CTreeEntry
{
};
} // namespace

// tests/data/model/clipboard_ordner.xml was written by hand with printf from the
// form TinyXML prints (declaration, "Root", four-blank indent, the text escaped by the
// record and again by TinyXML); clipboard_ordner_utf16.bin is that file through
// `iconv -f UTF-8 -t UTF-16LE` followed by two zero bytes.
TEST(ClipboardXml, IsTheRecordsElementUnderRoot)
{
    ScopedLocaleOverride german(L"de-DE");
    // ReadGoldenFile gives no bytes for a file it cannot open, so a missing file is reported here
    // and not as a difference in the text.
    ASSERT_FALSE(GoldenText().IsEmpty());
    EXPECT_EQ(GoldenFolder()->BuildClipboardXml(), GoldenText());
}

TEST(ClipboardXml, FillsTheDataSourceWithZeroTerminatedUtf16UnderTheTypesFormat)
{
    ScopedLocaleOverride german(L"de-DE");
    auto folder = GoldenFolder();
    // Registering a name again gives the same number, and case does not matter. This is therefore
    // the format the record uses, and the copy test below finds it with another spelling.
    const UINT format = RegisterClipboardFormatW(L"ORDNER_XML");
    EXPECT_EQ(folder->GetClipboardFormat(), format);
    COleDataSource source;
    EXPECT_EQ(folder->FillDataSource(&source), 1);
    EXPECT_EQ(source.GetFormats(), std::vector<CLIPFORMAT>{static_cast<CLIPFORMAT>(format)});
    ASSERT_NE(source.GetCachedData(static_cast<CLIPFORMAT>(format)), nullptr);
    EXPECT_EQ(*source.GetCachedData(static_cast<CLIPFORMAT>(format)),
              ReadGoldenFile("clipboard_ordner_utf16.bin"));
}

TEST(ClipboardXml, KeepsCharactersBeyondWindows1252)
{
    CXmlTestFolder folder;
    // Omega has no code in Windows-1252, unlike the ü of the golden record, so a step through that
    // code page would lose it.
    folder.m_Bezeichnung = L"Ω";
    EXPECT_NE(folder.BuildClipboardXml().Find(L"<Bezeichnung>Ω</Bezeichnung>"), -1);
}

TEST(ClipboardXml, FillsNothingWithoutAFormatOrASource)
{
    CPlainRecord record;
    COleDataSource source;
    EXPECT_EQ(record.GetClipboardFormat(), 0u);
    EXPECT_EQ(record.FillDataSource(&source), 0);
    EXPECT_TRUE(source.GetFormats().empty());
    CXmlTestFolder folder;
    EXPECT_EQ(folder.FillDataSource(nullptr), 0);
}

TEST(ClipboardXml, CopyPutsTheRecordOnTheClipboard)
{
    ScopedLocaleOverride german(L"de-DE");
    CMemoryOleClipboard clipboard;
    GoldenFolder()->Copy();
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    std::vector<BYTE> bytes;
    EXPECT_TRUE(data.GetGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Ordner_xml")), bytes));
    EXPECT_EQ(bytes, ReadGoldenFile("clipboard_ordner_utf16.bin"));
}

TEST(ClipboardXml, TheBaseCopiesNothing)
{
    CMemoryOleClipboard clipboard;
    CPlainRecord record;
    record.Copy();
    EXPECT_EQ(clipboard.m_source, nullptr);
}

TEST(ClipboardXml, ReadsBackIntoANewRecordByTypeName)
{
    ScopedLocaleOverride german(L"de-DE");
    const CString text = GoldenFolder()->BuildClipboardXml();
    TiXmlDocument document;
    ASSERT_TRUE(ParseXml(document, text));
    CXmlTestFolder parent;
    CObArray* pList = nullptr;
    ReadXmlChildEntryList(document.RootElement(), L"Ordner", pList, nullptr, &parent);
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetSize(), 1);
    // A CObArray does not delete its elements, so the record gets its own owner before the array
    // alone is deleted.
    std::unique_ptr<CXmlTestFolder> pasted(static_cast<CXmlTestFolder*>(pList->GetAt(0)));
    delete pList;
    EXPECT_EQ(pasted->m_Aktiv, 1);
    EXPECT_EQ(pasted->m_Anzahl, -1);
    // The XML carries the day only: 14:30 in the golden record comes back as midnight.
    EXPECT_EQ(pasted->m_Datum, COleDateTime(2024, 1, 31, 0, 0, 0));
    EXPECT_EQ(pasted->m_Bezeichnung, CString(L"Müller & <Co>"));
    ASSERT_NE(pasted->m_Unterordner, nullptr);
    EXPECT_EQ(pasted->m_Unterordner->GetSize(), 1);
}
