#pragma once
// Enters the archived classes of the folders into the class list, as the program's
// start and the tests do.

void EnsureFolderClassesRegistered();
