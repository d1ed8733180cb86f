#pragma once
// Enters the archived classes of the text import into the class list and registers
// their context menus 10090 (definition), 1685 (field), 10436 (extra column) and 10403,
// 10411, 10423 (number-range, search-text and sign rules), which the shell loads into
// its shared menu objects at start, as the program's start and the tests do. The
// factory knows the classes by their type names from the start.

void EnsureImportClassesRegistered();
