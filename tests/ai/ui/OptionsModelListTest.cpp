// The options dialog's "Prüfen / Laden" asks the real AI client, which asks the test's
// own server: the installed models fill the list, a closed port shows the failure.
#include "ai/FakeOllamaServer.h"
#include "options/ui/OptionsDialogHarness.h"

#include "ai/AiRegistration.h"
#include "ai/OllamaClient.h"
#include "options/OllamaListModelsSeam.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/stattext.h>

namespace
{
// The numbers have to match the ids the dialog gives its controls, since FindWindow and
// PressButton look them up by id.
constexpr int ModelBox = 1111;
constexpr int LoadButton = 1112;
constexpr int AiStatus = 1113;
constexpr int AiPage = 7;

class OptionsModelListTest : public ::testing::Test
{
protected:
    OptionsModelListTest()
    {
        RegisterAiClient();
        // The server is a member and so already built, which means its port is known here.
        ReplaceOllamaEndpointForTests(m_Server.Port(), 1000);
    }
    ~OptionsModelListTest() override
    {
        // The endpoint and the list function are global. They are reset here while the server
        // still exists, as members are destroyed only after this body.
        ReplaceOllamaEndpointForTests(0, 0);
        SetOllamaListModelsFunction({});
    }

    FakeOllamaServer m_Server;
};

TEST_F(OptionsModelListTest, TheServersTwoModelsFillTheList)
{
    m_Server.Script(JsonReply(200, R"({"models":[{"name":"mistral:7b"},{"name":"qwen3:8b"}]})"));
    COptions options;
    // The second entry is chosen on purpose: a list that simply selected its first one would fail
    // the value check.
    options.SetKiOllamaModel(L"qwen3:8b");
    COptions_Dialog dialog;
    // The dialog gets a pointer, so the options are declared first and outlive it.
    dialog.SetOptions(&options);
    // The first step starts the query, the second checks its effect and then cancels, which ends
    // the dialog's loop.
    RunOptionsDialog(dialog, {[&]
                              {
                                  SelectPage(dialog, AiPage);
                                  PressButton(&dialog, LoadButton);
                              },
                              [&]
                              {
                                  auto* pModel = dynamic_cast<wxComboBox*>(dialog.FindWindow(ModelBox));
                                  ASSERT_EQ(pModel->GetCount(), 2u);
                                  EXPECT_EQ(pModel->GetString(0), wxT("mistral:7b"));
                                  EXPECT_EQ(pModel->GetString(1), wxT("qwen3:8b"));
                                  EXPECT_EQ(pModel->GetValue(), wxT("qwen3:8b"));
                                  EXPECT_EQ(dialog.GetAiCheckState(), 1);
                                  PressButton(&dialog, OptionsCancelButton);
                              }});
    // One press leads to one request.
    ASSERT_EQ(m_Server.Requests().size(), 1u);
    EXPECT_EQ(m_Server.Requests()[0].path, "/api/tags");
}

TEST_F(OptionsModelListTest, AClosedPortShowsTheConnectionFailure)
{
    // Overrides the endpoint set by the fixture, so the test's server is never asked.
    ReplaceOllamaEndpointForTests(FakeOllamaServer::ClosedPort(), 1000);
    COptions options;
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    RunOptionsDialog(dialog,
                     {[&]
                      {
                          SelectPage(dialog, AiPage);
                          PressButton(&dialog, LoadButton);
                      },
                      [&]
                      {
                          // The message names a fixed address and not the port set above.
                          EXPECT_EQ(dialog.FindWindow(AiStatus)->GetLabel(),
                                    wxString::FromUTF8("Fehler: Keine Verbindung zu Ollama "
                                                       "(http://127.0.0.1:11434). Läuft der Ollama-Dienst?"));
                          // The state is -1 after a failure and 1 after a filled list.
                          EXPECT_EQ(dialog.GetAiCheckState(), -1);
                          PressButton(&dialog, OptionsCancelButton);
                      }});
}
} // namespace
