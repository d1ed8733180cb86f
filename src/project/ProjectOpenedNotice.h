#pragma once
// The notice that a project was opened from its file and its window shown: not for a
// new empty project, not for one that was open already and is only brought to the
// front, and not at a switch between project windows. One handler, set at start-up by
// whoever acts on openings; unset, the notice does nothing.

#include <functional>

class CORVA_Dokument;

using ProjectOpenedHandler = std::function<void(CORVA_Dokument* pDocument)>;
void SetProjectOpenedHandler(ProjectOpenedHandler handler);
void NotifyProjectOpened(CORVA_Dokument* pDocument);
