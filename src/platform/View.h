#pragma once
// A view shows one document. The window layer derives its views from this and from
// its window classes; the document tells every view of a change through OnUpdate.

#include "platform/Object.h"
#include "platform/WinTypes.h"

class CDocument;

class CView : public CObject
{
    DECLARE_DYNAMIC(CView)
public:
    // A view still attached leaves its document's list.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Called once the view is attached and before it is first shown; the base treats
    // it as a change of everything.
    virtual void OnInitialUpdate();

protected:
    CView() = default;

    // pSender is the view that made the change (or null), lHint and pHint say what
    // changed; both are the sender's business.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) = 0;

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
