// The folder's answer whose work belongs to moving marked entries; it answers the walk
// and does nothing yet.

#include "folders/Ordner.h"

void COrdner::MoveMarkedHere(CttMoveMarkedDocuments& /*visitor*/) {}
