#pragma once
// Enters the archived classes of the form layouts into the class list and registers
// their factory names and their context menus, which the shell loads into its shared
// menu objects at start, as the program's start and the tests do.

void EnsureFormLayoutClassesRegistered();
