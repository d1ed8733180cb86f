/*
 * Sends a beep to the innermost living recorder, or to the display's bell when there is none.
 */
#include "ui/controls/ControlBeep.h"

#include <wx/utils.h>

namespace
{
// User-interface thread only.
ScopedBeepRecorder* g_pRecorder = nullptr;
} // namespace

void MessageBeep(UINT type)
{
    if (g_pRecorder)
    {
        g_pRecorder->m_beeps.push_back(type);
        return;
    }
    wxBell();
}

ScopedBeepRecorder::ScopedBeepRecorder() : m_previous(g_pRecorder)
{
    g_pRecorder = this;
}

ScopedBeepRecorder::~ScopedBeepRecorder()
{
    // Recorders must end in reverse order of creation, or this could restore a dead one.
    g_pRecorder = m_previous;
}
