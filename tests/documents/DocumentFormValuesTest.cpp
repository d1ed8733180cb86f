// The document form's values against the record: which fields a write-back stores,
// when it counts as a change, and what the form's check boxes do to the record, the
// views and the project's modified mark.
#include "DocumentFolderFixture.h"

#include "documents/DocumentFormValues.h"

#include <functional>
#include <vector>

namespace
{
// Records which setters ran, so a write-back can be seen to touch one field only.
class CSetterLog : public CDokumentendatei
{
public:
    // The names in the order of the calls, spelled like the field names in the case table, so both
    // can be compared directly.
    std::vector<std::string> calls;

    void SetBezeichnung(const CString& v) override
    {
        // The call to the base is qualified here and in the setters below; without that it would
        // come back to this override and never end.
        Log("Bezeichnung", [&] { CDokumentendatei::SetBezeichnung(v); });
    }
    void SetDateiname(const CString& v) override
    {
        Log("Dateiname", [&] { CDokumentendatei::SetDateiname(v); });
    }
    void SetKeywort(const CString& v) override
    {
        Log("Keywort", [&] { CDokumentendatei::SetKeywort(v); });
    }
    void SetDatum(const COleDateTime& v) override
    {
        Log("Datum", [&] { CDokumentendatei::SetDatum(v); });
    }
    void SetZeit(const CString& v) override
    {
        Log("Zeit", [&] { CDokumentendatei::SetZeit(v); });
    }
    void SetDatumsangabe(int v) override
    {
        Log("Datumsangabe", [&] { CDokumentendatei::SetDatumsangabe(v); });
    }
    void SetEingangsdatum(const COleDateTime& v) override
    {
        Log("Eingangsdatum", [&] { CDokumentendatei::SetEingangsdatum(v); });
    }
    void SetEingangsdatumsangabe(int v) override
    {
        Log("Eingangsdatumsangabe", [&] { CDokumentendatei::SetEingangsdatumsangabe(v); });
    }
    void SetVerfallsdatum(const COleDateTime& v) override
    {
        Log("Verfallsdatum", [&] { CDokumentendatei::SetVerfallsdatum(v); });
    }
    void SetVerfallsdatumsangabe(int v) override
    {
        Log("Verfallsdatumsangabe", [&] { CDokumentendatei::SetVerfallsdatumsangabe(v); });
    }
    void SetMarkiert(int v) override
    {
        Log("markiert", [&] { CDokumentendatei::SetMarkiert(v); });
    }
    void SetKommentar(const CString& v) override
    {
        Log("Kommentar", [&] { CDokumentendatei::SetKommentar(v); });
    }
    void SetScandatum(const COleDateTime& v) override
    {
        Log("Scandatum", [&] { CDokumentendatei::SetScandatum(v); });
    }
    void SetNichtAutomatischIndizieren(int v) override
    {
        Log("nicht_automatisch_indizieren", [&] { CDokumentendatei::SetNichtAutomatischIndizieren(v); });
    }
    void SetNochMalUberprufen(int v) override
    {
        Log("noch_mal_uberprufen", [&] { CDokumentendatei::SetNochMalUberprufen(v); });
    }
    void SetUberpruftVon(const CString& v) override
    {
        Log("Uberpruft_von", [&] { CDokumentendatei::SetUberpruftVon(v); });
    }
    void SetUberpruft(int v) override
    {
        Log("uberpruft", [&] { CDokumentendatei::SetUberpruft(v); });
    }
    void SetLoschen(int v) override
    {
        Log("Loschen", [&] { CDokumentendatei::SetLoschen(v); });
    }
    void SetIstAutomatischIndiziertWorden(int v) override
    {
        Log("ist_automatisch_indiziert_worden",
            [&] { CDokumentendatei::SetIstAutomatischIndiziertWorden(v); });
    }
    void SetTexterkennungsdatei(const CString& v) override
    {
        Log("Texterkennungsdatei", [&] { CDokumentendatei::SetTexterkennungsdatei(v); });
    }
    void SetWurdeMitTexterkennungBearbeitet(int v) override
    {
        Log("wurde_mit_Texterkennung_bearbeitet",
            [&] { CDokumentendatei::SetWurdeMitTexterkennungBearbeitet(v); });
    }

private:
    // The name is noted before the setter runs. If a base setter called another overridden setter,
    // that one would log too, and the comparison with a single name would fail. The function is
    // called at once, so the lambdas may hold their argument by reference.
    void Log(const char* name, const std::function<void()>& set)
    {
        calls.emplace_back(name);
        set();
    }
};

// A record whose every field holds a value, all four dates valid.
void FillRecord(CDokumentendatei& record)
{
    // The qualified calls bypass the overrides of CSetterLog, so filling a record leaves its call
    // list empty and the tests see only what the write-back does.
    record.CDokumentendatei::SetBezeichnung(L"Rechnung");
    record.CDokumentendatei::SetDateiname(L"Rechnung.pdf");
    record.CDokumentendatei::SetKeywort(L"Strom;Mai");
    record.CDokumentendatei::SetDatum(COleDateTime(2024, 5, 2, 0, 0, 0));
    record.CDokumentendatei::SetZeit(L"09:30");
    record.CDokumentendatei::SetDatumsangabe(1);
    record.CDokumentendatei::SetEingangsdatum(COleDateTime(2024, 5, 3, 0, 0, 0));
    record.CDokumentendatei::SetEingangsdatumsangabe(1);
    record.CDokumentendatei::SetVerfallsdatum(COleDateTime(2025, 5, 3, 0, 0, 0));
    // The flag is 0 although the date before it is set: date and flag are separate fields, and
    // each is compared for itself.
    record.CDokumentendatei::SetVerfallsdatumsangabe(0);
    record.CDokumentendatei::SetMarkiert(0);
    record.CDokumentendatei::SetKommentar(L"bezahlt");
    record.CDokumentendatei::SetScandatum(COleDateTime(2024, 5, 4, 0, 0, 0));
    record.CDokumentendatei::SetNichtAutomatischIndizieren(0);
    record.CDokumentendatei::SetNochMalUberprufen(1);
    record.CDokumentendatei::SetUberpruftVon(L"Anna");
    record.CDokumentendatei::SetUberpruft(1);
    record.CDokumentendatei::SetLoschen(0);
    record.CDokumentendatei::SetIstAutomatischIndiziertWorden(1);
    record.CDokumentendatei::SetTexterkennungsdatei(L"Rechnung.txt");
    record.CDokumentendatei::SetWurdeMitTexterkennungBearbeitet(1);
}

struct OneValueCase
{
    // The name CSetterLog notes for the setter of this field.
    const char* field;
    // Alters just this one value in a set that otherwise equals the record.
    std::function<void(CDocumentFormValues&)> change;
};

// Each case reads a filled record, alters one value and writes back: just that field's setter may
// run, and the result is TRUE. Reading the record again and writing that back must then store
// nothing, which shows that the new value really arrived in the record.
TEST(DocumentFormValuesTest, EachValueThatDiffersAloneIsStoredThroughItsOwnSetter)
{
    // Each value differs from the one FillRecord sets, and some differ by very little: "rechnung"
    // against "Rechnung" shows that case alone counts, and a Datum one second later shows that a
    // second does.
    const std::vector<OneValueCase> cases = {
        {"Bezeichnung", [](CDocumentFormValues& v) { v.Bezeichnung = L"rechnung"; }},
        {"Dateiname", [](CDocumentFormValues& v) { v.Dateiname = L"Rechnung2.pdf"; }},
        {"Keywort", [](CDocumentFormValues& v) { v.Keywort = L"Strom"; }},
        {"Datum", [](CDocumentFormValues& v) { v.Datum = COleDateTime(2024, 5, 2, 0, 0, 1); }},
        {"Zeit", [](CDocumentFormValues& v) { v.Zeit = L"09:31"; }},
        {"Datumsangabe", [](CDocumentFormValues& v) { v.Datumsangabe = 0; }},
        {"Eingangsdatum",
         [](CDocumentFormValues& v) { v.Eingangsdatum = COleDateTime(2024, 5, 4, 0, 0, 0); }},
        {"Eingangsdatumsangabe", [](CDocumentFormValues& v) { v.Eingangsdatumsangabe = 0; }},
        {"Verfallsdatum",
         [](CDocumentFormValues& v) { v.Verfallsdatum = COleDateTime(2026, 1, 1, 0, 0, 0); }},
        {"Verfallsdatumsangabe", [](CDocumentFormValues& v) { v.Verfallsdatumsangabe = 1; }},
        {"markiert", [](CDocumentFormValues& v) { v.markiert = 1; }},
        {"Kommentar", [](CDocumentFormValues& v) { v.Kommentar = L"bezahlt am 3.5."; }},
        {"Scandatum", [](CDocumentFormValues& v) { v.Scandatum = COleDateTime(2024, 5, 5, 0, 0, 0); }},
        {"nicht_automatisch_indizieren", [](CDocumentFormValues& v) { v.nicht_automatisch_indizieren = 1; }},
        {"noch_mal_uberprufen", [](CDocumentFormValues& v) { v.noch_mal_uberprufen = 0; }},
        {"Uberpruft_von", [](CDocumentFormValues& v) { v.Uberpruft_von = L"Bernd"; }},
        {"uberpruft", [](CDocumentFormValues& v) { v.uberpruft = 0; }},
        {"Loschen", [](CDocumentFormValues& v) { v.Loschen = 1; }},
        {"ist_automatisch_indiziert_worden",
         [](CDocumentFormValues& v) { v.ist_automatisch_indiziert_worden = 0; }},
        {"Texterkennungsdatei", [](CDocumentFormValues& v) { v.Texterkennungsdatei = L"Rechnung2.txt"; }},
        {"wurde_mit_Texterkennung_bearbeitet",
         [](CDocumentFormValues& v) { v.wurde_mit_Texterkennung_bearbeitet = 0; }},
    };
    // One case for each setter CSetterLog overrides. A new form field needs an override, a value
    // in FillRecord, a row in the table and a higher number here.
    ASSERT_EQ(cases.size(), 21u);
    for (const OneValueCase& c : cases)
    {
        // A new record for every case, so that no earlier change adds a second difference.
        CSetterLog record;
        FillRecord(record);
        CDocumentFormValues values;
        values.ReadFromEntry(&record);
        c.change(values);
        EXPECT_TRUE(values.WriteToEntry(&record)) << c.field;
        // The whole list is compared, so a second setter call, even one storing an equal value,
        // fails the case.
        EXPECT_EQ(record.calls, std::vector<std::string>{c.field});
        CDocumentFormValues stored;
        stored.ReadFromEntry(&record);
        // The call of the first write-back is still in the list and must go before the second one
        // is judged.
        record.calls.clear();
        EXPECT_FALSE(stored.WriteToEntry(&record)) << c.field;
        EXPECT_TRUE(record.calls.empty()) << c.field;
    }
}

// The table above has a date one second off that counts as changed; here 0.4 seconds does not. The
// date value counts in days, hence the division by 86400.
TEST(DocumentFormValuesTest, NothingDiffersWithAllFourDatesValid)
{
    CSetterLog record;
    FillRecord(record);
    CDocumentFormValues values;
    values.ReadFromEntry(&record);
    EXPECT_FALSE(values.WriteToEntry(&record));
    EXPECT_TRUE(record.calls.empty());
    // Less than half a second apart is the same date.
    values.Datum = COleDateTime(record.GetDatum().m_dt + 0.4 / 86400.0);
    EXPECT_FALSE(values.WriteToEntry(&record));
    EXPECT_TRUE(record.calls.empty());
}

TEST(DocumentFormValuesTest, ADateThatIsNotValidCountsAsChangedAtEveryWriteBack)
{
    CSetterLog record;
    FillRecord(record);
    COleDateTime unset;
    // A default COleDateTime is valid and stands for day zero, so the status has to be set by hand
    // to get a date that is not valid.
    unset.SetStatus(COleDateTime::invalid);
    // Qualified, so that this preparation does not appear among the calls.
    record.CDokumentendatei::SetDatum(unset);
    CDocumentFormValues values;
    values.ReadFromEntry(&record);
    // Record and form hold the same invalid date, yet it is not treated as equal. The setter runs
    // and the result is TRUE each time, so for such a record a TRUE does not prove that the user
    // altered something.
    EXPECT_TRUE(values.WriteToEntry(&record));
    EXPECT_TRUE(values.WriteToEntry(&record));
    EXPECT_EQ(record.calls, (std::vector<std::string>{"Datum", "Datum"}));
}

class DocumentFormBoxTest : public DocumentFolderTest
{
protected:
    DocumentFormBoxTest()
    {
        // The document is made with a real file, so a test can also look at what happens in the
        // directory.
        m_pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
        m_pDocument->SetDatum(COleDateTime(2024, 2, 1, 0, 0, 0));
        // Read after the date is set, so the form starts out equal to the record.
        m_Values.ReadFromEntry(m_pDocument);
        // Preparing the project may mark it modified and send hints. Both are reset last, so
        // whatever a test finds comes from its own clicks.
        m_Document->SetModifiedFlag(FALSE);
        m_pView->hints.clear();
        // Sets the local time to 1 March 2024, 14:25:10, so a date filled in by a click can be
        // checked to the second.
        m_Clock.SetLocalNow({2024, 3, 1, 14, 25, 10, 0});
    }

    // The number must belong to a known box, because the result of the lookup is dereferenced. The
    // callback keeps what it is told in m_Inside, so a test can see how often it ran and with
    // which value.
    DocumentFormBoxClick Click(int nBoxId, int nChecked)
    {
        const DocumentFormBox* pBox = FindDocumentFormBox(nBoxId);
        EXPECT_NE(pBox, nullptr) << nBoxId;
        return ApplyDocumentFormBoxClick(m_Values, m_pDocument, *pBox, nChecked,
                                         [this](bool bStateChanged) { m_Inside.push_back(bStateChanged); });
    }

    // Owned by the folder's list, not by the fixture.
    CDokumentendatei* m_pDocument = nullptr;
    CDocumentFormValues m_Values;
    // One entry for each run of the callback, in the order of the clicks.
    std::vector<bool> m_Inside;
};

TEST_F(DocumentFormBoxTest, DatumsangabeOnSetsTheDateToNowAndOffKeepsIt)
{
    // Switching on stores the flag in both the record and the form values, but the new date goes
    // into the form values only. The record keeps 1 February until WriteToEntry runs.
    const DocumentFormBoxClick on = Click(1009, 1);
    EXPECT_TRUE(on.bStateChanged);
    EXPECT_TRUE(on.bDateSet);
    EXPECT_EQ(m_pDocument->GetDatumsangabe(), 1);
    EXPECT_EQ(m_Values.Datumsangabe, 1);
    EXPECT_EQ(m_Values.Datum.Format(L"%d.%m.%Y %H:%M:%S"), CString(L"01.03.2024 14:25:10"));
    EXPECT_EQ(m_pDocument->GetDatum().Format(L"%d.%m.%Y"), CString(L"01.02.2024")) << "until the write-back";
    // These are the ids of the controls that depend on this box.
    EXPECT_EQ(FindDocumentFormBox(1009)->governedIds, (std::vector<int>{1010, 1011, 1012, 1013}));
    EXPECT_TRUE(m_Document->IsModified());
    EXPECT_EQ(HintsOf(1).size(), 1u);

    // The date is put back and the clock moved on, so a click that wrongly set the date again
    // would show as 2 March instead of 1 February.
    m_Values.Datum = COleDateTime(2024, 2, 1, 0, 0, 0);
    m_Clock.SetLocalNow({2024, 3, 2, 8, 0, 0, 0});
    const DocumentFormBoxClick off = Click(1009, 0);
    EXPECT_TRUE(off.bStateChanged);
    EXPECT_FALSE(off.bDateSet);
    EXPECT_EQ(m_pDocument->GetDatumsangabe(), 0);
    EXPECT_EQ(m_Values.Datum.Format(L"%d.%m.%Y"), CString(L"01.02.2024"));
    // One entry for the click on and one for the click off: the callback runs once per click, and
    // both changed the state.
    EXPECT_EQ(m_Inside, (std::vector<bool>{true, true}));
}

struct PlainBoxCase
{
    int nBoxId;
    // The getter of the field the box stands for, so one loop can check different fields.
    int (CDokumentendatei::*get)() const;
    // Whether the click must also mark the project as modified.
    bool modified;
};

TEST_F(DocumentFormBoxTest, APlainBoxChangesTheRecordAtOnceAndTheViewsHearOfIt)
{
    const PlainBoxCase cases[] = {
        {1032, &CDokumentendatei::GetLoschen, true},
        {1025, &CDokumentendatei::GetNichtAutomatischIndizieren, true},
        {1028, &CDokumentendatei::GetNochMalUberprufen, true},
        {1033, &CDokumentendatei::GetIstAutomatischIndiziertWorden, true},
        // The mark is not stored, so it is no change of the project.
        {1020, &CDokumentendatei::GetMarkiert, false},
    };
    for (const PlainBoxCase& c : cases)
    {
        // Flag and hints would otherwise carry over from the previous case, and the last one,
        // which expects no modified mark, would fail.
        m_Document->SetModifiedFlag(FALSE);
        m_pView->hints.clear();
        const DocumentFormBoxClick click = Click(c.nBoxId, 1);
        EXPECT_TRUE(click.bStateChanged) << c.nBoxId;
        EXPECT_FALSE(click.bDateSet) << c.nBoxId;
        EXPECT_EQ((m_pDocument->*c.get)(), 1) << c.nBoxId;
        EXPECT_EQ(m_Document->IsModified() != FALSE, c.modified) << c.nBoxId;
        // Exactly one hint goes out even for the box that leaves the project unmodified. The
        // assertion also guards the access to the first element below.
        ASSERT_EQ(HintsOf(1).size(), 1u) << c.nBoxId;
        EXPECT_EQ(HintsOf(1)[0].entry, m_pDocument) << c.nBoxId;
    }
}

TEST_F(DocumentFormBoxTest, WithoutARecordABoxDoesNothing)
{
    // Called directly, because Click always passes the fixture's document.
    const DocumentFormBoxClick click = ApplyDocumentFormBoxClick(
        m_Values, nullptr, *FindDocumentFormBox(1009), 1, [this](bool b) { m_Inside.push_back(b); });
    EXPECT_FALSE(click.bStateChanged);
    EXPECT_TRUE(m_Inside.empty());
    // Even the form value stays at 0 although the box was to be switched on.
    EXPECT_EQ(m_Values.Datumsangabe, 0);
}

TEST_F(DocumentFormBoxTest, ANewDateinameIsStoredAsItIsAndNoFileIsRenamed)
{
    m_Values.Dateiname = L"Strom.pdf";
    EXPECT_TRUE(m_Values.WriteToEntry(m_pDocument));
    EXPECT_EQ(m_pDocument->GetDateiname(), CString(L"Strom.pdf"));
    // The write-back changes the record alone. The directory still holds the old file, so the
    // record now names one that is not there; whoever wants the file renamed must do so
    // separately.
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"Rechnung.pdf"});
}
} // namespace
