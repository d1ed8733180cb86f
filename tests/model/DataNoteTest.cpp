/*
 * Pins down how a CDataNote is archived: the bytes it writes, the versions it reads and the
 * version number it writes afterwards. Notes are stored through StoreBytes and loaded through
 * LoadingArchive, and the result is compared with golden bytes or with another stored image. The
 * first byte of a note's image is the version, which WithVersion replaces to get another version
 * from the same file. The global NoUpdateMode decides whether a version that was read is kept, and
 * a fake clock supplies the dates where a test checks those of a new or reset note.
 */
#include "../foundation/system/CStringPrinter.h"
#include "../foundation/system/jobs/FakeTime.h"
#include "../platform/ArchiveBytes.h"
#include "GoldenFile.h"

#include "foundation/system/program/StartFlags.h"
#include "model/DataNote.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The note of the golden files; its dates have exact fractions, so their day numbers
// are the same however they are computed.
void FillGoldenNote(CDataNote& note)
{
    // The station is not set here and stays 0, which the reading test expects.
    note.SetId(7);
    note.SetSpeicherort(L"A");
    note.SetObjectTyp(L"DataNote");
    note.SetLetzte_Anderung(COleDateTime(2024, 3, 1, 0, 0, 0));
    note.SetGeandert_von(COleDateTime(2024, 2, 29, 18, 0, 0));
    note.SetErstellt_am(COleDateTime(2023, 1, 2, 6, 0, 0));
    note.SetErstellt_von(COleDateTime(2023, 1, 2, 12, 0, 0));
}

// Sets the global NoUpdateMode for one block and puts the previous value back on leaving it, also
// when a failed ASSERT returns early. Otherwise later tests would run in the wrong mode.
class NoUpdateScope
{
public:
    explicit NoUpdateScope(BOOL on) : m_saved(NoUpdateMode) { NoUpdateMode = on; }
    ~NoUpdateScope() { NoUpdateMode = m_saved; }

private:
    BOOL m_saved;
};

// Works on a copy, so the caller's image stays as it is. The image must have at least one byte.
Bytes WithVersion(Bytes bytes, BYTE version)
{
    bytes[0] = version;
    return bytes;
}
} // namespace

// tests/data/model/datanote_v2.bin was written by tests/data/model/make_golden.py
// byte by byte from the layout, without the program.
TEST(DataNote, WritesTheGoldenLayout)
{
    CDataNote note;
    FillGoldenNote(note);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { note.Serialize(ar); }), ReadGoldenFile("datanote_v2.bin"));
}

TEST(DataNote, ReadsTheGoldenLayoutAndWritesTheSameBytes)
{
    const Bytes golden = ReadGoldenFile("datanote_v2.bin");
    CDataNote note;
    LoadingArchive loading(golden);
    note.Serialize(*loading.ar);
    EXPECT_EQ(note.GetId(), 7);
    EXPECT_EQ(note.GetStation(), 0);
    EXPECT_EQ(note.GetSpeicherort(), CString(L"A"));
    EXPECT_EQ(note.GetObjectTyp(), CString(L"DataNote"));
    EXPECT_EQ(note.GetErstellt_am(), COleDateTime(2023, 1, 2, 6, 0, 0));
    EXPECT_EQ(note.GetErstellt_von(), COleDateTime(2023, 1, 2, 12, 0, 0));
    EXPECT_EQ(note.GetGeandert_von(), COleDateTime(2024, 2, 29, 18, 0, 0));
    EXPECT_EQ(note.GetLetzte_Anderung(), COleDateTime(2024, 3, 1, 0, 0, 0));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { note.Serialize(ar); }), golden);
}

// tests/data/model/datanote_object.bin: made by make_golden.py, the class tag
// FF FF, schema 01 00, name length 09 00, "CDataNote", then the note's layout.
TEST(DataNote, AsAnObjectCarriesItsClassTag)
{
    CDataNote note;
    FillGoldenNote(note);
    const Bytes golden = ReadGoldenFile("datanote_object.bin");
    // Storing through the pointer puts the class tag in front of the content, while note.Serialize
    // in the tests above writes the content alone.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << &note; }), golden);

    LoadingArchive loading(golden);
    // ReadObject creates the object from the class name in the archive and leaves it to the
    // caller, hence the unique_ptr.
    std::unique_ptr<CObject> read(loading.ar->ReadObject(RUNTIME_CLASS(CDataNote)));
    // The cast gives null for an object of another class, so the assertion below checks the class
    // too.
    auto* readNote = DYNAMIC_DOWNCAST(CDataNote, read.get());
    ASSERT_NE(readNote, nullptr);
    EXPECT_EQ(readNote->GetId(), 7);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << readNote; }), golden);
}

TEST(DataNote, VersionOneHasTheSameLayout)
{
    const Bytes v1 = WithVersion(ReadGoldenFile("datanote_v2.bin"), 1);
    CDataNote note;
    LoadingArchive loading(v1);
    note.Serialize(*loading.ar);
    EXPECT_EQ(note.GetId(), 7);
    EXPECT_EQ(note.GetObjectTyp(), CString(L"DataNote"));
}

TEST(DataNote, AnUnknownVersionFailsTheLoad)
{
    // The nearest values outside the accepted versions 1 and 2.
    for (BYTE version : {BYTE{0}, BYTE{3}})
    {
        CDataNote note;
        LoadingArchive loading(WithVersion(ReadGoldenFile("datanote_v2.bin"), version));
        EXPECT_EQ(ArchiveFailureCause([&] { note.Serialize(*loading.ar); }), CArchiveException::badSchema)
            << int(version);
    }
}

TEST(DataNote, KeepsTheVersionItWasReadWithOnlyUnderNoUpdate)
{
    const Bytes v1 = WithVersion(ReadGoldenFile("datanote_v2.bin"), 1);
    // Under TRUE the note writes back the 1 it was read with. Under FALSE it writes version 2, and
    // since both versions share one layout, the result is the golden file again.
    for (BOOL noUpdate : {TRUE, FALSE})
    {
        NoUpdateScope scope(noUpdate);
        CDataNote note;
        LoadingArchive loading(v1);
        note.Serialize(*loading.ar);
        const Bytes written = StoreBytes([&](CArchive& ar) { note.Serialize(ar); });
        EXPECT_EQ(written, noUpdate ? v1 : ReadGoldenFile("datanote_v2.bin")) << noUpdate;
    }
}

TEST(DataNote, TheDatesOfANewNoteAreTheClocksLocalTime)
{
    CFakeClock clock;
    // A note takes its dates while it is built, so the clock is set first. The 999 milliseconds
    // are dropped, not rounded: 9:15:30 is expected, not 9:15:31.
    clock.SetLocalNow({2025, 7, 4, 9, 15, 30, 999});
    CDataNote note;
    const COleDateTime expected(2025, 7, 4, 9, 15, 30);
    EXPECT_EQ(note.GetErstellt_am(), expected);
    EXPECT_EQ(note.GetErstellt_von(), expected);
    EXPECT_EQ(note.GetGeandert_von(), expected);
    EXPECT_EQ(note.GetLetzte_Anderung(), expected);
    EXPECT_EQ(note.GetId(), 0);
    EXPECT_EQ(note.GetTypeName(), CString(L"DataNote"));

    // A clock without a real date gives invalid dates.
    clock.SetLocalNow({});
    CDataNote undated;
    EXPECT_EQ(undated.GetErstellt_am().GetStatus(), COleDateTime::invalid);
}

TEST(DataNote, ResetKeepsTheIdAndTheStoredVersion)
{
    CFakeClock clock;
    clock.SetLocalNow({2025, 7, 4, 9, 0, 0, 0});
    // Stays in force to the end of the test, so that the last check finds the version 1 that was
    // read; without it the note would write 2.
    NoUpdateScope noUpdate(TRUE);
    CDataNote note;
    LoadingArchive loading(WithVersion(ReadGoldenFile("datanote_v2.bin"), 1));
    note.Serialize(*loading.ar);
    // The golden image holds station 0, so without this value the check after Reset would prove
    // nothing.
    note.SetStation(4);
    note.Reset();
    EXPECT_EQ(note.GetId(), 7);
    EXPECT_EQ(note.GetStation(), 0);
    EXPECT_EQ(note.GetSpeicherort(), CString());
    EXPECT_EQ(note.GetObjectTyp(), CString());
    EXPECT_EQ(note.GetErstellt_am(), COleDateTime(2025, 7, 4, 9, 0, 0));
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { note.Serialize(ar); })[0], 1);
}

TEST(DataNote, CloneHasTheSameContent)
{
    CDataNote note;
    FillGoldenNote(note);
    // The golden note leaves the station at 0, where a field forgotten by Clone would go
    // unnoticed.
    note.SetStation(12);
    std::unique_ptr<CDataNote> copy(note.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &note);
    // Comparing the stored images covers the archived fields at once, without a getter for each.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy->Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { note.Serialize(ar); }));
}

TEST(DataNote, ANewNoteHasNoKindUntilItIsGivenOne)
{
    CDataNote note;
    EXPECT_EQ(note.GetObjectTyp(), CString());
    // The images in this test are compared only with each other, so the note's dates, taken when
    // it was built, need no fixed clock. Returning to an earlier kind and place must give the
    // earlier bytes again, with no trace of what was set in between.
    const Bytes empty = StoreBytes([&](CArchive& ar) { note.Serialize(ar); });
    note.SetObjectTyp(L"DataNote");
    EXPECT_EQ(note.GetObjectTyp(), CString(L"DataNote"));
    const Bytes usual = StoreBytes([&](CArchive& ar) { note.Serialize(ar); });
    EXPECT_NE(usual, empty);
    note.SetSpeicherort(L"Keller");
    note.SetObjectTyp(L"Foto");
    EXPECT_EQ(note.GetObjectTyp(), CString(L"Foto"));
    EXPECT_EQ(note.GetSpeicherort(), CString(L"Keller"));
    note.SetSpeicherort(CString());
    note.SetObjectTyp(L"DataNote");
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { note.Serialize(ar); }), usual);
    note.SetObjectTyp(CString());
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { note.Serialize(ar); }), empty);
}

TEST(DataNote, TheKindAndThePlaceReadReplaceWhatTheNoteHeld)
{
    CDataNote written;
    FillGoldenNote(written);
    written.SetSpeicherort(CString());
    // The two images differ in kind and place: this one has the kind DataNote and no place, the
    // one below the kind Foto and the place Archiv.
    const Bytes usual = StoreBytes([&](CArchive& ar) { written.Serialize(ar); });
    written.SetSpeicherort(L"Archiv");
    written.SetObjectTyp(L"Foto");
    const Bytes own = StoreBytes([&](CArchive& ar) { written.Serialize(ar); });

    struct Case
    {
        const wchar_t* kindBefore;
        const wchar_t* placeBefore;
    };
    // Starting states with the usual kind, none or another one, partly with a place. Each of the
    // five is loaded from both images, so ten loads have to replace what was there.
    const Case cases[] = {
        {L"DataNote", L""}, {L"", L""}, {L"Brief", L""}, {L"DataNote", L"Regal"}, {L"Brief", L"Regal"}};
    for (const Case& c : cases)
    {
        // Goes over addresses, so that the comparison with &own below can tell which image was
        // loaded.
        for (const Bytes* image : {&usual, &own})
        {
            CDataNote note;
            note.SetObjectTyp(c.kindBefore);
            note.SetSpeicherort(c.placeBefore);
            LoadingArchive loading(*image);
            note.Serialize(*loading.ar);
            const bool isOwn = image == &own;
            EXPECT_EQ(note.GetObjectTyp(), CString(isOwn ? L"Foto" : L"DataNote"))
                << c.kindBefore << c.placeBefore;
            EXPECT_EQ(note.GetSpeicherort(), CString(isOwn ? L"Archiv" : L""))
                << c.kindBefore << c.placeBefore;
            // Storing again shows that nothing of the starting state survives in the image, even
            // where a getter would not reveal it.
            EXPECT_EQ(StoreBytes([&](CArchive& ar) { note.Serialize(ar); }), *image)
                << c.kindBefore << c.placeBefore;
        }
    }
}
