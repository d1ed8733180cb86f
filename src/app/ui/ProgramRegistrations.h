#pragma once

// Registers every archived class and self-test of the program, and installs the PDF
// writer that binder entries reach, as its start does, so the "Test" run and the
// program's tests see the same list. Runs once per process, so a window put in a place of
// the list afterwards (a test's stand-in pane) stays through the program's start.
void RegisterProgramClassesAndSelfTests();

// Lets the folders and archives reach the open-file dialog of the window side.
void InstallNewDocumentDialogs();
