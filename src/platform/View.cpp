/*
 * Unhooks a destroyed view from its document and routes the first display through OnUpdate.
 */
#include "platform/View.h"

#include "platform/Document.h"

IMPLEMENT_DYNAMIC(CView, CObject)

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}
