/*
 * Carries a step request to the parent window and its answer back within one call.
 */
#include "viewer/ui/ViewerStepDocumentEvent.h"

#include <wx/window.h>

wxDEFINE_EVENT(EVT_VIEWER_STEP_DOCUMENT, CViewerStepDocumentEvent);

CViewerStepDocumentEvent::CViewerStepDocumentEvent(int direction, int id) : wxCommandEvent(EVT_VIEWER_STEP_DOCUMENT, id)
{
    SetInt(direction);
}

int SendViewerStepDocument(wxWindow* pParent, wxWindow* pSender, int direction)
{
    if (!pParent)
        return 0;
    CViewerStepDocumentEvent event(direction, pSender ? pSender->GetId() : wxID_ANY);
    event.SetEventObject(pSender);
    event.StopPropagation();
    // The handler runs before this call returns, so the event can live on the stack; if none sets
    // an answer, it stays 0.
    pParent->ProcessWindowEvent(event);
    return event.GetAnswer();
}
