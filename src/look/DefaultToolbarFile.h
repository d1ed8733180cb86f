#pragma once
// The default tool bar file "default.orvabar" beside the program, which the configuration
// falls back to when the profile holds no bars. A build tree has it two folders up.

#include "look/ToolbarConfig.h"

// Reads the first candidate that reads and parses, its commands checked against the
// catalogue. FALSE when none does or the program's folder is unknown; the list and the
// icon size change only on success.
bool LoadDefaultToolbarFile(std::vector<ToolbarConfig>& configs, int& nIconSize);

// Where LoadDefaultToolbarFile looks in place of the program's folder (ending in "/");
// empty restores the program's folder. For test programs, which do not sit beside it.
void SetDefaultToolbarFileFolder(const CString& folder);
