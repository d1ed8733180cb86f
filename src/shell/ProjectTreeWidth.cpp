/*
 * Holds the shared column width and two limits: 40 becomes 300 when stored, but 50 when bounded.
 */
#include "shell/ProjectTreeWidth.h"

constinit int g_nProjectTreeWidth = DefaultProjectTreeWidth;

int StoredProjectTreeWidth(int stored)
{
    if (stored < 50)
        return DefaultProjectTreeWidth;
    return stored > 2000 ? 2000 : stored;
}

int BoundedProjectTreeWidth(int width)
{
    return width < 50 ? 50 : width > 2000 ? 2000 : width;
}
