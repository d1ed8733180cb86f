#include "model/TreeModelShell.h"

namespace
{
ITreeModelShell* g_shell = nullptr;
} // namespace

void SetTreeModelShell(ITreeModelShell* shell)
{
    g_shell = shell;
}

ITreeModelShell* GetTreeModelShell()
{
    return g_shell;
}
