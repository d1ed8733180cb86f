// Where a document's recognised text is found: beside its file with ".txt", then ".TXT",
// then the same beside the sanitised path; the first place that is there is the one,
// even when it cannot be read. Reading the text and asking for its file agree.
#include "DocumentTestSupport.h"

#include "documents/RecognizedText.h"
#include "foundation/system/files/TextFileReading.h"
#include "platform/File.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
struct PlacesCase
{
    std::vector<std::pair<std::string, std::string>> Files; // name and content; "/" makes a folder
    std::string Place;                                      // empty: none
    const wchar_t* Text;
};

const PlacesCase PlacesCases[] = {
    {{}, "", L""},
    {{{"Scan 1.txt", "klein"}}, "Scan 1.txt", L"klein"},
    {{{"Scan 1.TXT", "groß"}}, "Scan 1.TXT", L"groß"},
    {{{"Scan 1.txt", "klein"}, {"Scan 1.TXT", "groß"}}, "Scan 1.txt", L"klein"},
    {{{"Scan_1.txt", "saniert"}}, "Scan_1.txt", L"saniert"},
    {{{"Scan_1.TXT", "saniert groß"}}, "Scan_1.TXT", L"saniert groß"},
    {{{"Scan 1.TXT", "groß"}, {"Scan_1.txt", "saniert"}}, "Scan 1.TXT", L"groß"},
    // A place that is there but no file to read ends the search with no text.
    {{{"Scan 1.txt", "/"}, {"Scan_1.txt", "saniert"}}, "Scan 1.txt", L""},
    {{{"Scan 1.txt", "/"}, {"Scan 1.TXT", "groß"}}, "Scan 1.txt", L""},
};

class RecognizedTextPlacesTest : public DocumentTest
{
protected:
    void Make(const std::pair<std::string, std::string>& file)
    {
        if (file.second == "/")
            std::filesystem::create_directory(m_Folder / file.first);
        else
            CScratchFolder::Write(m_Folder / file.first, file.second);
    }
    CString At(const std::string& name) const { return CString((m_Folder / name).c_str()); }
};

TEST_F(RecognizedTextPlacesTest, TheFirstPlaceThereHoldsTheText)
{
    for (const PlacesCase& c : PlacesCases)
    {
        const std::string files = c.Files.empty() ? std::string("none") : c.Files.front().first;
        for (const auto& file : c.Files)
            Make(file);
        CDokumentendatei record;
        record.SetDateiname(At("Scan 1.tif"));
        EXPECT_EQ(RecognizedTextFile(record), c.Place.empty() ? CString() : At(c.Place)) << files;
        EXPECT_EQ(ReadRecognizedText(record), CString(c.Text)) << files;
        for (const auto& file : c.Files)
            std::filesystem::remove(m_Folder / file.first);
    }
}

TEST_F(RecognizedTextPlacesTest, ATextHeldElsewhereIsReadAsNoneAndTheNextPlaceIsNotAsked)
{
    CScratchFolder::Write(m_Folder / "Scan 1.txt", "gesperrt");
    CScratchFolder::Write(m_Folder / "Scan 1.TXT", "daneben");
    CDokumentendatei record;
    record.SetDateiname(At("Scan 1.tif"));
    CFile held;
    ASSERT_TRUE(held.Open(At("Scan 1.txt"), CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_EQ(RecognizedTextFile(record), At("Scan 1.txt"));
    EXPECT_EQ(ReadRecognizedText(record), CString());
    held.Close();
    EXPECT_EQ(ReadRecognizedText(record), CString(L"gesperrt"));
}
} // namespace
