// 6062 for real: pages below the marked record get their text files from the installed
// tesseract, through the batch walk the recognition registers as the program does. The
// batch is not waited for, so the tests poll.

#include "../../documents/DocumentFolderFixture.h"
#include "../../documents/ocr/OcrFixture.h"

#include "documents/ocr/OcrRegistration.h"
#include "model/TreeModelShell.h"
#include "options/Options.h"
#include "app/commands/DocumentBatchCommands.h"
#include "support/core/WaitBound.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
class RealRecognitionTest : public DocumentFolderTest
{
protected:
    RealRecognitionTest()
    {
        RegisterDocumentRecognition();
        SetTreeModelShell(&m_Shell);
        g_Options.Settesseract(CFilename());
        g_Options.SetParameter_tesseract(L"-l deu --tessdata-dir \"%OCRDIR%/tessdata\"");
    }
    ~RealRecognitionTest() override { SetTreeModelShell(nullptr); }

    // The page's text once it holds the word, or what it held when the wait's bound passed:
    // longer than other waits, tesseract reads on one thread under the tests.
    std::string WaitForText(const std::string& name, const std::string& word)
    {
        std::string words;
        WaitUntil(
            [&]
            {
                if (!FileThere(name))
                    return false;
                std::ifstream text(PathInFolder(name));
                words.assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
                return words.find(word) != std::string::npos;
            },
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); },
            WaitBound(std::chrono::seconds(150)));
        return words;
    }

    CProgressShell m_Shell;
};
} // namespace

TEST_F(RealRecognitionTest, TheMarkedFoldersPageGetsItsWordsFromTesseract)
{
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/printed-words.png",
                               PathInFolder("Seite.png"));
    AddDocument(L"Seite", L"Seite.png", false);
    RunOcrForMarkedEntry(m_Document.get(), m_pOrdner);
    const std::string words = WaitForText("Seite.txt", "Hamburg");
    EXPECT_NE(words.find("Rechnung Nummer"), std::string::npos) << words;
    EXPECT_EQ(m_Shell.Log.Titles, std::vector<CString>{L"Texterkennung..."});
}

TEST_F(RealRecognitionTest, TheWalkFromTheProjectGivesBothUnrecognisedPagesTheirText)
{
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/german-page.png",
                               PathInFolder("Brief.png"));
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/printed-words.png",
                               PathInFolder("Rechnung.png"));
    CDokumentendatei* pLetter = AddDocument(L"Brief", L"Brief.png", false);
    CDokumentendatei* pInvoice = AddDocument(L"Rechnung", L"Rechnung.png", false);

    RunOcrForMarkedEntry(m_Document.get(), m_Document->GetProjekt());

    EXPECT_EQ(pLetter->GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_EQ(pInvoice->GetWurdeMitTexterkennungBearbeitet(), 1);
    const std::string letter = WaitForText("Brief.txt", "Maße");
    const std::string invoice = WaitForText("Rechnung.txt", "Hamburg");
    EXPECT_NE(letter.find("Rechnung für Möbel"), std::string::npos) << letter;
    EXPECT_NE(invoice.find("Rechnung Nummer"), std::string::npos) << invoice;
}
