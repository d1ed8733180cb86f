// 6062 for real: a folder holding a printed page gets the page's text file from the
// installed tesseract. The batch is not waited for, so the test polls.

#include "../../documents/DocumentFolderFixture.h"
#include "../../documents/ocr/OcrFixture.h"

#include "model/TreeModelShell.h"
#include "options/Options.h"
#include "shell/commands/DocumentBatchCommands.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
class RealRecognitionTest : public DocumentFolderTest
{
protected:
    // The shell is a member, so it exists before this body runs, and the destructor's body clears
    // the pointer before the member goes. The global pointer therefore does not outlive its
    // object.
    RealRecognitionTest() { SetTreeModelShell(&m_Shell); }
    ~RealRecognitionTest() override { SetTreeModelShell(nullptr); }
    CProgressShell m_Shell;
};
} // namespace

TEST_F(RealRecognitionTest, TheMarkedFoldersPageGetsItsWordsFromTesseract)
{
    g_Options.Settesseract(CFilename());
    g_Options.SetParameter_tesseract(L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"");
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/printed-words.png", PathInFolder("Seite.png"));
    AddDocument(L"Seite", L"Seite.png", false);
    RunOcrForMarkedEntry(m_Document.get(), m_pOrdner);
    // A steady clock keeps the limit at 150 seconds even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(150);
    std::string words;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (FileThere("Seite.txt"))
        {
            std::ifstream text(PathInFolder("Seite.txt"));
            // The file may be there before all its text is, so each round reads it afresh and
            // replaces the earlier words. Only "Hamburg" ends the wait early.
            words.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
            if (words.find("Hamburg") != std::string::npos)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // After a timeout the words hold what was read last, or nothing if no file came, and the
    // message prints them.
    EXPECT_NE(words.find("Rechnung Nummer"), std::string::npos) << words;
    // Comparing the whole list also demands that the title was shown exactly once.
    EXPECT_EQ(m_Shell.Log.Titles, std::vector<CString>{L"Texterkennung..."});
}
