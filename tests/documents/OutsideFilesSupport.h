#pragma once
// What the tests of files outside a document's folder or archive share: the ways the
// question about them is answered, the question's buttons, and an unattended run.

#include "platform/MessageBox.h"

#include <cstdlib>
#include <string>

// How the test answers the question about files outside.
enum class Answer
{
    No,
    Yes,
    Unattended, // batch mode, nobody there: the default buttons answer
};

inline const char* AnswerName(Answer answer)
{
    switch (answer)
    {
    case Answer::No: return "No";
    case Answer::Yes: return "Yes";
    case Answer::Unattended: return "unattended";
    }
    return "";
}

// The question before "Löschen mit Bilddatei", asked before the one about files outside.
inline const CString ReallyDelete = L"Eintrag wirklich löschen?";

// Yes/No with No as the default button.
constexpr UINT OutsideQuestionType = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;

// ORVA_BATCH=1 while alive: message boxes print their text and take the default button,
// even with a window handler installed that would answer Yes.
class CBatchModeScope
{
public:
    CBatchModeScope()
    {
        const char* previous = std::getenv("ORVA_BATCH");
        m_had = previous != nullptr;
        if (m_had)
            m_previous = previous;
        ::setenv("ORVA_BATCH", "1", 1);
        SetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
    }
    ~CBatchModeScope()
    {
        SetMessageBoxHandler(nullptr);
        if (m_had)
            ::setenv("ORVA_BATCH", m_previous.c_str(), 1);
        else
            ::unsetenv("ORVA_BATCH");
    }
    CBatchModeScope(const CBatchModeScope&) = delete;
    CBatchModeScope& operator=(const CBatchModeScope&) = delete;

private:
    bool m_had = false;
    std::string m_previous;
};
