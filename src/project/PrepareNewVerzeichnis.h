#pragma once
// The insert scope for a new archive under the project: bound to the project's
// document, which is marked modified; not appended, not marked, views notified,
// index 0. Callers set the placement and commit.

#include "model/NewEntryScopes.h"
#include "project/Verzeichnis.h"

class CProjekt;

void PrepareNewVerzeichnis(std::optional<CTreeInsertScope<CVerzeichnis>>& scope, CProjekt* pProjekt,
                           CObArray** ppList);
