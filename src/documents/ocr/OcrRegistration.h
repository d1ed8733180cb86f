#pragma once
// Makes the document's context menu known by its id and gives its recognition commands
// the runs of this library.

void RegisterDocumentRecognition();
