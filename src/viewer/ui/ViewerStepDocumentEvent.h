#pragma once
// The image display asks its parent, the viewer pane, to select the next (+1) or the
// previous (-1) document when the page is scrolled past its end or start. The parent
// handles the event at once and puts its answer into it: non-zero when it selected
// another document. The event stays with the parent and goes no further up.

#include <wx/event.h>

class CViewerStepDocumentEvent : public wxCommandEvent
{
public:
    CViewerStepDocumentEvent(int direction, int id = wxID_ANY);

    int GetDirection() const { return GetInt(); }
    int GetAnswer() const { return m_nAnswer; }
    void SetAnswer(int nAnswer) { m_nAnswer = nAnswer; }

    wxEvent* Clone() const override { return new CViewerStepDocumentEvent(*this); }

private:
    int m_nAnswer = 0;
};

wxDECLARE_EVENT(EVT_VIEWER_STEP_DOCUMENT, CViewerStepDocumentEvent);

// Sends the event to the parent and answers what the parent put into it.
int SendViewerStepDocument(wxWindow* pParent, wxWindow* pSender, int direction);
