#pragma once
// Enters the archived classes of the text export into the class list and registers their
// context menus 10107 (export field), 10117 (condition) and 10559 (replace rule), which
// the shell loads into its shared menu objects at start, as the program's start and the
// tests do. The factory knows the classes by their type names from the start.

void EnsureExportClassesRegistered();
