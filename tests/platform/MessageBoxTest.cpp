#include "platform/MessageBox.h"

#include <gtest/gtest.h>

TEST(MessageBox, ScriptAnswersInOrderThenTheDefaultButton)
{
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
    AfxMessageBox(100u);
    SetMessageBoxStringResolver(nullptr);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Hundert"));
}
