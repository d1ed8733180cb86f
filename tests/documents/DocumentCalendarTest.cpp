// The dates a document hands to the calendar: its date with its time, its date of
// receipt unless it falls on the same day, and its scan date unless it is the date.
#include "DocumentFolderFixture.h"

#include "documents/CalendarEntrySink.h"
#include "documents/DocumentRecordVisitors.h"
#include "options/Options.h"

#include <sys/stat.h>

#include <ctime>
#include <vector>

namespace
{
// Follows a document's dates into the calendar: a CTerminSpider visits the entry, and what it
// finds arrives at the installed sink, which here records each call. Sink and options are global,
// so the fixture installs its own sink, switches receipt and scan dates off and puts the options
// back at the end; a test turns on just the one it is about. The order of the recorded calls
// matters, since the document's date comes before its receipt.
struct CalendarCall
{
    COleDateTime Date;
    CString Time;
    CString Text;
    CTreeEntry* Record;
    int Kind;
};

class DocumentCalendarTest : public DocumentFolderTest
{
protected:
    DocumentCalendarTest()
    {
        SetCalendarEntrySink([this](const COleDateTime& date, const CString& time, const CString& text,
                                    CTreeEntry* pRecord, int kind)
                             { m_Calls.push_back({date, time, text, pRecord, kind}); });
        g_Options.SetEingangsdatum_im_Kalender_anzeigen(0);
        g_Options.SetScandatum_im_Kalender_anzeigen(0);
    }
    ~DocumentCalendarTest() override
    {
        // The sink holds this fixture's address, so it has to go before the fixture does.
        SetCalendarEntrySink({});
        g_Options.SetEingangsdatum_im_Kalender_anzeigen(m_Receipt);
        g_Options.SetScandatum_im_Kalender_anzeigen(m_Scan);
    }

    void Walk(CTreeEntry* pEntry)
    {
        CTerminSpider calendar;
        pEntry->Accept(&calendar);
    }

    // Member initialisers run before the constructor's body, so these two hold the options as they
    // were before the body sets them to 0.
    const int m_Receipt = g_Options.GetEingangsdatum_im_Kalender_anzeigen();
    const int m_Scan = g_Options.GetScandatum_im_Kalender_anzeigen();
    std::vector<CalendarCall> m_Calls;
};

COleDateTime Invalid()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}
} // namespace

TEST_F(DocumentCalendarTest, TheDateComesWithItsTimeAndAFollowPageAddsNothing)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.tif");
    pDocument->SetDatum(COleDateTime(2024, 5, 2, 0, 0, 0));
    pDocument->SetDatumsangabe(1);
    pDocument->SetZeit(L"10:30");
    // The page gets a date and a Datumsangabe of its own, so the single call shows that it is
    // passed over as a page and not for lack of a date.
    CDokumentendatei* pPage = AddFollowPage(*pDocument, L"Seite", L"Rechnung_02.tif");
    pPage->SetDatum(COleDateTime(2024, 5, 3, 0, 0, 0));
    pPage->SetDatumsangabe(1);
    Walk(pDocument);
    ASSERT_EQ(m_Calls.size(), 1u);
    EXPECT_EQ(m_Calls[0].Date, COleDateTime(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(m_Calls[0].Time, L"10:30");
    EXPECT_EQ(m_Calls[0].Text, L"Rechnung");
    EXPECT_EQ(m_Calls[0].Record, pDocument);
    EXPECT_EQ(m_Calls[0].Kind, 1);
}

TEST_F(DocumentCalendarTest, TheReceiptOnTheDaysOfTheDateIsLeftOut)
{
    g_Options.SetEingangsdatum_im_Kalender_anzeigen(1);
    struct Case
    {
        COleDateTime Datum;
        COleDateTime Eingang;
        size_t Entries;
    };
    // The comparison is by day: 8:00 and 17:00 on 2 May give one entry. Two invalid dates count as
    // the same and also give one, while an invalid date beside a valid receipt gives two.
    const Case cases[] = {
        {COleDateTime(2024, 5, 2, 8, 0, 0), COleDateTime(2024, 5, 2, 17, 0, 0), 1},
        {COleDateTime(2024, 5, 2, 0, 0, 0), COleDateTime(2024, 5, 3, 0, 0, 0), 2},
        {Invalid(), Invalid(), 1},
        {Invalid(), COleDateTime(2024, 5, 3, 0, 0, 0), 2},
    };
    for (const Case& test : cases)
    {
        // The sink only appends, so the calls of the case before have to go.
        m_Calls.clear();
        CDokumentendatei* pDocument = AddDocument(L"Brief", L"Brief.pdf");
        pDocument->SetDatum(test.Datum);
        pDocument->SetDatumsangabe(1);
        pDocument->SetEingangsdatum(test.Eingang);
        pDocument->SetEingangsdatumsangabe(1);
        Walk(pDocument);
        ASSERT_EQ(m_Calls.size(), test.Entries) << CStringA(test.Eingang.Format(L"%d.%m.%Y")).GetString();
        if (test.Entries == 2)
        {
            // The receipt comes second and carries the word "Eingang" where the document's date
            // carries its time.
            EXPECT_EQ(m_Calls[1].Time, L"Eingang");
        }
        // The next case makes a document with the same name and file, so this one leaves the
        // folder first.
        pDocument->Delete();
    }
}

TEST_F(DocumentCalendarTest, AScanDateNotYetKnownIsTakenFromTheFileFirst)
{
    g_Options.SetScandatum_im_Kalender_anzeigen(1);
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"Scan.tif");
    // 1 January 1900 stands for a scan date not yet known. Datumsangabe is not set, so the scan
    // date is the only entry to expect.
    pDocument->SetScandatum(COleDateTime(1900, 1, 1, 0, 0, 0));
    Walk(pDocument);
    ASSERT_EQ(m_Calls.size(), 1u);
    // The file was made just now: its day is the one of its change time.
    struct stat status = {};
    ASSERT_EQ(stat(PathInFolder("Scan.tif").c_str(), &status), 0);
    std::tm local = {};
    localtime_r(&status.st_mtime, &local);
    // In std::tm years count from 1900 and months from 0: May 2024 is held as 124 and 4.
    EXPECT_EQ(m_Calls[0].Date, COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0));
    EXPECT_EQ(m_Calls[0].Time, L"");
    // The walk also stores the day it found in the record.
    EXPECT_EQ(pDocument->GetScandatum(), m_Calls[0].Date);
}

TEST_F(DocumentCalendarTest, AScanDateThatIsTheDateAddsNoSecondEntry)
{
    g_Options.SetScandatum_im_Kalender_anzeigen(1);
    CDokumentendatei* pDocument = AddDocument(L"Scan", L"Scan.tif");
    pDocument->SetDatum(COleDateTime(2024, 5, 2, 9, 0, 0));
    pDocument->SetDatumsangabe(1);
    pDocument->SetScandatum(COleDateTime(2024, 5, 2, 9, 0, 0));
    Walk(pDocument);
    EXPECT_EQ(m_Calls.size(), 1u);
    // Same day, but an hour later. Unlike the receipt, the scan date is compared with its time, so
    // 10:00 beside 9:00 makes a second entry.
    pDocument->SetScandatum(COleDateTime(2024, 5, 2, 10, 0, 0));
    m_Calls.clear();
    Walk(pDocument);
    EXPECT_EQ(m_Calls.size(), 2u);
}

TEST_F(DocumentCalendarTest, WithoutSinkNothingIsAdded)
{
    // Takes out the fixture's sink; the walk over a dated document must then simply come to its
    // end.
    SetCalendarEntrySink({});
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.tif");
    pDocument->SetDatumsangabe(1);
    Walk(pDocument);
    EXPECT_TRUE(m_Calls.empty());
}
