// The folder's answers whose work belongs to taking files in, new document names and
// moving marked entries; they answer the walk and do nothing yet.

#include "folders/Ordner.h"

void COrdner::MoveMarkedHere(CttMoveMarkedDocuments& /*visitor*/) {}

void COrdner::OpenInExplorer() {}

void COrdner::InsertNewFile(CInsertNewFile& /*visitor*/) {}
