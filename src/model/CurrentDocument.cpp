/*
 * Defines the shared pointer, which is null from program start.
 */
#include "model/CurrentDocument.h"

CTreeEntry* g_pCurrentDocument = nullptr;
