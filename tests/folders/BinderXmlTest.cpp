// The XML form of binders and entries, their clipboard text, and their fields by name
// and placeholders.
#include "BinderTestSupport.h"

#include "../platform/MemoryOleClipboard.h"

#include "model/XmlText.h"
#include "platform/OleDataObject.h"

#include <tinyxml.h>

namespace
{
// The binder of the golden XML. It gets no data note of its own, while its entries carry the notes
// 2 and 3.
std::unique_ptr<CMappe> Rechnungen()
{
    auto pBinder = std::make_unique<CMappe>();
    pBinder->SetBezeichnung(L"Rechnungen");
    pBinder->SetKommentar(L"a\r\nb");
    AppendEntry(*pBinder, NewEntry(2, L"Bild 1", L"", L"/daten/Post/Bild0001.tif"));
    AppendEntry(*pBinder, NewEntry(3, L"Brief", L"gelesen", L"/daten/Post/Brief.pdf"));
    return pBinder;
}

// Saves the record as a child of a Root element, as the golden XML has it, and returns the
// indented text. A failed save is reported, but the text is still returned for the caller's
// comparison.
std::string Printed(CTreeEntry& record, const CString& elementName)
{
    TiXmlElement root("Root");
    EXPECT_EQ(record.SaveToXML(&root, elementName), 1);
    TiXmlPrinter printer;
    root.Accept(&printer);
    return printer.CStr();
}

// A data object that offers the text under the format, as zero-terminated UTF-16.
class CTextOnClipboard
{
public:
    CTextOnClipboard(CLIPFORMAT format, const CString& text)
    {
        const std::u16string units = ToUTF16(text);
        // One unit more than the text has, filled with zeros, makes the terminator: "E" becomes
        // the bytes 45 00 00 00.
        std::vector<BYTE> bytes((units.size() + 1) * 2, 0);
        for (size_t i = 0; i < units.size(); ++i)
        {
            // Low byte first, as Windows clipboard text is laid out, whatever the byte order of
            // the machine.
            bytes[2 * i] = static_cast<BYTE>(units[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<BYTE>(units[i] >> 8);
        }
        auto source = std::make_unique<COleDataSource>();
        source->CacheGlobalData(format, std::move(bytes));
        m_Clipboard.SetDataSource(std::move(source));
        // Attached last, once the clipboard has the data source the object is to offer.
        m_Object.AttachClipboard();
    }
    // The pointer is good only as long as this helper lives.
    COleDataObject* Get() { return &m_Object; }

private:
    // Declared before the data object, so the object attached to it is destroyed first.
    CMemoryOleClipboard m_Clipboard;
    COleDataObject m_Object;
};
} // namespace

TEST_F(FolderTest, ABinderWritesItsGoldenXmlAndReadsItBack)
{
    std::unique_ptr<CMappe> pBinder = Rechnungen();
    const std::string golden = FolderGolden("mappe_rechnungen.xml");
    EXPECT_EQ(Printed(*pBinder, L"Mappe"), golden);

    TiXmlDocument document;
    document.Parse(golden.c_str());
    CMappe read;
    // The record is read from its own element, one level below the document's root.
    ASSERT_EQ(read.LoadFromXML(document.RootElement()->FirstChildElement("Mappe"), nullptr), 1);
    EXPECT_EQ(read.GetKommentar(), CString(L"a\r\nb"));
    ASSERT_EQ(read.GetMappeneintraege()->GetSize(), 2);
    EXPECT_EQ(EntryAt(read, 1)->GetKommentar(), CString(L"gelesen"));
    EXPECT_EQ(EntryAt(read, 1)->GetParent(), &read);
    // Printing the read binder again also covers the texts and the structure not compared above.
    EXPECT_EQ(Printed(read, L"Mappe"), golden);
}

TEST_F(FolderTest, TypeOfIsWrittenOnlyUnderAnotherElementNameAndEmptyTextsAreLeftOut)
{
    CMappe binder;
    // Empty texts and an empty entry list leave no child elements at all.
    EXPECT_EQ(Printed(binder, L"Mappe"), "<Root>\n    <Mappe />\n</Root>\n");
    // Under a foreign element name the type would be lost, so the attribute names it.
    EXPECT_EQ(Printed(binder, L"Objekt"), "<Root>\n    <Objekt TypeOf=\"Mappe\" />\n</Root>\n");
    CMappeneintrag entry;
    EXPECT_EQ(Printed(entry, L"Mappeneintrag"), "<Root>\n    <Mappeneintrag />\n</Root>\n");
    EXPECT_EQ(Printed(entry, L"Eintrag"), "<Root>\n    <Eintrag TypeOf=\"Mappeneintrag\" />\n</Root>\n");
}

TEST_F(FolderTest, AnEntryElementWithoutTypeOfReadsAsAnEntryAndMissingTextsAsEmpty)
{
    TiXmlDocument document;
    document.Parse("<Mappe><Mappeneintrag><Dateiname>/d/x.tif</Dateiname></Mappeneintrag></Mappe>");
    CMappe read;
    // The element has no Bezeichnung, so the old text must be cleared and not kept.
    read.SetBezeichnung(L"alt");
    ASSERT_EQ(read.LoadFromXML(document.RootElement(), nullptr), 1);
    EXPECT_EQ(read.GetBezeichnung(), CString());
    ASSERT_EQ(read.GetMappeneintraege()->GetSize(), 1);
    // EntryAt yields null for an object of another class, so this proves the type that was created
    // without a TypeOf.
    ASSERT_NE(EntryAt(read, 0), nullptr);
    EXPECT_EQ(EntryAt(read, 0)->GetDateiname(), CString(L"/d/x.tif"));
    // A null element is refused with 0.
    EXPECT_EQ(read.LoadFromXML(nullptr, nullptr), 0);
}

TEST_F(FolderTest, ClipboardTextPastesABinderOnlyFromAMappeElementUnderTheFirstElement)
{
    std::unique_ptr<CMappe> pBinder = Rechnungen();
    {
        CTextOnClipboard clipboard(g_cfMappe, pBinder->BuildClipboardXml());
        // The pasted binder belongs to the caller, hence the unique_ptr.
        std::unique_ptr<CMappe> pRead(PasteMappe(clipboard.Get(), nullptr));
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(pRead->GetBezeichnung(), CString(L"Rechnungen"));
        EXPECT_EQ(pRead->GetMappeneintraege()->GetSize(), 2);
    }
    // Only the first element is searched, and only for a Mappe below it: a Mappe in a second Root
    // is not found, and a Mappe that is itself the first element has none beneath it. The last
    // text would paste as Unicode text, but under the entry's format it is not taken for a binder.
    const struct
    {
        CLIPFORMAT format;
        const wchar_t* text;
        bool pastes;
    } cases[] = {
        {CF_UNICODETEXT, L"<Root><Mappe><Bezeichnung>X</Bezeichnung></Mappe></Root>", true},
        {CF_UNICODETEXT, L"<Root><Ordner/></Root><Root><Mappe/></Root>", false},
        {CF_UNICODETEXT, L"<Mappe/>", false},
        {CF_UNICODETEXT, L"kein XML <", false},
        {g_cfMappeneintrag, L"<Root><Mappe/></Root>", false},
    };
    for (const auto& c : cases)
    {
        CTextOnClipboard clipboard(c.format, c.text);
        std::unique_ptr<CMappe> pRead(PasteMappe(clipboard.Get(), nullptr));
        EXPECT_EQ(pRead != nullptr, c.pastes) << ToUTF8(c.text);
    }
    CTextOnClipboard entryText(g_cfMappeneintrag,
                               L"<Root><Mappeneintrag><Bezeichnung>E</Bezeichnung></Mappeneintrag></Root>");
    std::unique_ptr<CMappeneintrag> pEntry(PasteMappeneintrag(entryText.Get(), nullptr));
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->GetBezeichnung(), CString(L"E"));
    CTextOnClipboard binderText(CF_UNICODETEXT, L"<Root><Mappe/></Root>");
    // The reverse of the cases above: text that holds a binder gives no entry.
    EXPECT_EQ(PasteMappeneintrag(binderText.Get(), nullptr), nullptr);
}

TEST_F(FolderTest, FieldsByNameAndPlaceholdersOfBindersAndEntries)
{
    CMappe binder;
    CMappeneintrag entry;
    // The values of freshly made records: "-" for the id while no data note is set, and an empty
    // text for the Dateiname that a binder does not have.
    const struct
    {
        CTreeEntry* record;
        const wchar_t* name;
        const wchar_t* read;
    } start[] = {
        {&binder, L"CurrentVersion_Mappe", L"0"},
        {&binder, L"StoreVersion_Mappe", L"1"},
        {&binder, L"DataNoteId", L"-"},
        {&binder, L"Dateiname", L""},
        {&entry, L"CurrentVersion_Mappeneintrag", L"0"},
        {&entry, L"StoreVersion_Mappeneintrag", L"1"},
        {&entry, L"DataNoteId", L"-"},
        {&entry, L"bezeichnung", L""},
    };
    for (const auto& c : start)
        EXPECT_EQ(c.record->GetFieldText(c.name), CString(c.read)) << ToUTF8(c.name);
    // The setter returns 1 when it took the value and 0 when it did not: the note's id cannot be
    // set by name, and an unknown name is refused.
    for (CTreeEntry* pRecord : std::initializer_list<CTreeEntry*>{&binder, &entry})
    {
        EXPECT_EQ(pRecord->SetFieldText(L"DataNoteId", L"5"), 0);
        EXPECT_EQ(pRecord->SetFieldText(L"Unbekannt", L"5"), 0);
        EXPECT_EQ(pRecord->SetFieldText(L"Bezeichnung", L"B"), 1);
        EXPECT_EQ(pRecord->SetFieldText(L"Kommentar", L"K"), 1);
        // Accepted in spite of the letter; the placeholders below show that 7 was stored.
        EXPECT_EQ(pRecord->SetFieldText(L"CurrentVersion_" + pRecord->GetTypeName(), L"7x"), 1);
    }
    // A binder has no file name, so the same field that an entry takes is refused here.
    EXPECT_EQ(binder.SetFieldText(L"Dateiname", L"/f"), 0);
    EXPECT_EQ(entry.SetFieldText(L"Dateiname", L"/f.tif"), 1);
    EXPECT_EQ(binder.GetDisplayName(), CString(L"B"));

    // The binder's texts and versions are filled in, but [Dateiname] is no field of a binder and
    // stays as written, brackets included.
    CString binderText = L"[Bezeichnung]|[Kommentar]|[CurrentVersion_Mappe]|[StoreVersion_Mappe]|[Dateiname]";
    binder.ReplacePlaceholders(binderText);
    EXPECT_EQ(binderText, CString(L"B|K|7|1|[Dateiname]"));
    CString entryText = L"[Bezeichnung]|[Kommentar]|[Dateiname]|[CurrentVersion_Mappeneintrag]|"
                        L"[StoreVersion_Mappeneintrag]";
    // For an entry the same [Dateiname] is replaced, here by the path set above.
    entry.ReplacePlaceholders(entryText);
    EXPECT_EQ(entryText, CString(L"B|K|/f.tif|7|1"));
}
