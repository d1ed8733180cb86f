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

CTreeModelWaitCursor::CTreeModelWaitCursor() : m_shell(g_shell)
{
    if (m_shell != nullptr)
        m_shell->BeginWaitCursor();
}

CTreeModelWaitCursor::~CTreeModelWaitCursor()
{
    if (m_shell != nullptr)
        m_shell->EndWaitCursor();
}
