#include "folders/OrdnerFormTab.h"

namespace
{
// Read and written on the user-interface thread only.
int g_OrdnerFormTab = 0;
} // namespace

int GetOrdnerFormTab()
{
    return g_OrdnerFormTab;
}

void SetOrdnerFormTab(int page)
{
    g_OrdnerFormTab = page;
}
