#include "project/ArchiveFormTab.h"

namespace
{
// Read and written on the user-interface thread only.
int g_ArchiveFormTab = 0;
} // namespace

int GetArchiveFormTab()
{
    return g_ArchiveFormTab;
}

void SetArchiveFormTab(int page)
{
    g_ArchiveFormTab = page;
}
