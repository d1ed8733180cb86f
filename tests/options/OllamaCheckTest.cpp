/*
 * Checks how CheckOllamaModels turns the answer of a model-listing function into a state, a
 * message and the contents of the model box. No server is needed, since a test installs its own
 * function through SetOllamaListModelsFunction before it calls the check. That function outlives
 * the test that set it, so the fixture clears it afterwards.
 */
#include "options/OllamaCheck.h"

#include "options/OllamaListModelsSeam.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class OllamaCheckTest : public testing::Test
{
protected:
    // WithoutAnAiClientTheCheckFails installs nothing and relies on no function being left over
    // from another test.
    void TearDown() override { SetOllamaListModelsFunction(nullptr); }

    // The server answers with these models.
    static void InstallServer(std::vector<CString> models)
    {
        // The lambda holds its own copy of the names, as it is called after InstallServer has
        // returned.
        SetOllamaListModelsFunction(
            [models](CStringArray& list, CString&)
            {
                for (const CString& model : models)
                    list.Add(model);
                return true;
            });
    }
};
} // namespace

TEST_F(OllamaCheckTest, WithoutAnAiClientTheCheckFails)
{
    const OllamaCheckResult result = CheckOllamaModels(L"qwen3:8b");
    EXPECT_EQ(result.state, ToolCheckFailed);
    EXPECT_EQ(result.text, L"Fehler: KI-Client nicht verfügbar.");
    EXPECT_FALSE(result.modelsReceived);
}

TEST_F(OllamaCheckTest, FailureGivesTheClientsErrorAndLeavesTheModelBox)
{
    SetOllamaListModelsFunction(
        [](CStringArray& list, CString& error)
        {
            // One model is added before the failure to show that a partial list is thrown away.
            list.Add(L"halb");
            error = L"Ollama-Abfrage fehlgeschlagen (HTTP 500).";
            return false;
        });
    const OllamaCheckResult result = CheckOllamaModels(L" qwen3:8b ");
    EXPECT_EQ(result.state, ToolCheckFailed);
    EXPECT_EQ(result.text, L"Fehler: Ollama-Abfrage fehlgeschlagen (HTTP 500).");
    EXPECT_FALSE(result.modelsReceived);
    EXPECT_TRUE(result.models.empty());
}

TEST_F(OllamaCheckTest, NoModelKeepsTheTypedName)
{
    InstallServer({});
    const OllamaCheckResult result = CheckOllamaModels(L" qwen3:8b ");
    // An empty list is still a successful query, so modelsReceived is true and the state is a
    // hint. The typed name comes back without its blanks.
    EXPECT_EQ(result.state, ToolCheckNote);
    EXPECT_EQ(result.text,
              L"Ollama erreichbar, aber noch keine Modelle installiert (z. B. 'ollama pull qwen3:8b').");
    EXPECT_TRUE(result.modelsReceived);
    EXPECT_EQ(result.selectedModel, -1);
    EXPECT_EQ(result.modelText, L"qwen3:8b");
}

TEST_F(OllamaCheckTest, ModelsFillTheBoxAndTheTypedOneIsSelected)
{
    InstallServer({L"llama3:8b", L"qwen3:8b", L"mistral:7b"});
    // An unknown name stays in the box with index -1, while an empty one takes the first model,
    // index 0.
    const struct
    {
        const wchar_t* typed;
        int selected;
        const wchar_t* shown;
    } cases[] = {
        {L"qwen3:8b", 1, L"qwen3:8b"},
        {L"QWEN3:8b", -1, L"QWEN3:8b"}, // only the exact name counts
        {L"gemma", -1, L"gemma"},
        {L"", 0, L"llama3:8b"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(ToUTF8(c.typed));
        const OllamaCheckResult result = CheckOllamaModels(c.typed);
        EXPECT_EQ(result.state, ToolCheckPassed);
        EXPECT_EQ(result.text, L"OK: Ollama erreichbar (3 Modelle geladen).");
        ASSERT_EQ(result.models.size(), 3u);
        EXPECT_EQ(result.models[2], L"mistral:7b");
        EXPECT_EQ(result.selectedModel, c.selected);
        EXPECT_EQ(result.modelText, c.shown);
    }
}
