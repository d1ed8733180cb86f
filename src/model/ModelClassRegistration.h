#pragma once
// Enters the archived classes of the tree model into the class list, so that an
// archive can create them by name even where no code of the program builds them.

void EnsureModelClassesRegistered();
