#pragma once
// Enters the archived classes of the folders into the class list, as the program's
// start and the tests do, and installs the archives' binder copy-in.

void EnsureFolderClassesRegistered();
