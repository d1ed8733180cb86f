#pragma once
// A folder picker that answers from a list (cancelling once it is used up) and keeps
// the titles it was shown with.

#include "foundation/system/desktop/FolderPicker.h"

#include <deque>
#include <vector>

class CScriptedFolderPicker : public IFolderPicker
{
public:
    explicit CScriptedFolderPicker(std::deque<CString> answers) : m_Answers(std::move(answers))
    {
        SetFolderPicker(this);
    }
    ~CScriptedFolderPicker() override { SetFolderPicker(nullptr); }

    BOOL PickFolder(const CString& title, const CString& /*initialFolder*/, CString& chosenFolder) override
    {
        m_Titles.push_back(title);
        if (m_Answers.empty())
            return FALSE;
        chosenFolder = m_Answers.front();
        m_Answers.pop_front();
        return TRUE;
    }
    const std::vector<CString>& Titles() const { return m_Titles; }

private:
    std::deque<CString> m_Answers;
    std::vector<CString> m_Titles;
};
