#pragma once
// Makes the project tree view the tree column of every project window and enters its
// class "CProjectTree" into the class list, as the program's start and the tests do.

void RegisterProjectTreeViewClass();
