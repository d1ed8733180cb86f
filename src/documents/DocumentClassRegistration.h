#pragma once
// Enters the archived classes of documents (the document record and the tutor records)
// into the class list, as the program's start and the tests do.

void EnsureDocumentClassesRegistered();
