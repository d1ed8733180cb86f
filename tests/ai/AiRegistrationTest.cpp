/*
 * Checks that RegisterAiClient connects the folder batch, the options and the document menu to the
 * client, by calling through their hooks and looking at what reaches the scripted server. The
 * fixture registers before each test and empties the hooks after it.
 */
#include "OllamaClientFixture.h"

#include "ai/AiRegistration.h"
#include "documents/DocumentMenuSeams.h"
#include "folders/AiBatchSources.h"
#include "options/OllamaListModelsSeam.h"

namespace
{
class AiRegistrationTest : public OllamaClientTest
{
protected:
    AiRegistrationTest() { RegisterAiClient(); }
    ~AiRegistrationTest() override
    {
        // The hooks outlive the test object, so they are emptied here and later tests start
        // without a client.
        SetOllamaListModelsFunction({});
        SetAiBatchClient({});
        SetKiDataApplier({});
    }
};

TEST_F(AiRegistrationTest, TheFolderBatchAndTheRecognitionQueueAnalyseThroughTheClient)
{
    const AiBatchClient* pClient = GetAiBatchClient();
    ASSERT_NE(pClient, nullptr);
    ASSERT_TRUE(pClient->CollectSiblingDocumentNames);
    EXPECT_EQ(pClient->CollectSiblingDocumentNames(nullptr, nullptr), L"");
    // In the raw string \n is still two characters, a JSON escape that becomes a real line feed in
    // the answer.
    m_Server.Script(JsonReply(200, R"({"response":"Zeile 1\nZeile 2"})"));
    CString answer;
    CString error;
    ASSERT_TRUE(pClient->OllamaAnalyseDocument(L"Text", L"m", L"- Nachbar\r\n", answer, error));
    EXPECT_EQ(answer, L"Zeile 1\nZeile 2");
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(BodyMember(requests[0].body, "prompt"), "Text");
    // The neighbour list travels in the system text, while the prompt holds the document's text
    // alone.
    EXPECT_NE(BodyMember(requests[0].body, "system").find("- Nachbar"), std::string::npos);
}

TEST_F(AiRegistrationTest, TheOptionsAndTheDocumentMenuReachTheClient)
{
    EXPECT_TRUE(GetKiDataApplier());
    m_Server.Script(JsonReply(200, R"({"models":[{"name":"a"},{"name":"b"}]})"));
    CStringArray models;
    CString error;
    ASSERT_TRUE(CallOllamaListModels(models, error));
    ASSERT_EQ(models.GetSize(), 2);
    EXPECT_EQ(models[1], L"b");
}
} // namespace
