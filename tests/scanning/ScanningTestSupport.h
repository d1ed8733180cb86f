/*
 * Gives the scanning tests an environment of their own and puts back the global options they
 * change. SetUp makes the folder and saves the options; TearDown stops the OCR queue before it
 * takes away the window, the options and the folder. The recording window guards the OCR, AI and
 * WIA reports with a mutex and hands out copies, so a test can look while reports still come in. A
 * derived fixture with its own steps runs the base SetUp first and the base TearDown last.
 */
#pragma once
// A fresh folder per test, a stand-in tesseract copied into it (with its own "tessdata"
// folder) and a main window that records what the text recognition reports.

#include "options/Options.h"
#include "platform/CString.h"
#include "scanning/OcrQueue.h"
#include "shell/MainWindowReports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

class RecordingMainWindow : public IMainWindowReports
{
public:
    struct Finished
    {
        int failed;
        CString text;
    };

    void PostOcrFinished(int failed, std::unique_ptr<CString> pError) override
    {
        std::lock_guard lock(m_mutex);
        // A missing error text is stored as an empty string, so tests can't tell the two apart.
        m_finished.push_back({failed, pError ? *pError : CString()});
    }
    void PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult) override
    {
        std::lock_guard lock(m_mutex);
        // The result is copied out of the pointer, which therefore must not be null.
        m_aiResults.push_back(*pResult);
    }
    void PostAiBatchProgress(int, int) override {}
    void PostScanPage(int) override {}
    void PostTwain32Done(std::unique_ptr<Twain32ScanResult>) override {}
    void PostWiaDone(std::unique_ptr<WiaScanResult> pResult) override
    {
        std::lock_guard lock(m_mutex);
        m_wiaResults.push_back(*pResult);
    }
    void PostAiStatus(int, std::unique_ptr<CString>) override {}
    void SetMessageText(const CString&) override {}
    // The second argument ends up as path and the flag as followPage in LastScanned, whatever the
    // parameter names say.
    void AddLastScannedDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag) override
    {
        m_lastScanned.push_back({pDocument, pageText, flag});
    }
    void RefreshScanStatus() override { ++m_scanStatusRefreshes; }

    std::vector<Finished> FinishedReports()
    {
        std::lock_guard lock(m_mutex);
        return m_finished;
    }
    std::vector<WiaScanResult> WiaResults()
    {
        std::lock_guard lock(m_mutex);
        return m_wiaResults;
    }
    std::vector<CKiAnalysisResult> AiResults()
    {
        std::lock_guard lock(m_mutex);
        return m_aiResults;
    }
    struct LastScanned
    {
        CTreeEntry* pDocument;
        CString path;
        BOOL followPage;
    };
    // This list and the counter below are outside the mutex, so they suit calls made on the test's
    // own thread.
    std::vector<LastScanned> m_lastScanned;
    int m_scanStatusRefreshes = 0;

private:
    std::mutex m_mutex;
    std::vector<Finished> m_finished;
    std::vector<CKiAnalysisResult> m_aiResults;
    std::vector<WiaScanResult> m_wiaResults;
};

class ScanningTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique ending over the X characters, so it needs a buffer it may
        // change.
        std::string pattern = (std::filesystem::temp_directory_path() / "scanning-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        std::filesystem::create_directories(Native("log"));
        setenv("STUB_TESSERACT_LOG", Native("log").c_str(), 1);
        // Cleared so that a delay or failure asked for by an earlier test does not reach this one.
        unsetenv("STUB_TESSERACT_SLEEP");
        unsetenv("STUB_TESSERACT_FAIL");
        m_savedTesseract = g_Options.Gettesseract();
        m_savedParameters = g_Options.GetParameter_tesseract();
        m_savedOcr = g_Options.GetOcrAutoNachScan();
        m_savedAi = g_Options.GetKiAutoNachScan();
    }
    void TearDown() override
    {
        // The queue goes first: a job still at work could otherwise meet restored options or a
        // deleted folder.
        ShutdownOcrQueue();
        SetOcrTimeout(0);
        SetMainWindowReports(nullptr);
        g_Options.Settesseract(m_savedTesseract);
        g_Options.SetParameter_tesseract(m_savedParameters);
        g_Options.SetOcrAutoNachScan(m_savedOcr);
        g_Options.SetKiAutoNachScan(m_savedAi);
        std::filesystem::remove_all(m_root);
    }

    std::string Native(const std::string& below) const { return m_root + "/" + below; }
    CString At(const std::string& below) const { return FromUTF8(Native(below)); }

    // The stand-in as "ocr/tesseract" beside "ocr/tessdata", named by the option.
    CString InstallStubTesseract()
    {
        std::filesystem::create_directories(Native("ocr/tessdata"));
        // copy_file throws when the target is already there, so this can be called once per test.
        std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/stub-tesseract", Native("ocr/tesseract"));
        // The copy has to be executable, whatever mode the test data was checked out with.
        std::filesystem::permissions(Native("ocr/tesseract"), std::filesystem::perms::owner_all);
        g_Options.Settesseract(At("ocr/tesseract"));
        return At("ocr/tesseract");
    }
    void WriteFile(const std::string& name, const std::string& bytes = "x") const
    {
        // The name may contain folders, as in "in/a.tif"; they are made on the way.
        std::filesystem::create_directories(std::filesystem::path(Native(name)).parent_path());
        std::ofstream(Native(name), std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Native(name)); }
    // A file that does not exist gives an empty list, just like an empty one.
    std::vector<std::string> Lines(const std::string& name) const
    {
        std::ifstream file(Native(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    std::string m_root;
    // SetUp does not register this window; a test that wants its reports passes it to
    // SetMainWindowReports.
    RecordingMainWindow m_mainWindow;

private:
    CFilename m_savedTesseract;
    CString m_savedParameters;
    int m_savedOcr = 0;
    int m_savedAi = 0;
};
