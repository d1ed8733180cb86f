#pragma once

// Makes the document form the form of the document records, and lets the new-version
// command refresh the version list of the form that shows the document.
void RegisterDocumentForm();
