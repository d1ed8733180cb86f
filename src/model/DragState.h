#pragma once
// The program-wide drag state that the project tree view and the extended tree control
// share. Both tree windows implement ITreeControl, which stands for them here.

#include "model/TreeControl.h"

class CTreeEntry;

// The record being dragged.
extern CTreeEntry* DraggedEntry;
// The tree the drag started from; null when no drag runs.
extern ITreeControl* DragSourceWindow;
// The tree that received the last drop.
extern ITreeControl* DropTargetTree;
// 1 while a move-drop is carried out, so that the moved records keep their ids.
extern int DropInProgress;
