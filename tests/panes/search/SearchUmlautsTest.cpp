// German words are found whatever their case, umlauts and sharp s included, in each
// place the two word searches look: typed into the pane, searched now, read from the rows.
#include "SearchFixture.h"

#include <string>

namespace
{
enum class Place
{
    Bezeichnung,
    Keywort,
    Kommentar,
    RecognizedUtf8,
    RecognizedWindows1252,
};

struct Where
{
    int Mode;
    Place Field;
};

// The places of "Bezeichnung" (mode 0) and of "Volltextsuche" (mode 1); the recognised
// text is written once as UTF-8 and once as an older file in Windows-1252.
const Where Places[] = {
    {0, Place::Bezeichnung},           {0, Place::Keywort}, {0, Place::Kommentar},
    {1, Place::Bezeichnung},           {1, Place::Keywort}, {1, Place::RecognizedUtf8},
    {1, Place::RecognizedWindows1252},
};

struct WordCase
{
    const wchar_t* Typed;
    const wchar_t* Stored;
    bool Found;
};

const WordCase Words[] = {
    {L"müllgebühren", L"Müllgebühren 2024", true},
    {L"MÜLLGEBÜHREN", L"Müllgebühren 2024", true},
    {L"Müllgebühren", L"MÜLLGEBÜHREN", true},
    {L"mÜllGEbühren", L"die müllgebühren", true},
    {L"heizöl", L"Rechnung Heizöl", true},
    {L"öl ärzte", L"Ärztekammer Heizöl", true},
    {L"ÜBERWEISUNG", L"Überweisung", true},
    {L"straße", L"Hauptstraße 5", true},
    {L"STRAßE", L"Hauptstraße 5", true},
    {L"\"grüße aus\"", L"Viele Grüße aus München", true},
    // Sharp s has no capital of its own and a letter with umlaut is not its base letter.
    {L"STRASSE", L"Hauptstraße 5", false},
    {L"arzte", L"Ärztekammer", false},
    {L"aerzte", L"Ärztekammer", false},
    {L"müllgebühren heizöl", L"Müllgebühren", false},
};

std::string Windows1252(const CString& text)
{
    std::string bytes;
    for (int i = 0; i < text.GetLength(); ++i)
        bytes += static_cast<char>(text[i]); // the umlauts and ß of Latin-1 have these bytes there too
    return bytes;
}

class SearchUmlautsTest : public SearchFixture
{
protected:
    std::vector<CString> SearchIn(const Where& where, const WordCase& word)
    {
        const bool named = where.Field == Place::Bezeichnung;
        CDokumentendatei* pDocument = AddDocument(named ? word.Stored : L"Treffer", L"fund.tif");
        if (where.Field == Place::Keywort)
            pDocument->SetKeywort(word.Stored);
        if (where.Field == Place::Kommentar)
            pDocument->SetKommentar(word.Stored);
        if (where.Field == Place::RecognizedUtf8)
            CScratchFolder::Write(PathInFolder("fund.txt"), ToUTF8(word.Stored));
        if (where.Field == Place::RecognizedWindows1252)
            CScratchFolder::Write(PathInFolder("fund.txt"), Windows1252(word.Stored));
        SearchText = word.Typed;
        Mode = where.Mode;
        RunSearchNow();
        std::vector<CString> names = RowNames();
        pDocument->Delete();
        std::filesystem::remove(PathInFolder("fund.txt"));
        return names;
    }
};

TEST_F(SearchUmlautsTest, GermanWordsAreFoundInEveryCaseInEachPlaceOfTheWordSearches)
{
    for (const Where& where : Places)
        for (const WordCase& word : Words)
        {
            SCOPED_TRACE(testing::Message()
                         << "mode " << where.Mode << ", place " << static_cast<int>(where.Field) << ", typed "
                         << ToUTF8(word.Typed) << ", stored " << ToUTF8(word.Stored));
            const CString name =
                where.Field == Place::Bezeichnung ? CString(word.Stored) : CString(L"Treffer");
            EXPECT_EQ(SearchIn(where, word),
                      word.Found ? std::vector<CString>{name} : std::vector<CString>{});
        }
}

// The comment is no place of the full-text search, nor the recognised text one of the
// designation search.
TEST_F(SearchUmlautsTest, EachModeLooksOnlyInItsOwnPlaces)
{
    const WordCase word{L"müllgebühren", L"Müllgebühren", true};
    EXPECT_EQ(SearchIn({1, Place::Kommentar}, word), std::vector<CString>{});
    EXPECT_EQ(SearchIn({0, Place::RecognizedUtf8}, word), std::vector<CString>{});
}
} // namespace
