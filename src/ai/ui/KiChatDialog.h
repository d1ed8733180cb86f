#pragma once
// The guide through naming a document with any AI chat: the prompt is already on the
// clipboard; the user pastes the chat's answer into the edit or leaves it on the
// clipboard, and "Ergebnis übernehmen" takes it.

#include "ai/ui/KiDialogBuilding.h"

class CKiChatDialog : public CKiDialogBase
{
public:
    // dpi 0 takes the window's resolution.
    explicit CKiChatDialog(wxWindow* pParent, int dpi = 0);

    // wxID_OK with an answer, else wxID_CANCEL.
    int DoModal() { return ShowModal(); }
    // The trimmed answer after wxID_OK.
    const CString& Answer() const { return m_answer; }

private:
    void TakeAnswer();

    CString m_answer;
};

// The clipboard's text; empty when it holds none.
CString GetClipboardText();
