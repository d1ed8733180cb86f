/*
 * Forwards its arguments unchanged to the PrepareNewChildEntry template, fixed here to the type
 * CVerzeichnis.
 */
#include "project/PrepareNewVerzeichnis.h"

#include "project/Projekt.h"

void PrepareNewVerzeichnis(std::optional<CTreeInsertScope<CVerzeichnis>>& scope, CProjekt* pProjekt,
                           CObArray** ppList)
{
    PrepareNewChildEntry<CVerzeichnis>(scope, pProjekt, ppList);
}
