/*
 * Defines the shared switches, initialised at compile time with reconciling on.
 */
#include "shell/MainOp.h"

constinit CMainOp g_MainOp;
