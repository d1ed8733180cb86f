/*
 * Defines the shared pointer, null until a folder is set.
 */
#include "model/CurrentFolder.h"

CTreeEntry* g_pCurrentFolder = nullptr;
