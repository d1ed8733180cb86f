#pragma once
// The documents' answer to the folder's batch analysis: the walk over a subtree's
// documents with each answer file's path and recognised text.

// Installs the walk; the document class registration calls it.
void RegisterAiBatchDocumentWalk();
