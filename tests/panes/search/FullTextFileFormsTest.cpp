// The full-text search reads the recognised text in every form the text reader takes:
// UTF-8 with and without its mark, Windows-1252, UTF-16 after FF FE; it compares by the
// one upper-casing rule, umlauts and sharp s in every case, with CR LF, LF CR and lone CR
// as one line end; and a word is found wherever it lies in a long file, at its start, at
// its end and across the places where the reader takes the next piece of the file. The
// text is searched at the first of its places that is there, also while another file
// object holds it.
#include "SearchFixture.h"

#include "foundation/text/encodings/Windows1252.h"
#include "platform/File.h"

#include <algorithm>
#include <string>

namespace
{
std::string Utf8(const wchar_t* text)
{
    return ToUTF8(CString(text));
}

std::string Cp1252(const wchar_t* text)
{
    std::string bytes;
    for (const wchar_t* p = text; *p != 0; ++p)
        bytes += WideToWindows1252(*p);
    return bytes;
}

std::string Utf16(const wchar_t* text)
{
    std::string bytes = "\xFF\xFE";
    for (const wchar_t* p = text; *p != 0; ++p)
    {
        bytes += static_cast<char>(*p & 0xFF);
        bytes += static_cast<char>((*p >> 8) & 0xFF);
    }
    return bytes;
}

const std::string Mark = "\xEF\xBB\xBF";

// The bytes with the piece put in so that it begins at that place of the file, the rest
// filled with blanks and dashes up to the length.
std::string Placed(const std::string& piece, size_t at, size_t length, const std::string& start = {})
{
    std::string bytes = start;
    while (bytes.size() < at)
        bytes += bytes.size() % 2 == 0 ? ' ' : '-';
    bytes += piece;
    while (bytes.size() < length)
        bytes += bytes.size() % 2 == 0 ? ' ' : '-';
    return bytes;
}

struct FileCase
{
    std::string Name;
    std::string Bytes;
    const wchar_t* Typed;
    bool Found;
};

std::vector<FileCase> FormsAndCases()
{
    std::vector<FileCase> cases;
    const wchar_t* const text = L"Die Müllgebühren der Straße, Öl und Ärger über Übel";
    const std::pair<std::string, std::string> forms[] = {
        {"UTF-8", Utf8(text)},
        {"UTF-8 with mark", Mark + Utf8(text)},
        {"Windows-1252", Cp1252(text)},
        {"Windows-1252 after the mark", Mark + Cp1252(text)},
        {"UTF-16", Utf16(text)},
    };
    const std::pair<const wchar_t*, bool> typed[] = {
        {L"müllgebühren", true},
        {L"MÜLLGEBÜHREN", true},
        {L"MüLlGeBüHrEn", true},
        {L"mÜllgebÜhren", true},
        {L"straße", true},
        {L"STRAßE", true},
        {L"StRaßE", true},
        {L"öl", true},
        {L"ÖL", true},
        {L"ärger", true},
        {L"ÄRGER", true},
        {L"übel", true},
        {L"ÜBEL", true},
        {L"über übel", true},
        {L"\"ärger über\"", true},
        {L"die", true},
        {L"ÜBEL ärger öl straße müll die", true},
        // Sharp s has no capital of its own, and a letter with umlaut is not its base letter.
        {L"STRASSE", false},
        {L"ẞ", false},
        {L"mullgebuhren", false},
        {L"muellgebuehren", false},
        {L"übel heizöl", false},
        {L"\"ärger  über\"", false},
        {L"übelx", false},
    };
    for (const auto& [formName, bytes] : forms)
        for (const auto& [word, found] : typed)
            cases.push_back({formName, bytes, word, found});

    // The capital sharp s and the letters whose capital is a plain letter.
    cases.push_back({"capital sharp s", Utf8(L"GROẞE Straße"), L"ẞ", true});
    cases.push_back({"capital sharp s is no sharp s", Utf8(L"GROẞE"), L"große", false});
    cases.push_back({"dotless i", Utf8(L"ıch und ſie"), L"ICH SIE", true});
    cases.push_back({"dotless i in a word", Utf8(L"Rechnungsbetrıebe"), L"BETRIEBE", true});
    cases.push_back({"long s in a word", Utf8(L"Grundſteuerbeſcheid"), L"grundsteuerbescheid", true});
    cases.push_back({"the word's end only", Utf8(L"Hundesteuerbescheid"), L"grundsteuerbescheid", false});
    cases.push_back({"the word's end at the start", Utf8(L"rundsteuerbescheid"), L"grundsteuerbescheid", false});
    cases.push_back({"the whole word at the start", Utf8(L"Grundsteuerbescheid"), L"grundsteuerbescheid", true});
    cases.push_back({"long s typed is a plain s", Utf8(L"Grundsteuer"), L"grundſteuer", true});
    cases.push_back({"y with diaeresis typed small", Utf8(L"GRÖßE Ÿ"), L"ÿ", true});
    cases.push_back({"y with diaeresis in UTF-8", Utf8(L"aÿb"), L"AŸB", true});
    cases.push_back({"y with diaeresis in Windows-1252", Cp1252(L"aÿb aŸb"), L"aÿb", true});
    cases.push_back({"micro sign and mu", Utf8(L"5 μm"), L"µM", true});
    cases.push_back({"euro sign in Windows-1252", Cp1252(L"12 € netto"), L"€ NETTO", true});
    cases.push_back({"euro sign in UTF-8", Utf8(L"12 € netto"), L"€ netto", true});

    // Bytes that are no UTF-8 make the whole file Windows-1252: the UTF-8 of an umlaut is
    // then two letters.
    cases.push_back({"UTF-8 with one stray byte", Utf8(L"Müll ") + "\xFF", L"müll", false});
    cases.push_back({"UTF-8 with one stray byte, as letters", Utf8(L"Müll ") + "\xFF", L"MÃ¼LL", true});
    cases.push_back({"UTF-8 with one stray byte, plain word", Utf8(L"Müll Abfuhr ") + "\xFF", L"abfuhr", true});
    cases.push_back({"cut sequence at the end", Utf8(L"Müll ") + "\xC3", L"müll", false});
    cases.push_back({"overlong form", Utf8(L"Müll ") + "\xC0\xAF", L"müll", false});
    cases.push_back({"mark bytes are no letters", Mark + Cp1252(L"Öl"), L"ï»¿öl", false});
    cases.push_back({"mark bytes are no letters in UTF-8", Mark + Utf8(L"Öl"), L"»", false});
    cases.push_back({"mark inside the text", Utf8(L"Öl") + Mark, L"Öl\uFEFF", true});
    cases.push_back({"UTF-16 with an odd last byte", Utf16(L"Öl") + "x", L"ÖL", true});
    cases.push_back({"UTF-16 surrogate pair", Utf16(L"a\xD834\xDD1E"), L"A\U0001D11E", true});
    cases.push_back({"only the mark", Mark, L"a", false});
    cases.push_back({"empty file", "", L"a", false});
    cases.push_back({"zero byte before the word", std::string("\0Müll", 6), L"müll", true});
    cases.push_back({"zero byte in Windows-1252", std::string("\0M\xFCll", 5), L"müll", true});

    // Line ends: a word never runs across one, unless it holds a line end itself, which
    // then stands for CR LF, LF CR, LF or a lone CR alike.
    const std::pair<std::string, std::string> lineEnds[] = {
        {"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}, {"LF CR", "\n\r"}};
    for (const auto& [endName, ending] : lineEnds)
    {
        cases.push_back({"line end " + endName, Utf8(L"Müll") + ending + Utf8(L"gebühren"),
                         L"müllgebühren", false});
        cases.push_back({"line end in the word " + endName,
                         Utf8(L"Müll") + ending + Utf8(L"gebühren"), L"müll\ngebühren", true});
        cases.push_back({"line end in the word, Windows-1252",
                         Cp1252(L"Müll") + ending + Cp1252(L"gebühren"), L"MÜLL\nGEBÜHREN", true});
        cases.push_back({"line end in the word, blank typed", Utf8(L"Müll") + ending + Utf8(L"gebühren"),
                         L"\"müll gebühren\"", false});
        cases.push_back({"carriage return in the word", Utf8(L"Müll") + ending + Utf8(L"gebühren"),
                         L"müll\rgebühren", false});
        cases.push_back({"line end before the word", ending + Utf8(L"Müll") + ending, L"müll", true});
    }
    cases.push_back({"CR LF CR is one line end", Utf8(L"Müll\r\n\rgebühren"), L"müll\ngebühren", true});
    cases.push_back({"CR CR LF is two line ends", Utf8(L"Müll\r\r\ngebühren"), L"müll\n\ngebühren", true});
    cases.push_back({"CR CR LF is not one", Utf8(L"Müll\r\r\ngebühren"), L"müll\ngebühren", false});
    cases.push_back({"LF LF is two", Utf8(L"Müll\n\ngebühren"), L"müll\ngebühren", false});
    cases.push_back({"line end in UTF-16", Utf16(L"Müll\r\ngebühren"), L"müll\ngebühren", true});
    cases.push_back({"line end typed in UTF-16", Utf16(L"Müll\r\ngebühren"), L"müllgebühren", false});

    // At the start and at the end of the file.
    cases.push_back({"at the start", Utf8(L"Müllgebühren 2024"), L"müllgebühren", true});
    cases.push_back({"at the start after the mark", Mark + Utf8(L"Müllgebühren"), L"müllgebühren", true});
    cases.push_back({"at the end", Utf8(L"2024 Müllgebühren"), L"müllgebühren", true});
    cases.push_back({"cut at the end", Utf8(L"2024 Müllgebühre"), L"müllgebühren", false});
    cases.push_back({"the whole file", Cp1252(L"Ü"), L"ü", true});
    return cases;
}

// Long files: the word in UTF-8 and Windows-1252 across each of the first places where the
// reader may take the next piece of the file, cut between any two of its bytes.
std::vector<FileCase> LongFileCases()
{
    std::vector<FileCase> cases;
    const size_t length = 300 * 1024;
    const std::string utf8 = Utf8(L"Müllgebühren");
    const std::string cp1252 = Cp1252(L"Müllgebühren");
    for (size_t boundary : {size_t{4096}, size_t{8192}, size_t{16384}, size_t{32768}, size_t{65536},
                            size_t{131072}, size_t{196608}, size_t{262144}})
    {
        for (size_t cut = 0; cut <= utf8.size(); ++cut)
            cases.push_back({"UTF-8 across " + std::to_string(boundary) + " cut " + std::to_string(cut),
                             Placed(utf8, boundary - cut, length), L"MÜLLGEBÜHREN", true});
        for (size_t cut = 0; cut <= cp1252.size(); ++cut)
            cases.push_back({"Windows-1252 across " + std::to_string(boundary) + " cut " + std::to_string(cut),
                             Placed(cp1252, boundary - cut, length), L"müllgebühren", true});
        cases.push_back({"UTF-8 with mark across " + std::to_string(boundary),
                         Placed(utf8, boundary - 4, length, Mark), L"müllgebühren", true});
        cases.push_back({"dotless i across " + std::to_string(boundary),
                         Placed(Utf8(L"Betrıebe"), boundary - 5, length), L"betriebe", true});
        cases.push_back({"line end in the word across " + std::to_string(boundary),
                         Placed(Utf8(L"Müll\r\ngebühren"), boundary - 5, length), L"müll\ngebühren", true});
    }
    cases.push_back({"long UTF-8 at its end", Placed(utf8, length - utf8.size(), length), L"müllgebühren", true});
    cases.push_back({"long UTF-8 at its start", Placed(utf8, 0, length), L"müllgebühren", true});
    cases.push_back({"long UTF-8 cut at its end", Placed(utf8.substr(0, utf8.size() - 1), length - utf8.size() + 1, length),
                     L"müllgebühren", false});
    // Characters of two, three and four bytes cut by each place keep the file UTF-8.
    for (const wchar_t* character : {L"ü", L"€", L"\U0001D11E"})
        for (size_t boundary : {size_t{4096}, size_t{65536}, size_t{131072}})
            for (size_t cut = 1; cut < Utf8(character).size(); ++cut)
                cases.push_back({"character cut at " + std::to_string(boundary),
                                 Placed(Utf8(character), boundary - cut, length) + utf8, L"müllgebühren", true});
    // A stray byte far behind the word still makes the file Windows-1252.
    cases.push_back({"stray byte far behind", Placed(utf8, 100, length) + "\xFF", L"müllgebühren", false});
    cases.push_back({"stray byte far behind, plain word", Placed("Abfuhr", 100, length) + "\xFF", L"ABFUHR", true});
    cases.push_back({"stray byte far before", "\xFF" + Placed(cp1252, length - 20, length), L"müllgebühren", true});
    cases.push_back({"words far apart", Placed(utf8, 10, length) + Utf8(L" Heizöl"), L"heizöl müllgebühren", true});
    cases.push_back({"words far apart, one missing", Placed(utf8, 10, length) + Utf8(L" Heizöl"),
                     L"heizöl müllgebühren strom", false});
    cases.push_back({"long UTF-16", Utf16(L"x") + Placed(std::string(1, '\0'), 0, 2 * length) +
                                        Utf16(L"Öl").substr(2),
                     L"öl", true});
    return cases;
}

class FullTextFileFormsTest : public SearchFixture
{
protected:
    FullTextFileFormsTest()
    {
        // A name that none of the typed words is in, so only the text can be a hit.
        AddDocument(L"#", L"fund.tif");
        Mode = 1;
    }

    bool Found(const FileCase& c)
    {
        CScratchFolder::Write(PathInFolder("fund.txt"), c.Bytes);
        SearchText = c.Typed;
        RunSearchNow();
        const std::vector<CString> names = RowNames();
        return std::find(names.begin(), names.end(), CString(L"#")) != names.end();
    }
};

TEST_F(FullTextFileFormsTest, EveryFormOfTextFileIsSearchedAsItsTextReads)
{
    for (const FileCase& c : FormsAndCases())
        EXPECT_EQ(Found(c), c.Found) << c.Name << ", typed " << ToUTF8(CString(c.Typed));
}

TEST_F(FullTextFileFormsTest, AWordIsFoundWhereverItLiesInALongFile)
{
    for (const FileCase& c : LongFileCases())
        EXPECT_EQ(Found(c), c.Found) << c.Name << ", typed " << ToUTF8(CString(c.Typed));
}

} // namespace

namespace
{
struct PlaceCase
{
    std::vector<std::pair<std::string, std::string>> Files; // name and content; "/" makes a folder
    bool Found;
};

// The text is searched at the first of its places that is there: beside the file with
// ".txt", with ".TXT", then both beside the sanitised path; a place that is there but no
// file to read ends the search of the text.
const PlaceCase PlaceCases[] = {
    {{{"fund 1.txt", "Müll"}}, true},
    {{{"fund 1.TXT", "Müll"}}, true},
    {{{"fund_1.txt", "Müll"}}, true},
    {{{"fund_1.TXT", "Müll"}}, true},
    {{{"fund 1.txt", "Rest"}, {"fund 1.TXT", "Müll"}}, false},
    {{{"fund 1.TXT", "Rest"}, {"fund_1.txt", "Müll"}}, false},
    {{{"fund 1.txt", "/"}, {"fund 1.TXT", "Müll"}}, false},
    {{{"fund 1.txt", "/"}, {"fund_1.txt", "Müll"}}, false},
    {{{"fund_1.txt", "/"}, {"fund_1.TXT", "Müll"}}, false},
    {{}, false},
};

using FullTextPlacesTest = SearchFixture;

TEST_F(FullTextPlacesTest, TheTextIsSearchedAtTheFirstOfItsPlacesThatIsThere)
{
    AddDocument(L"#", L"fund 1.tif");
    Mode = 1;
    SearchText = L"müll";
    for (const PlaceCase& c : PlaceCases)
    {
        for (const auto& [name, content] : c.Files)
            if (content == "/")
                std::filesystem::create_directory(PathInFolder(name));
            else
                CScratchFolder::Write(PathInFolder(name), content);
        RunSearchNow();
        const std::vector<CString> names = RowNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), CString(L"#")) != names.end(), c.Found)
            << (c.Files.empty() ? std::string("none") : c.Files.front().first);
        for (const auto& file : c.Files)
            std::filesystem::remove(PathInFolder(file.first));
    }
}
} // namespace

namespace
{
// The search only reads, so it takes no lock and is not kept out by one: a text that
// another file object holds is searched all the same.
TEST_F(FullTextPlacesTest, ATextHeldByAnotherFileObjectIsSearched)
{
    AddDocument(L"#", L"fund 1.tif");
    Mode = 1;
    SearchText = L"müll";
    CScratchFolder::Write(PathInFolder("fund 1.txt"), "Müll");
    CFile held;
    ASSERT_TRUE(held.Open(CString(PathInFolder("fund 1.txt").c_str()), CFile::modeRead | CFile::shareDenyWrite));
    RunSearchNow();
    const std::vector<CString> names = RowNames();
    EXPECT_NE(std::find(names.begin(), names.end(), CString(L"#")), names.end());
}
} // namespace
