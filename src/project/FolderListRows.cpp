/*
 * Keeps one receiver for the whole program in a function-local static and passes rows straight on,
 * storing none.
 */
#include "project/FolderListRows.h"

namespace
{
FolderListRowReceiver& Receiver()
{
    static FolderListRowReceiver receiver;
    return receiver;
}
} // namespace

void SetFolderListRowReceiver(FolderListRowReceiver receiver)
{
    Receiver() = std::move(receiver);
}

void AddFolderListRow(CTreeEntry* pEntry, const CString& nameChain)
{
    if (Receiver())
        Receiver()(pEntry, nameChain);
}
