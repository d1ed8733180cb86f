#pragma once
// Enters the archived classes of the text import into the class list and registers their
// context menus 10090 (definition), 1685 (field) and 10436 (extra column), which the
// shell loads into its shared menu objects at start, as the program's start and the
// tests do. The factory knows the classes by their type names from the start.

void EnsureImportClassesRegistered();
