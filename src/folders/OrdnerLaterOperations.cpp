// The folder's answer to the walk that moves the marked entries into the nearest folder.

#include "folders/Ordner.h"

void COrdner::MoveMarkedHere(CttMoveMarkedDocuments& /*visitor*/)
{
    MoveMarkedHere();
}
