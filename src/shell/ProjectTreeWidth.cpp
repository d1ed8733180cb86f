#include "shell/ProjectTreeWidth.h"

constinit int g_nProjectTreeWidth = DefaultProjectTreeWidth;
