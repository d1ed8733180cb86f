#pragma once
// Program-wide switches of the shell that records read while the tree shows them.

#include "platform/WinTypes.h"

class CMainOp
{
public:
    // While off, folders and archives do not reconcile themselves with their directories
    // when the tree refills their items; the search list's jump to a hit and the
    // next-keyword command switch it off for their duration.
    BOOL RefillReconcileSwitch = TRUE;
};

// Constant-initialised, so it is on before any static initialiser could read it.
extern constinit CMainOp g_MainOp;
