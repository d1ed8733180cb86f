#pragma once
// Makes the document's context menu known by its id, gives its recognition commands
// the runs of this library and lets the documents answer the batch recognition walk.

void RegisterDocumentRecognition();
