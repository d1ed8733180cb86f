#pragma once
// The command "copy the listed documents into a folder" of the panes with a document
// list: the copy parameters from the profile, the dialog, and after OK the parameters
// back to the profile and the copy of the list's documents.

class CSuchListctrl;

// Nothing is copied, and the profile keeps its values, when the user cancels.
void AskAndCopyListedDocuments(CSuchListctrl& list);
