#include "forms/ChildListDeletion.h"

#include "foundation/system/jobs/JobDoDelete.h"
#include "model/TreeEntry.h"
#include "platform/Exceptions.h"

void DeleteChildList(CObArray*& pList)
{
    if (pList == nullptr)
        return;
    // The count is read again before each step: an observer may change the list.
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        CObject* pChild = pList->GetAt(i);
        // Told here and not in the destructor, where an exception would end the program.
        if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pChild))
        {
            try
            {
                pEntry->NotifyDestroyed();
            }
            catch (CException* e)
            {
                e->ReportError();
                e->Delete();
            }
        }
        pList->SetAt(i, nullptr);
        DeleteObjectGuarded(pChild);
    }
    CObArray* pDeleted = pList;
    pList = nullptr;
    DeleteObjectGuarded(pDeleted);
}
