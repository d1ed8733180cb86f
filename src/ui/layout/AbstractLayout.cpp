/*
 * Keeps what every layout shares: a tag, margins, a table of named interfaces and a slot whose
 * handler passes signals on to OnSignal. That call is virtual, so a derived layout can react in
 * its own way. Interface lookups ask the table first and fall back on the built-in handler.
 */
#include "ui/layout/AbstractLayout.h"

#include "ui/layout/IntegerSignalParameter.h"

CAbstractLayout::XSignalHandler::XSignalHandler(CAbstractLayout* pLayout)
    : ISignalHandler([pLayout](int nId) { return pLayout->GetInterface(nId); }), m_pLayout(pLayout)
{
}

void CAbstractLayout::XSignalHandler::OnSignal(CSlot*, CSignalParameter* pParameter)
{
    m_pLayout->OnSignal(pParameter);
}

CAbstractLayout::CAbstractLayout() : m_xSignalHandler(this)
{
    // The handler is declared before the slot, so it is built first and outlives the slot that
    // holds its address; keep that member order.
    m_Slot.SetHandler(&m_xSignalHandler);
}

CAbstractLayout::~CAbstractLayout() = default;

void CAbstractLayout::OnSignal(CSignalParameter* pParameter)
{
    // A null parameter or one of another type leaves the tag as it was, since the cast gives null
    // for both.
    if (const auto* pInteger = dynamic_cast<const CIntegerSignalParameter*>(pParameter))
        m_nTag = pInteger->GetValue();
}

CObject* CAbstractLayout::GetInterface(int nId)
{
    CString name;
    name.Format(L"%d", nId);
    CObject* pObject = nullptr;
    // An entry that is found ends the search even when its object is null; the handler is not
    // tried then.
    if (m_Interfaces.Lookup(name, pObject))
        return pObject;
    if (nId == ISignalHandler::GetInterfaceNumber())
        return &m_xSignalHandler;
    return nullptr;
}

std::unique_ptr<CInterface> CAbstractLayout::CreateInterface(int nId)
{
    // The new handler keeps a plain pointer to this layout and must not be used after the layout
    // is gone.
    if (nId == ISignalHandler::GetInterfaceNumber())
        return std::make_unique<XSignalHandler>(this);
    return nullptr;
}

int CAbstractLayout::RemoveInterface(const CString& name, int bDelete)
{
    CObject* pObject = nullptr;
    if (!m_Interfaces.Lookup(name, pObject))
        return 0;
    // With bDelete at 0 the object stays alive and only its name goes.
    if (bDelete)
        delete pObject;
    m_Interfaces.RemoveKey(name);
    return 1;
}

int CAbstractLayout::RemoveNullInterface(CObject* pObject)
{
    return pObject == nullptr ? RemoveFirstNullEntry(m_Interfaces) : 0;
}

void CAbstractLayout::GetInterfaceNames(CStringArray* pNames) const
{
    POSITION pos = m_Interfaces.GetStartPosition();
    while (pos != nullptr)
    {
        CString name;
        CObject* pEntry = nullptr;
        m_Interfaces.GetNextAssoc(pos, name, pEntry);
        pNames->Add(name);
    }
}

void CAbstractLayout::ForEachInterface(std::function<void(const CString& name, CObject* pObject)> visit) const
{
    POSITION pos = m_Interfaces.GetStartPosition();
    while (pos != nullptr)
    {
        CString name;
        CObject* pEntry = nullptr;
        m_Interfaces.GetNextAssoc(pos, name, pEntry);
        visit(name, pEntry);
    }
}

void CAbstractLayout::SetMargins(int nLeft, int nTop, int nRight, int nBottom)
{
    m_Margins.SetAll(nLeft, nTop, nRight, nBottom);
}

void CAbstractLayout::DebugDraw(wxDC*, int, int) const {}
