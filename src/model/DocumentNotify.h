#pragma once
// One subscription to documents being entered or left: the callback and the object
// that subscribed.

#include "platform/Object.h"

#include <functional>

class CTreeDocument;

using DocumentCallback = std::function<void(CTreeDocument* pDocument)>;

class CDocumentNotify : public CObject
{
    DECLARE_DYNAMIC(CDocumentNotify)
public:
    CDocumentNotify(DocumentCallback callback, CObject* pSubscriber);

    virtual DocumentCallback GetCallback();
    virtual void SetCallback(DocumentCallback callback);
    // Not owned.
    virtual CObject* GetSubscriber();
    virtual void SetSubscriber(CObject* pSubscriber);

    // Calls the callback, when there is one.
    void Call(CTreeDocument* pDocument) const;

private:
    DocumentCallback m_Callback;
    CObject* m_pSubscriber;
};
