/*
 * Checks the XML form of a note: what SaveToXML writes and in which order, and what LoadFromXML
 * does about values the element leaves out. The German locale fixes the form of the dates and the
 * fake clock their values, so the printed XML can be compared as a whole.
 */
#include "../foundation/system/dates/DatePrinter.h"
#include "../foundation/system/jobs/FakeTime.h"
#include "XmlTestDocument.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "model/DataNote.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The clock is set before the note is built, because the constructor takes the dates from it. The
// caller owns the note.
CDataNote* NoteAt(CFakeClock& clock, int year, int month, int day)
{
    clock.SetLocalNow({year, month, day, 9, 15, 0, 0});
    return new CDataNote;
}
} // namespace

TEST(DataNoteXml, WritesTypeOfOnlyUnderAnotherName)
{
    ScopedLocaleOverride german(L"de-DE");
    CFakeClock clock;
    std::unique_ptr<CDataNote> note(NoteAt(clock, 2024, 1, 31));
    TiXmlElement parent("P");
    // Both elements go under one parent. The first bears the type's own name and needs no TypeOf,
    // the second does not and gets one.
    EXPECT_EQ(note->SaveToXML(&parent, L"DataNote"), 1);
    EXPECT_EQ(note->SaveToXML(&parent, L"Notiz"), 1);
    EXPECT_EQ(PrintedXml(parent), "<P>"
                                  "<DataNote Erstellt_am=\"31.01.2024\" erstellt_von=\"31.01.2024\" "
                                  "geandert_von=\"31.01.2024\" letzte_Anderung=\"31.01.2024\" />"
                                  "<Notiz TypeOf=\"DataNote\" Erstellt_am=\"31.01.2024\" erstellt_von=\"31.01.2024\" "
                                  "geandert_von=\"31.01.2024\" letzte_Anderung=\"31.01.2024\" />"
                                  "</P>");
}

TEST(DataNoteXml, WritesItsFieldsInOrderAndLeavesTheIdOut)
{
    ScopedLocaleOverride german(L"de-DE");
    CFakeClock clock;
    std::unique_ptr<CDataNote> note(NoteAt(clock, 2024, 1, 31));
    note->SetId(12);
    COleDateTime invalid;
    // An invalid date is left out of the element: erstellt_von is missing from the expected text.
    invalid.SetStatus(COleDateTime::invalid);
    note->SetErstellt_von(invalid);
    note->SetGeandert_von(COleDateTime(2023, 12, 24, 18, 0, 0));
    note->SetObjectTyp(L"DataNote");
    // The ü is escaped twice, first by the record as a numeric reference and then, at its
    // ampersand, by the XML printer.
    note->SetSpeicherort(L"Büro");
    note->SetStation(3);
    TiXmlElement parent("P");
    note->SaveToXML(&parent, L"DataNote");
    EXPECT_EQ(PrintedXml(parent), "<P><DataNote Erstellt_am=\"31.01.2024\" geandert_von=\"24.12.2023\" "
                                  "letzte_Anderung=\"31.01.2024\" Station=\"3\">"
                                  "<ObjectTyp>DataNote</ObjectTyp><Speicherort>B&amp;#252;ro</Speicherort>"
                                  "</DataNote></P>");
}

TEST(DataNoteXml, ReadsMissingDatesAsNowAndKeepsTheId)
{
    ScopedLocaleOverride german(L"de-DE");
    CFakeClock clock;
    std::unique_ptr<CDataNote> note(NoteAt(clock, 2020, 2, 2));
    note->SetId(5);
    // Station and place are absent from the XML below and must fall back to 0 and empty, not keep
    // these values.
    note->SetStation(9);
    note->SetSpeicherort(L"alt");
    // Moved on after the note was built, so that dates filled in by loading, in 2024, differ from
    // those of the constructor, in 2020.
    clock.SetLocalNow({2024, 6, 1, 10, 20, 30, 0});

    CParsedXml xml("<DataNote geandert_von=\"24.12.2023\"><ObjectTyp>DataNote</ObjectTyp></DataNote>");
    EXPECT_EQ(note->LoadFromXML(xml.Root()), 1);
    const COleDateTime now(2024, 6, 1, 10, 20, 30);
    EXPECT_EQ(note->GetErstellt_am(), now);
    EXPECT_EQ(note->GetErstellt_von(), now);
    // The attribute holds a day without a time, which reads as midnight.
    EXPECT_EQ(note->GetGeandert_von(), COleDateTime(2023, 12, 24, 0, 0, 0));
    EXPECT_EQ(note->GetLetzte_Anderung(), now);
    EXPECT_EQ(note->GetObjectTyp(), CString(L"DataNote"));
    EXPECT_EQ(note->GetSpeicherort(), CString());
    EXPECT_EQ(note->GetStation(), 0);
    EXPECT_EQ(note->GetId(), 5);
    EXPECT_EQ(note->LoadFromXML(nullptr), 0);
}
