// The follow-up record: its stored image, XML and clipboard forms, fields by name and
// placeholders, and pasting behind it.
#include "CalendarTestSupport.h"

#include "../platform/MemoryOleClipboard.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "model/DataNote.h"
#include "platform/Exceptions.h"
#include "platform/OleDataObject.h"

#include <tinyxml.h>

namespace
{
// The note of the golden file: the dates of 1 March 2024, 00:00, and id 1.
CDataNote* GoldenNote(CFakeClock& clock)
{
    CLocalTime now = clock.GetLocalNow();
    // The note takes its dates from the clock while it is being built, so the clock stands at the
    // golden file's day for that time and is then put back for the rest of the test.
    clock.SetLocalNow({2024, 3, 1, 0, 0, 0, 0});
    auto* pNote = new CDataNote; // the record's once set
    pNote->SetObjectTyp(L"DataNote");
    pNote->SetId(1);
    clock.SetLocalNow(now);
    return pNote;
}

// Sets the fields the golden files hold, with an umlaut and a line break among them to test the
// encodings. Zeit_erledigt is left out on purpose of the checks: they expect its default, 12:00.
void FillRueckruf(CWiedervorlage& record)
{
    record.SetBezeichnung(L"Rückruf");
    record.SetDatum(COleDateTime(2026, 6, 10, 0, 0, 0));
    record.SetZeit(L"09:30");
    record.SetBemerkung(L"Bitte\r\nzurückrufen");
    record.SetErledigt(1);
    record.SetDatum_erledigt(COleDateTime(2026, 6, 12, 0, 0, 0));
}

// Saves the record below a fresh root and returns the printed XML. The element name is the
// caller's choice because it affects the output, see the TypeOf attribute below.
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
        // One unit more than the text, and all bytes start as zero, so the last two are the
        // terminator. A text of 3 units takes 8 bytes.
        std::vector<BYTE> bytes((units.size() + 1) * 2, 0);
        for (size_t i = 0; i < units.size(); ++i)
        {
            // Low byte first, as UTF-16 is laid out on Windows: ü, U+00FC, becomes FC 00.
            bytes[2 * i] = static_cast<BYTE>(units[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<BYTE>(units[i] >> 8);
        }
        auto source = std::make_unique<COleDataSource>();
        source->CacheGlobalData(format, std::move(bytes));
        m_Clipboard.SetDataSource(std::move(source));
        // Has to follow SetDataSource, because the object attaches to what the clipboard offers at
        // this moment.
        m_Object.AttachClipboard();
    }
    COleDataObject* Get() { return &m_Object; }

private:
    // Declared before the object attached to it, so it is destroyed after that object.
    CMemoryOleClipboard m_Clipboard;
    COleDataObject m_Object;
};
} // namespace

TEST_F(CalendarTest, AFollowUpWritesAndReadsItsGoldenImage)
{
    CWiedervorlage record;
    record.SetDataNote(GoldenNote(m_Clock));
    FillRueckruf(record);
    const std::string golden = CalendarGolden("wiedervorlage_v1.bin");
    ASSERT_FALSE(golden.empty());
    // Compares byte for byte, which is why the note needs its fixed dates and id.
    EXPECT_EQ(Image(record), golden);

    // Set to another tab first, so that the reset by reading can be seen.
    g_WiedervorlageFormTab = 1;
    CWiedervorlage read;
    ReadInto(read, golden);
    EXPECT_EQ(g_WiedervorlageFormTab, 0) << "reading a follow-up opens its forms on the first tab";
    EXPECT_EQ(read.GetBezeichnung(), CString(L"Rückruf"));
    EXPECT_EQ(read.GetDatum(), COleDateTime(2026, 6, 10, 0, 0, 0));
    EXPECT_EQ(read.GetZeit(), CString(L"09:30"));
    EXPECT_EQ(read.GetBemerkung(), CString(L"Bitte\r\nzurückrufen"));
    EXPECT_EQ(read.GetErledigt(), 1);
    EXPECT_EQ(read.GetDatum_erledigt(), COleDateTime(2026, 6, 12, 0, 0, 0));
    // Was never set by the test, so the default time came through the image.
    EXPECT_EQ(read.GetZeit_erledigt(), CString(L"12:00"));
    // Writing the read record again covers what the getters above do not check, such as the note.
    EXPECT_EQ(Image(read), golden);
}

TEST_F(FollowUpTreeTest, AnImageOfAnotherLayoutThrowsAndTheOpenProjectStays)
{
    CWiedervorlage* pOpen = AddFollowUp(L"offen");
    CWiedervorlage read;
    // A value that a partly finished read could overwrite; it must still be there after the
    // exception.
    read.SetBezeichnung(L"vorher");
    bool thrown = false;
    try
    {
        ReadInto(read, CalendarGolden("wiedervorlage_v2.bin"));
    }
    catch (CArchiveException* e)
    {
        // MFC exceptions are caught by pointer and freed with Delete, so the cause is read before
        // that.
        thrown = e->m_cause == CArchiveException::badSchema;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(read.GetBezeichnung(), CString(L"vorher"));
    // Returns 0 for the refused value, and the stored version stays 1.
    EXPECT_EQ(read.SetFieldText(L"StoreVersion_Wiedervorlage", L"2"), 0) << "no layout 2 to store";
    EXPECT_EQ(read.GetFieldText(L"StoreVersion_Wiedervorlage"), CString(L"1"));
    // The failed read went into a separate record, so the list of the open project must still hold
    // the same single object with its name.
    ASSERT_EQ(m_pDocument->GetWiedervorlagen()->GetSize(), 1);
    EXPECT_EQ(FollowUpAt(0), pOpen);
    EXPECT_EQ(pOpen->GetBezeichnung(), CString(L"offen"));
}

TEST_F(CalendarTest, ANewFollowUpIsAnEmptyElementAndReadsBackTheSame)
{
    CWiedervorlage record;
    // Fields at their default are not written, which leaves an element without attributes.
    EXPECT_EQ(Printed(record, L"Wiedervorlage"), "<Root>\n    <Wiedervorlage />\n</Root>\n");
    // An element named otherwise than the type carries the type in TypeOf, so a reader can still
    // tell what it holds.
    EXPECT_EQ(Printed(record, L"Eintrag"), "<Root>\n    <Eintrag TypeOf=\"Wiedervorlage\" />\n</Root>\n");

    TiXmlElement element("Wiedervorlage");
    CWiedervorlage read;
    // Both values differ from the defaults. The element mentions neither, so loading has to put
    // them back to 12:00 and not done, or the images would differ.
    read.SetZeit(L"08:00");
    read.SetErledigt(1);
    EXPECT_EQ(read.LoadFromXML(&element, nullptr), 1);
    EXPECT_EQ(Image(read), Image(record));
}

TEST_F(CalendarTest, TheDoneMarkIsWrittenOnlyWhenSetAndTheElementReadsBack)
{
    CWiedervorlage record;
    FillRueckruf(record);
    // The blank before the name matters: without it the search would also hit Datum_erledigt and
    // Zeit_erledigt, and the check for the missing mark could not hold.
    EXPECT_NE(Printed(record, L"Wiedervorlage").find(" erledigt=\"Y\""), std::string::npos);
    record.SetErledigt(0);
    EXPECT_EQ(Printed(record, L"Wiedervorlage").find(" erledigt="), std::string::npos);
    // Set again so that the mark takes part in the round trip that follows.
    record.SetErledigt(1);

    TiXmlElement root("Root");
    record.SaveToXML(&root, L"Wiedervorlage");
    CWiedervorlage read;
    read.LoadFromXML(root.FirstChildElement("Wiedervorlage"), nullptr);
    // The line break must come back as carriage return and line feed, although XML parsers may
    // normalise line ends.
    EXPECT_EQ(read.GetBemerkung(), CString(L"Bitte\r\nzurückrufen"));
    EXPECT_EQ(read.GetDatum_erledigt(), COleDateTime(2026, 6, 12, 0, 0, 0));
    EXPECT_EQ(Image(read), Image(record));
}

TEST_F(CalendarTest, TheClipboardTextIsTheGoldenXmlAndPastesBackUnderItsFormat)
{
    CWiedervorlage record;
    FillRueckruf(record);
    const std::string golden = CalendarGolden("wiedervorlage_clipboard.xml");
    std::wstring expected;
    // The golden file is UTF-8 while the clipboard text is a wide string, so it is decoded before
    // the comparison.
    ASSERT_TRUE(DecodeUtf8(golden, expected));
    EXPECT_EQ(record.BuildClipboardXml(), CString(expected.c_str()));
    EXPECT_EQ(record.GetClipboardFormat(), static_cast<UINT>(g_cfWiedervorlage));

    CTextOnClipboard clipboard(g_cfWiedervorlage, record.BuildClipboardXml());
    // The caller owns the record that is returned, hence the unique_ptr.
    std::unique_ptr<CWiedervorlage> pRead(CWiedervorlage::FromDataObject(clipboard.Get(), nullptr));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetBezeichnung(), CString(L"Rückruf"));
    EXPECT_EQ(pRead->GetErledigt(), 1);
    // The right format with another element inside gives null: the format alone does not make the
    // content a follow-up.
    CTextOnClipboard other(g_cfWiedervorlage, L"<Root><Mappe/></Root>");
    EXPECT_EQ(CWiedervorlage::FromDataObject(other.Get(), nullptr), nullptr);
}

TEST_F(CalendarTest, FieldsOfANewFollowUp)
{
    CWiedervorlage record;
    record.SetBezeichnung(L"Rückruf");
    EXPECT_EQ(record.GetDisplayName(), CString(L"ohne Datum Rückruf")) << "as the form's empty date field";
    CWiedervorlage typed;
    typed.SetBezeichnung(L"Rückruf");
    typed.SetDatum(COleDateTime(2026, 12, 28, 0, 0, 0));
    EXPECT_EQ(typed.GetDisplayName(), FormatDate(typed.GetDatum()) + L" Rückruf");
    // Termin joins date and time, and with no date set it shows the invalid date's own text,
    // whereas Datum shows the empty mask. DataNoteId is a dash without a note. The last case,
    // termin in lower case, yields nothing, so names are case-sensitive.
    const struct
    {
        const wchar_t* name;
        const wchar_t* text;
    } cases[] = {{L"Termin", L"Invalid DateTime 12:00"},
                 {L"Bezeichnung", L"Rückruf"},
                 {L"Datum", L"ää.ää.ääää"},
                 {L"Zeit", L"12:00"},
                 {L"erledigt", L"0"},
                 {L"Datum_erledigt", L"ää.ää.ääää"},
                 {L"Zeit_erledigt", L"12:00"},
                 {L"CurrentVersion_Wiedervorlage", L"0"},
                 {L"StoreVersion_Wiedervorlage", L"1"},
                 {L"DataNoteId", L"-"},
                 {L"termin", L""}};
    for (const auto& c : cases)
        EXPECT_EQ(record.GetFieldText(c.name), CString(c.text)) << CStringA(c.name).GetString();
    EXPECT_EQ(record.GetHelpPage(), CString(L"FormCWiedervorlage.htm"));
    EXPECT_EQ(record.GetTypeName(), CString(L"Wiedervorlage"));
    EXPECT_EQ(CString(record.GetFormViewClass()->m_lpszClassName), CString(L"CWiedervorlage_Dialog"));
}

TEST_F(CalendarTest, FieldsSetByName)
{
    CWiedervorlage record;
    EXPECT_EQ(record.SetFieldText(L"erledigt", L"ja"), 1);
    EXPECT_EQ(record.GetErledigt(), 1);
    // A text other than a yes clears the mark and still returns 1: the result says that the field
    // was set, not that the text made sense.
    EXPECT_EQ(record.SetFieldText(L"erledigt", L"x"), 1);
    EXPECT_EQ(record.GetErledigt(), 0);
    EXPECT_EQ(record.SetFieldText(L"Datum", L"10.06.2026"), 1);
    EXPECT_EQ(record.GetDatum(), COleDateTime(2026, 6, 10, 0, 0, 0));
    EXPECT_EQ(record.GetFieldText(L"Termin"), CString(L"10.06.2026 12:00"));
    // The same holds for an unreadable date, which is stored as invalid instead of leaving the old
    // value.
    EXPECT_EQ(record.SetFieldText(L"Datum_erledigt", L"kein Datum"), 1);
    EXPECT_EQ(record.GetDatum_erledigt().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(record.SetFieldText(L"Bemerkung", L"a"), 1);
    EXPECT_EQ(record.GetBemerkung(), CString(L"a"));
    // Termin is put together from Datum and Zeit and cannot be set itself. It returns 0 like the
    // note's id and an unknown name, and the last check shows that date and time stayed as they
    // were.
    EXPECT_EQ(record.SetFieldText(L"Termin", L"11.06.2026 08:00"), 0);
    EXPECT_EQ(record.SetFieldText(L"DataNoteId", L"7"), 0);
    EXPECT_EQ(record.SetFieldText(L"Unbekannt", L"7"), 0);
    EXPECT_EQ(record.GetFieldText(L"Termin"), CString(L"10.06.2026 12:00"));
}

TEST_F(CalendarTest, PlaceholdersAreTheFields)
{
    CWiedervorlage record;
    FillRueckruf(record);
    // Datum stands in the text twice, so the test also shows that a placeholder is replaced at
    // each place and not just at the first.
    CString text = L"[Termin]|[Bezeichnung]|[Datum]|[Zeit]|[Bemerkung]|[erledigt]|[Datum_erledigt]|[Zeit_erledigt]|"
                   L"[CurrentVersion_Wiedervorlage]|[StoreVersion_Wiedervorlage]|[Datum]";
    record.ReplacePlaceholders(text);
    EXPECT_EQ(text, CString(L"10.06.2026 09:30|Rückruf|10.06.2026|09:30|Bitte\r\nzurückrufen|1|12.06.2026|12:00|0|1|"
                            L"10.06.2026"));
    CWiedervorlage empty;
    CString date = L"[Datum]";
    // Without a date the placeholder becomes the empty mask, the same text GetFieldText gives.
    empty.ReplacePlaceholders(date);
    EXPECT_EQ(date, CString(L"ää.ää.ääää"));
}

TEST_F(FollowUpTreeTest, PastingOnTheSecondOfThreePutsTheNewOneThird)
{
    CWiedervorlage* pFirst = AddFollowUp(L"eins");
    CWiedervorlage* pSecond = AddFollowUp(L"zwei");
    CWiedervorlage* pThird = AddFollowUp(L"drei");
    CWiedervorlage source;
    source.SetBezeichnung(L"neu");
    CTextOnClipboard clipboard(g_cfWiedervorlage, source.BuildClipboardXml());
    // The drop target is at index 1, so the new record goes to index 2 and the third moves from 2
    // to 3.
    EXPECT_TRUE(pSecond->DropData(clipboard.Get()));
    ASSERT_EQ(m_pDocument->GetWiedervorlagen()->GetSize(), 4);
    EXPECT_EQ(FollowUpAt(0), pFirst);
    EXPECT_EQ(FollowUpAt(1), pSecond);
    EXPECT_EQ(FollowUpAt(2)->GetBezeichnung(), CString(L"neu"));
    // The source had neither parent nor project; the pasted record must get those of the list it
    // joins.
    EXPECT_EQ(FollowUpAt(2)->GetParent(), m_pDocument);
    EXPECT_EQ(FollowUpAt(2)->GetDocument(), m_pProject.get());
    EXPECT_EQ(FollowUpAt(3), pThird);
}

TEST_F(CalendarTest, PastingBehindAFollowUpWithoutListTakesNothing)
{
    CWiedervorlage alone;
    CWiedervorlage source;
    CTextOnClipboard clipboard(g_cfWiedervorlage, source.BuildClipboardXml());
    // The clipboard holds a proper follow-up, so the refusal comes from the target, which is in no
    // list that could take it.
    EXPECT_FALSE(alone.PasteBehind(clipboard.Get()));
    EXPECT_EQ(alone.GetParentArray(), nullptr);
    // The other way to fail: a root without a follow-up in it.
    CTextOnClipboard nothing(g_cfWiedervorlage, L"<Root/>");
    EXPECT_FALSE(alone.PasteBehind(nothing.Get()));
}

TEST_F(CalendarTest, TheContextMenuHoldsCopyDeleteAndPaste)
{
    CWiedervorlage record;
    CMenu* pMenu = record.GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    // The commands are in the first submenu, since a popup loaded from a menu resource hangs below
    // a menu bar.
    CMenu* pPopup = pMenu->GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(pPopup->GetMenuItemCount(), 3);
    EXPECT_EQ(pPopup->GetMenuItemID(0), ID_WIEDERVORLAGE_KOPIEREN);
    EXPECT_EQ(pPopup->GetMenuItemID(1), ID_WIEDERVORLAGE_LOESCHEN);
    EXPECT_EQ(pPopup->GetMenuItemID(2), ID_WIEDERVORLAGE_EINFUEGEN);
}

TEST_F(FollowUpTreeTest, CopyAndPasteThroughTheMenuCommandsPutACopyBehind)
{
    // Has to exist before the copy command, which then puts its data here and not on the desktop's
    // clipboard.
    CMemoryOleClipboard clipboard;
    CWiedervorlage* pFirst = AddFollowUp(L"eins");
    pFirst->SetBemerkung(L"merken");
    AddFollowUp(L"zwei");
    EXPECT_EQ(pFirst->OnCommand(ID_WIEDERVORLAGE_KOPIEREN), 0);
    COleDataObject offered;
    ASSERT_TRUE(offered.AttachClipboard());
    EXPECT_EQ(pFirst->CanPaste(&offered, 0), 1);

    // Pastes what the copy command offered. The copy lands at index 1, between the original and
    // the second follow-up, which moves to index 2.
    pFirst->OnCommand(ID_WIEDERVORLAGE_EINFUEGEN);
    ASSERT_EQ(m_pDocument->GetWiedervorlagen()->GetSize(), 3);
    CWiedervorlage* pCopy = FollowUpAt(1);
    // A separate object, so the paste did not just enter the original a second time.
    ASSERT_NE(pCopy, pFirst);
    EXPECT_EQ(pCopy->GetBezeichnung(), CString(L"eins"));
    EXPECT_EQ(pCopy->GetBemerkung(), CString(L"merken"));
    EXPECT_EQ(FollowUpAt(2)->GetBezeichnung(), CString(L"zwei"));

    // The menu's check looks into the data too: under the same format a different element cannot
    // be pasted.
    CTextOnClipboard other(g_cfWiedervorlage, L"<Root><Mappe/></Root>");
    EXPECT_EQ(pFirst->CanPaste(other.Get(), 0), 0);
}
