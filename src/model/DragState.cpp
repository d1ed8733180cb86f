/*
 * Defines the shared drag state, which starts with no drag running.
 */
#include "model/DragState.h"

CTreeEntry* DraggedEntry = nullptr;
ITreeControl* DragSourceWindow = nullptr;
ITreeControl* DropTargetTree = nullptr;
int DropInProgress = 0;
