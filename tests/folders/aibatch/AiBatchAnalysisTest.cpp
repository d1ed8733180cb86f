// Command 12090 on a temporary tree of real documents with ".txt" and ".ki" files: what
// it offers the analysis, what the worker reports, and what a second run offers again.
// The AI client is a fake; the message boxes are scripted.
#include "AiBatchTestSink.h"
#include "folders/FolderTestSupport.h"

#include "documents/DocumentClassRegistration.h"
#include "documents/Dokumentendatei.h"
#include "folders/AiBatchSources.h"
#include "folders/OrdnerCommands.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "support/core/ThreadCreationFailure.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
const CString kNothingToDo = L"Keine unbearbeiteten Dokumente mit erkanntem Text in diesem Ordner gefunden.";

// What the analysis was asked, on the worker thread; texts in failing fail.
class CFakeAnalyser
{
public:
    struct Call
    {
        CString text;
        CString model;
        CString hint;
        bool operator==(const Call&) const = default;
    };

    AiBatchClient Client()
    {
        AiBatchClient client;
        client.OllamaAnalyseDocument =
            [this](const CString& text, const CString& model, const CString& hint, CString& answer, CString& error)
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Calls.push_back({text, model, hint});
            if (m_Failing.count(text) != 0)
            {
                error = L"Server antwortet nicht";
                return false;
            }
            answer = L"Antwort auf " + text;
            return true;
        };
        client.CollectSiblingDocumentNames = [this](CTreeEntry* pRecord, CTreeEntry* pLeftOut)
        {
            hintAskedFor = pRecord;
            hintLeftOut = pLeftOut;
            return CString(L"Rechnung Mai\r\nVertrag");
        };
        return client;
    }
    void Fail(const CString& text)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Failing.insert(text);
    }
    void Heal()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Failing.clear();
    }
    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Calls;
    }

    CTreeEntry* hintAskedFor = nullptr;
    CTreeEntry* hintLeftOut = nullptr;

private:
    std::mutex m_Lock;
    std::set<CString> m_Failing;
    std::vector<Call> m_Calls;
};

class AiBatchAnalysisTest : public FolderTreeTest
{
protected:
    AiBatchAnalysisTest() : m_Model(g_Options.GetKiOllamaModel())
    {
        EnsureDocumentClassesRegistered();
        g_Options.SetKiOllamaModel(L" llama3 ");
        SetAiBatchClient(m_Analyser.Client());
        m_pFolder = AddFolder(L"Akte");
        std::filesystem::create_directories(m_Folder / "Akte");
    }
    ~AiBatchAnalysisTest() override
    {
        SetAiBatchClient({});
        g_Options.SetKiOllamaModel(m_Model);
    }

    // A document at the end of the list (the folder's by default), its file and, when
    // given, its recognised text.
    CDokumentendatei* AddDocument(const char* dateiname, const char* text, CTreeEntry* pParent = nullptr,
                                  CObArray** ppList = nullptr)
    {
        CObArray* pFolderList = m_pFolder->GetDokumente();
        if (pParent == nullptr)
        {
            pParent = m_pFolder;
            ppList = &pFolderList;
        }
        auto* pDocument = new CDokumentendatei; // owned by the list
        pDocument->SetDateiname(FromUTF8(dateiname));
        const int end = *ppList != nullptr ? static_cast<int>((*ppList)->GetSize()) : 0;
        CTreeEntry::InsertAsChildAt(pDocument, *ppList, pParent, 0, end);
        pDocument->SetDocument(m_Document.get());
        WriteBeside(dateiname, "", dateiname);
        if (text != nullptr)
            WriteBeside(dateiname, ".txt", text);
        return pDocument;
    }
    // The file of the document's title with the extension, in the folder's directory.
    void WriteBeside(const std::string& dateiname, const std::string& extension, const std::string& text)
    {
        const std::string title = std::filesystem::path(dateiname).stem().string();
        CScratchFolder::Write(InFolder(extension.empty() ? dateiname : title + extension), text);
    }
    std::string InFolder(const std::string& relative) const { return m_Folder / ("Akte/" + relative); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(InFolder(relative)); }
    std::string Read(const std::string& relative) const { return CScratchFolder::Read(InFolder(relative)); }

    CFakeAnalyser m_Analyser;
    CRecordingAiBatchSink m_Sink;
    COrdner* m_pFolder = nullptr;
    CString m_Model;
};
} // namespace

TEST_F(AiBatchAnalysisTest, AFolderWhoseDocumentsAllHaveAnswersOffersNothingAndStartsNoWorker)
{
    AddDocument("a.pdf", "Text a");
    AddDocument("b.pdf", "Text b");
    WriteBeside("a.pdf", ".ki", "alt");
    WriteBeside("b.pdf", ".ki", "alt");
    ScopedMessageBoxScript script;
    EXPECT_EQ(m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE), 0);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{kNothingToDo}));
    EXPECT_EQ(script.ShownTypes()[0] & MB_ICONMASK, MB_ICONINFORMATION);
    // The start text comes with the worker.
    EXPECT_TRUE(m_Sink.Texts().empty());
    EXPECT_EQ(Read("a.ki"), "alt");
}

TEST_F(AiBatchAnalysisTest, BlankTextsAndDocumentsWithoutTextArePassedOver)
{
    AddDocument("leer.pdf", " \r\n  \n\t");
    AddDocument("ohne.pdf", nullptr);
    ScopedMessageBoxScript script;
    m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{kNothingToDo}));
    EXPECT_TRUE(m_Sink.Texts().empty());
}

TEST_F(AiBatchAnalysisTest, WithoutAnAiClientTheCommandSaysSoAndStartsNoWorker)
{
    SetAiBatchClient({});
    AddDocument("a.pdf", "Text a");
    ScopedMessageBoxScript script;
    m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{L"KI-Client nicht verfügbar."}));
    EXPECT_TRUE(m_Sink.Texts().empty());
    EXPECT_FALSE(Exists("a.ki"));
}

TEST_F(AiBatchAnalysisTest, ThreeDocumentsAreReportedInOrderAlsoWhenTheSecondFailsAndTheNextRunOffersOnlyThatOne)
{
    AddDocument("a.pdf", "  Text a\r\n");
    AddDocument("b.pdf", "Text b");
    AddDocument("c.pdf", "Text c");
    AddDocument("d.pdf", "Text d");
    WriteBeside("d.pdf", ".ki", "alt");
    m_Analyser.Fail(L"Text b");
    ScopedMessageBoxScript script;
    m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE);
    EXPECT_EQ(m_Sink.WaitForPosts(3), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(m_Sink.Texts(), (std::vector<CString>{L"KI-Stapelanalyse gestartet (0 / 3 Dokumente)..."}));
    // Trimmed texts, the model without its blanks, the folder's names as the hint.
    const CString hint = L"Rechnung Mai\r\nVertrag";
    EXPECT_EQ(m_Analyser.Calls(), (std::vector<CFakeAnalyser::Call>{{L"Text a", L"llama3", hint},
                                                                    {L"Text b", L"llama3", hint},
                                                                    {L"Text c", L"llama3", hint}}));
    EXPECT_EQ(m_Analyser.hintAskedFor, m_pFolder);
    EXPECT_EQ(m_Analyser.hintLeftOut, nullptr);
    EXPECT_NE(Read("a.ki").find("Antwort auf Text a"), std::string::npos);
    EXPECT_FALSE(Exists("b.ki"));
    EXPECT_NE(Read("c.ki").find("Antwort auf Text c"), std::string::npos);
    EXPECT_EQ(Read("d.ki"), "alt");

    m_Analyser.Heal();
    m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE);
    EXPECT_EQ(m_Sink.WaitForPosts(4).back(), std::make_pair(1, 1));
    EXPECT_EQ(m_Sink.Texts().back(), L"KI-Stapelanalyse gestartet (0 / 1 Dokumente)...");
    ASSERT_EQ(m_Analyser.Calls().size(), 4u);
    EXPECT_EQ(m_Analyser.Calls()[3].text, L"Text b");
    EXPECT_NE(Read("b.ki").find("Antwort auf Text b"), std::string::npos);
}

TEST_F(AiBatchAnalysisTest, TheAnswerLiesBesideTheSanitisedPathAndSubFoldersAndFollowPagesAreOffered)
{
    // "Rechnung Mai.pdf": its text beside the file, its answer beside "Rechnung_Mai.pdf".
    CDokumentendatei* pMain = AddDocument("Rechnung Mai.pdf", "Seite 1");
    AddDocument("Rechnung Mai_02.pdf", "Seite 2", pMain, pMain->GetFolgeseitenMember());
    COrdner* pSub = AddFolder(L"Unter", m_pFolder);
    std::filesystem::create_directories(InFolder("Unter"));
    auto* pInSub = new CDokumentendatei; // owned by the sub-folder's list
    pInSub->SetDateiname(L"u.pdf");
    CObArray* pSubList = pSub->GetDokumente();
    CTreeEntry::AttachAsChild(pInSub, pSubList, pSub, 0);
    pInSub->SetDocument(m_Document.get());
    CScratchFolder::Write(InFolder("Unter/u.txt"), "Text u");

    m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE);
    ASSERT_EQ(m_Sink.WaitForPosts(3).size(), 3u);
    std::multiset<CString> texts;
    for (const CFakeAnalyser::Call& call : m_Analyser.Calls())
        texts.insert(call.text);
    // The main document's text holds its follow page's; the follow page is offered too.
    EXPECT_EQ(texts, (std::multiset<CString>{L"Seite 1\r\nSeite 2", L"Seite 2", L"Text u"}));
    EXPECT_TRUE(Exists("Rechnung_Mai.ki"));
    EXPECT_FALSE(Exists("Rechnung Mai.ki"));
    EXPECT_TRUE(Exists("Rechnung_Mai_02.ki"));
    EXPECT_TRUE(Exists("Unter/u.ki"));

    // Answered beside the sanitised path, every document counts as done.
    ScopedMessageBoxScript script;
    m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE);
    EXPECT_EQ(script.Shown(), (std::vector<CString>{kNothingToDo}));
}

// The worker that cannot be made: the command tells why and ends; no answer is written.
TEST_F(AiBatchAnalysisTest, AWorkerThatCannotBeMadeIsToldAndTheCommandEnds)
{
    AddDocument("a.pdf", "Text a");
    ScopedMessageBoxScript script;
    {
        ScopedThreadCreationFailure noThreads;
        EXPECT_EQ(m_pFolder->OnCommand(ID_ORDNER_KI_ANALYSE), 0);
    }
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].Find(L"Der Befehl konnte nicht ausgeführt werden:\n"), 0)
        << script.Shown()[0].GetString();
    EXPECT_GT(script.Shown()[0].GetLength(), 45);
    EXPECT_EQ(script.ShownTypes()[0] & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(m_Analyser.Calls().empty());
    EXPECT_TRUE(m_Sink.Texts().empty()) << "nothing was started";
    EXPECT_FALSE(Exists("a.ki"));
}
