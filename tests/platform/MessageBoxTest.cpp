/*
 * Checks that message boxes can be answered without a user. A ScopedMessageBoxScript supplies
 * answers in order and records the texts and captions shown; when its answers run out, the default
 * button of the box type decides. A handler function is the other way to answer, and a resolver
 * turns ids into texts. Resolver and handler are set globally, so the tests that install them also
 * remove them.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

TEST(MessageBox, ScriptAnswersInOrderThenTheDefaultButton)
{
    // One answer is scripted for three boxes. The second box falls back to its second button, No,
    // and the third to its first, Yes.
    ScopedMessageBoxScript script({IDNO});
    EXPECT_EQ(AfxMessageBox(L"Frage", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox(L"Noch eine", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox(L"Dritte", MB_YESNOCANCEL), IDYES);
    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[0], CString(L"Frage"));
}

TEST(MessageBox, DefaultAnswerFollowsTypeAndDefaultButton)
{
    struct Case
    {
        UINT type;
        int answer;
    };
    // The default button flag counts through the buttons of the type: with Abort, Retry and Ignore
    // the third is IDIGNORE. Icon flags must not influence the answer.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultMessageBoxAnswer(c.type), c.answer) << c.type;
}

TEST(MessageBox, IdFormShowsTheResolvedText)
{
    SetMessageBoxStringResolver([](UINT id) { return id == 100 ? CString(L"Hundert") : CString(); });
    ScopedMessageBoxScript script;
    // The unsigned argument selects the overload that takes an id, not a text.
    AfxMessageBox(100u);
    SetMessageBoxStringResolver(nullptr);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Hundert"));
}

TEST(MessageBox, CaptionReachesTheScriptAndTheHandler)
{
    {
        // The inner block ends the script's lifetime before the handler is tested.
        ScopedMessageBoxScript script({IDCANCEL});
        EXPECT_EQ(AfxMessageBox(L"a.txt is read olny. Do you want delete it?", L"Warning",
                                MB_YESNOCANCEL | MB_ICONQUESTION),
                  IDCANCEL);
        AfxMessageBox(L"Hinweis");
        EXPECT_EQ(script.Shown()[0], CString(L"a.txt is read olny. Do you want delete it?"));
        EXPECT_EQ(script.ShownCaptions(), (std::vector<CString>{L"Warning", L""}));
    }

    const char* batch = std::getenv("ORVA_BATCH");
    // The text is copied because changing the environment can invalidate the pointer from getenv.
    const std::string oldBatch = batch != nullptr ? batch : "";
    unsetenv("ORVA_BATCH");
    std::vector<std::pair<CString, UINT>> seen;
    SetMessageBoxHandler(
        [&](const CString& text, const CString& caption, UINT type)
        {
            seen.emplace_back(caption, type);
            return text == L"Frage" ? IDNO : IDOK;
        });
    EXPECT_EQ(AfxMessageBox(L"Frage", L"Warning", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox(L"Fehler", MB_OK | MB_ICONERROR), IDOK);
    // The handler refers to the local vector, so it must be gone before the test returns.
    SetMessageBoxHandler(nullptr);
    if (batch != nullptr)
        setenv("ORVA_BATCH", oldBatch.c_str(), 1);
    const std::vector<std::pair<CString, UINT>> expected = {{L"Warning", MB_YESNOCANCEL | MB_ICONQUESTION},
                                                            {L"", MB_OK | MB_ICONERROR}};
    EXPECT_EQ(seen, expected);
}
