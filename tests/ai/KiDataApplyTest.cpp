#include "documents/DocumentFolderFixture.h"

#include "ai/KiDataApply.h"
#include "documents/SideFiles.h"
#include "foundation/system/dates/DateParsing.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include <filesystem>

namespace
{
class FakeClipboard : public IClipboard
{
public:
    // The object installs itself for its own lifetime and leaves no clipboard set afterwards, so
    // only one should exist at a time.
    FakeClipboard() { SetClipboard(this); }
    ~FakeClipboard() override { SetClipboard(nullptr); }
    BOOL PlaceText(const CString& value) override
    {
        text = value;
        return TRUE;
    }
    BOOL ReadText(CString& value) override
    {
        value = text;
        // An empty text is reported as a failed read, as if the clipboard held no text.
        return text.IsEmpty() ? FALSE : TRUE;
    }
    CString text;
};

// The document's values copied at the moment of the form update, so a test sees what the form
// would have been shown.
struct FormUpdate
{
    CString designation;
    CString comment;
    int datumsangabe = 0;
};

class KiDataApplyTest : public DocumentFolderTest
{
protected:
    KiDataApplyTest()
    {
        // The function captures this fixture, so the destructor has to take it out again before
        // the object is gone.
        SetOpenDocumentFormUpdate(
            [this](CDokumentendatei& document) {
                m_Updates.push_back(
                    {document.GetBezeichnung(), document.GetKommentar(), document.GetDatumsangabe()});
            });
    }
    ~KiDataApplyTest() override { SetOpenDocumentFormUpdate({}); }

    CDokumentendatei* Document(const wchar_t* bezeichnung, const wchar_t* kommentar,
                               const wchar_t* dateiname = L"B000001.tif")
    {
        CDokumentendatei* pDocument = AddDocument(bezeichnung, dateiname);
        pDocument->SetKommentar(kommentar);
        // The same date as Old below, which lets a test tell an untouched date from a replaced
        // one.
        pDocument->SetDatum(COleDateTime(2020, 5, 6, 0, 0, 0));
        // Hints raised by the preparation are thrown away, so Changed reports only what the tested
        // call causes.
        m_pView->hints.clear();
        return pDocument;
    }
    CFilename KiBesideFile(CDokumentendatei& document)
    {
        // The document's own path with another extension, so B000001.tif is paired with B000001.ki
        // in the same folder.
        return CFilename(PathWithExtension(document.GetFilePath(), L"ki"));
    }
    bool Changed() const { return !HintsOf(1).empty(); }

    FakeClipboard m_Clipboard;
    ScopedMessageBoxScript m_Boxes;
    std::vector<FormUpdate> m_Updates;
};

const COleDateTime Old(2020, 5, 6, 0, 0, 0);
// Day 13 cannot be a month, so the text 13.02.2024 leaves no doubt about the order of day and
// month.
const COleDateTime New(2024, 2, 13, 0, 0, 0);

TEST_F(KiDataApplyTest, OverwriteReplacesEveryGivenField)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alter Kommentar");
    ApplyKiPreviewChoice(*pDocument, KiPreviewOverwrite, L"Neu", L"13.02.2024", L"Text\r\n");
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Neu");
    EXPECT_EQ(pDocument->GetDatum(), New);
    EXPECT_EQ(pDocument->GetDatumsangabe(), 1);
    EXPECT_EQ(pDocument->GetKommentar(), L"Text\r\n");
    EXPECT_TRUE(Changed());
    // Four fields change, but the form is updated once, and by then it already sees the new
    // values.
    ASSERT_EQ(m_Updates.size(), 1u);
    EXPECT_EQ(m_Updates[0].designation, L"Neu");
    EXPECT_EQ(m_Updates[0].comment, L"Text\r\n");
}

TEST_F(KiDataApplyTest, OverwriteKeepsFieldsWhoseTextIsEmptyAndSkipsAnInvalidDate)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alter Kommentar");
    // An empty designation means "not given" and keeps the old one. The unreadable date is skipped
    // without a message, and the comment is still replaced.
    ApplyKiPreviewChoice(*pDocument, KiPreviewOverwrite, L"", L"kein Datum", L"Neu\r\n");
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Alt");
    EXPECT_EQ(pDocument->GetDatum(), Old);
    EXPECT_EQ(pDocument->GetDatumsangabe(), 0);
    EXPECT_EQ(pDocument->GetKommentar(), L"Neu\r\n");
    EXPECT_TRUE(m_Boxes.Shown().empty());
}

TEST_F(KiDataApplyTest, FillEmptyKeepsADesignationTrimmedAndFillsAnEmptyComment)
{
    // The designation is kept, yet its outer blanks go. A comment of nothing but blanks and line
    // breaks counts as empty and is filled.
    CDokumentendatei* pDocument = Document(L"  Alt  ", L" \r\n ");
    // The flag marks the date as given, so filling the empty fields leaves it at Old.
    pDocument->SetDatumsangabe(1);
    ApplyKiPreviewChoice(*pDocument, KiPreviewFillEmpty, L"Neu", L"13.02.2024", L"Text\r\n");
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Alt");
    EXPECT_EQ(pDocument->GetKommentar(), L"Text\r\n");
    EXPECT_EQ(pDocument->GetDatum(), Old);
}

TEST_F(KiDataApplyTest, FillEmptyFillsAnEmptyDesignationAndADateNotYetGiven)
{
    CDokumentendatei* pDocument = Document(L"", L"Kommentar");
    // The document has a date, but its flag is still 0. The flag decides, so the new date goes in
    // and the flag becomes 1.
    ApplyKiPreviewChoice(*pDocument, KiPreviewFillEmpty, L"Neu", L"13.02.2024", L"Text\r\n");
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Neu");
    EXPECT_EQ(pDocument->GetKommentar(), L"Kommentar");
    EXPECT_EQ(pDocument->GetDatum(), New);
    EXPECT_EQ(pDocument->GetDatumsangabe(), 1);
}

TEST_F(KiDataApplyTest, NoChoiceOrNoRealChangeReachesNoView)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Kommentar");
    ApplyKiPreviewChoice(*pDocument, KiPreviewNone, L"Neu", L"13.02.2024", L"Text");
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Alt");
    EXPECT_TRUE(m_Updates.empty());
    // Overwriting with the values already there and an empty date changes nothing, so the view
    // gets no hint.
    ApplyKiPreviewChoice(*pDocument, KiPreviewOverwrite, L"Alt", L"", L"Kommentar");
    EXPECT_FALSE(Changed());
}

TEST_F(KiDataApplyTest, QuickApplyTakesTheSideFileBesideTheFile)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt");
    // The first line is the designation, with underscores turned into blanks; the third is the
    // date, and the fourth and later ones are the comment. The second line shows up in none of the
    // checked fields.
    ASSERT_TRUE(KiBesideFile(*pDocument)
                    .WriteText(L"Neue_Rechnung\nNeue_Rechnung_Datei\n13.02.2024\nZeile A\nZeile B"));
    // The clipboard holds other data on purpose, to show that an existing side file wins.
    m_Clipboard.text = L"Vom\nClipboard\n\nText";
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Neue Rechnung");
    EXPECT_EQ(pDocument->GetDatum(), New);
    EXPECT_EQ(pDocument->GetDatumsangabe(), 1);
    EXPECT_EQ(pDocument->GetKommentar(), L"Zeile A\r\nZeile B\r\n");
    EXPECT_TRUE(Changed());
    ASSERT_EQ(m_Updates.size(), 1u);
    EXPECT_EQ(m_Updates[0].designation, L"Neue Rechnung");
}

// The model writes its dates as the prompt asks, day first; the user's locale may put the
// month first, as typed dates still do.
TEST_F(KiDataApplyTest, AnAnswersDateIsReadDayFirstInEveryLocale)
{
    struct Case
    {
        const wchar_t* locale;
        const wchar_t* date;
        COleDateTime expected;
    };
    // Read month first, 01.02.2024 would be 2 January and 12.11.2023 would be 11 December. The
    // expected values are 1 February and 12 November, under en-US as well. The last row shows that
    // a date with the year in front is understood too.
    const Case cases[] = {
        {L"en-US", L"01.02.2024", COleDateTime(2024, 2, 1, 0, 0, 0)},
        {L"en-GB", L"01.02.2024", COleDateTime(2024, 2, 1, 0, 0, 0)},
        {L"de-DE", L"01.02.2024", COleDateTime(2024, 2, 1, 0, 0, 0)},
        {L"en-US", L"12.11.2023", COleDateTime(2023, 11, 12, 0, 0, 0)},
        {L"en-US", L"2024-02-03", COleDateTime(2024, 2, 3, 0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        // The override ends with each round, so no locale leaks into the next case.
        ScopedLocaleOverride locale{CString(c.locale)};
        CDokumentendatei* pPreviewed = Document(L"Alt", L"Alt");
        ApplyKiPreviewChoice(*pPreviewed, KiPreviewOverwrite, L"", c.date, L"");
        EXPECT_EQ(pPreviewed->GetDatum(), c.expected) << c.locale << " " << c.date;

        // The second document has a file name of its own and thus its own side file, so the quick
        // way is tested apart from the preview. Later rounds write the same side file anew.
        CDokumentendatei* pQuick = Document(L"Alt", L"Alt", L"B000002.tif");
        ASSERT_TRUE(KiBesideFile(*pQuick).WriteText(CString(L"Neu\nNeu\n") + c.date + L"\nText"));
        ApplyKiDataFromFileOrClipboard(*pQuick);
        EXPECT_EQ(pQuick->GetDatum(), c.expected) << c.locale << " " << c.date;
        EXPECT_TRUE(m_Boxes.Shown().empty());
    }
    // The counter-check: the general parser, under the same locale, takes the same text as 2
    // January.
    ScopedLocaleOverride american(L"en-US");
    EXPECT_EQ(ParseDate(L"01.02.2024"), COleDateTime(2024, 1, 2, 0, 0, 0))
        << "other dates keep the locale's order";
}

TEST_F(KiDataApplyTest, QuickApplyWithAnInvalidThirdLineWarnsAndChangesNothing)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt");
    // The first and last lines would be usable, but a bad date stops the whole transfer, so they
    // are not applied either.
    ASSERT_TRUE(KiBesideFile(*pDocument).WriteText(L"Neu\nNeu\nirgendwann\nText"));
    ApplyKiDataFromFileOrClipboard(*pDocument);
    ASSERT_EQ(m_Boxes.Shown().size(), 1u);
    EXPECT_EQ(m_Boxes.Shown()[0],
              L"Die KI-Daten konnten nicht übernommen werden:\nZeile 3 enthält kein gültiges Datum.");
    // The mask leaves only the icon bits, so the box's buttons do not matter for the comparison.
    EXPECT_EQ(m_Boxes.ShownTypes()[0] & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Alt");
    EXPECT_EQ(pDocument->GetKommentar(), L"Alt");
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(m_Updates.empty());
}

TEST_F(KiDataApplyTest, ShortAndEmptySideFilesEmptyTheComment)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt");
    // Three lines leave nothing for the comment, so the old one is emptied rather than kept. The
    // blank second line does no harm.
    ASSERT_TRUE(KiBesideFile(*pDocument).WriteText(L"Neu\n\n13.02.2024"));
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Neu");
    EXPECT_EQ(pDocument->GetDatum(), New);
    EXPECT_EQ(pDocument->GetKommentar(), L"");

    pDocument->SetKommentar(L"Wieder");
    // An empty side file still counts as present, so the clipboard is not consulted. The missing
    // first line keeps the designation, while the comment is emptied again.
    ASSERT_TRUE(KiBesideFile(*pDocument).WriteText(L""));
    m_Clipboard.text = L"Vom Clipboard";
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Neu");
    EXPECT_EQ(pDocument->GetKommentar(), L"");
}

TEST_F(KiDataApplyTest, AnUnreadableSideFileDoesNotFallBackToTheClipboard)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt");
    // A folder in the side file's place makes the path exist but impossible to read as a file.
    std::filesystem::create_directory(std::string(CStringA(KiBesideFile(*pDocument)).GetString()));
    // This text would be valid data, so if it were used, the changed designation and comment would
    // show it.
    m_Clipboard.text = L"Vom Clipboard\n\n13.02.2024\nText";
    CString text;
    EXPECT_FALSE(ReadKiData(*pDocument, text));
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Alt");
    EXPECT_EQ(pDocument->GetKommentar(), L"Alt");
    EXPECT_TRUE(m_Boxes.Shown().empty());
}

TEST_F(KiDataApplyTest, WithoutASideFileTheClipboardIsApplied)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt");
    // With neither a side file nor clipboard text the call does nothing.
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Alt");
    EXPECT_FALSE(Changed());

    // The blank third line is accepted as "no date": no warning comes, and the date flag stays 0.
    // CR LF separates the lines just as a bare line feed does.
    m_Clipboard.text = L"Aus_der_Zwischenablage\r\nName\r\n\r\nText";
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Aus der Zwischenablage");
    EXPECT_EQ(pDocument->GetDatumsangabe(), 0);
    EXPECT_EQ(pDocument->GetKommentar(), L"Text\r\n");
}

TEST_F(KiDataApplyTest, ATitleWithBlanksFindsTheSideFileOfEitherPlace)
{
    // The blank in the file name makes the two possible side file paths differ, which the
    // assertion below confirms before the test relies on it.
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt", L"Neue Rechnung.tif");
    const CFilename besideFile = KiBesideFile(*pDocument);
    const CFilename besideSanitised = SideFilePath(*pDocument, SideFile::KiAnswer);
    ASSERT_NE(besideFile, besideSanitised);
    m_Clipboard.text = L"Clipboard";

    // At first only the file under the second path exists, and it is found before the clipboard is
    // tried.
    ASSERT_TRUE(besideSanitised.WriteText(L"Bereinigt"));
    CString text;
    ASSERT_TRUE(ReadKiData(*pDocument, text));
    EXPECT_EQ(text, L"Bereinigt");

    // Once both files exist, the one beside the document's own file takes precedence.
    ASSERT_TRUE(besideFile.WriteText(L"Neben der Datei"));
    ASSERT_TRUE(ReadKiData(*pDocument, text));
    EXPECT_EQ(text, L"Neben der Datei");
}

TEST_F(KiDataApplyTest, AnOldOneByteSideFileReadsAsWindows1252)
{
    CDokumentendatei* pDocument = Document(L"Alt", L"Alt");
    // The bytes FC and DF are ü and ß in Windows-1252, and they do not form valid UTF-8 here. The
    // literal is split before the final e because the hex escape would otherwise take that letter
    // as a further digit.
    CScratchFolder::Write(std::string(CStringA(KiBesideFile(*pDocument)).GetString()),
                          "M\xfcller\r\n\r\n\r\nGr\xfc\xdf"
                          "e");
    ApplyKiDataFromFileOrClipboard(*pDocument);
    EXPECT_EQ(pDocument->GetBezeichnung(), L"Müller");
    EXPECT_EQ(pDocument->GetKommentar(), L"Grüße\r\n");
}
} // namespace
