#pragma once
// One subscription to a change of records: the callback and the object that subscribed.

#include "platform/Object.h"

#include <functional>

class CTreeEntry;

using TreeEntryCallback = std::function<void(CTreeEntry* pEntry, CObject* pObject)>;

class CTreeEntryNotify : public CObject
{
    DECLARE_DYNAMIC(CTreeEntryNotify)
public:
    CTreeEntryNotify(TreeEntryCallback callback, CObject* pSubscriber);

    virtual TreeEntryCallback GetCallback();
    virtual void SetCallback(TreeEntryCallback callback);
    // Not owned.
    virtual CObject* GetSubscriber();
    virtual void SetSubscriber(CObject* pSubscriber);

    // Calls the callback, when there is one.
    void Call(CTreeEntry* pEntry, CObject* pObject) const;

private:
    TreeEntryCallback m_Callback;
    CObject* m_pSubscriber;
};
