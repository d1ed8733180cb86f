#pragma once
// The base of all layouts. A layout arranges its items in a rectangle of the window that
// owns it (the parent), which every query receives. It can hear signals through its own
// slot: an integer parameter becomes its tag.

#include "foundation/system/jobs/Signal.h"
#include "platform/Arrays.h"
#include "platform/Geometry.h"
#include "platform/Maps.h"
#include "ui/layout/DistanceDefinition.h"

#include <functional>
#include <memory>

class wxDC;
class wxWindow;

class CAbstractLayout
{
public:
    CAbstractLayout();
    virtual ~CAbstractLayout();
    CAbstractLayout(const CAbstractLayout&) = delete;
    CAbstractLayout& operator=(const CAbstractLayout&) = delete;

    virtual void OnSignal(CSignalParameter* pParameter);
    // The named interface for the id's decimal text, else the signal handler for its id.
    virtual CObject* GetInterface(int nId);
    // A new signal handler bound to this layout for its id, else null.
    virtual std::unique_ptr<CInterface> CreateInterface(int nId);
    // 0 when the name is unknown.
    virtual int RemoveInterface(const CString& name, int bDelete);
    // Given no object, removes the first entry without an object; 1 when one went.
    virtual int RemoveNullInterface(CObject* pObject);
    virtual void GetInterfaceNames(CStringArray* pNames) const;
    virtual void ForEachInterface(std::function<void(const CString& name, CObject* pObject)> visit) const;

    virtual int HasVisibleItem(wxWindow* pParent) const = 0;
    virtual int GetMaxHeight(wxWindow* pParent) const = 0;
    virtual int GetMaxWidth(wxWindow* pParent) const = 0;
    virtual int GetMinHeight(wxWindow* pParent) const = 0;
    virtual int GetMinWidth(wxWindow* pParent) const = 0;
    // Lays the items out in the rectangle, which the layout may change.
    virtual void SetGeometry(wxWindow* pParent, RECT* pRect) = 0;
    virtual int GetTag() const { return m_nTag; }
    virtual void SetTag(int nTag) { m_nTag = nTag; }
    virtual void SetMargins(int nLeft, int nTop, int nRight, int nBottom);
    virtual void DebugDraw(wxDC* pDC, int dx, int dy) const;

    CDistanceDefinition* GetMargins() { return &m_Margins; }
    const CDistanceDefinition& Margins() const { return m_Margins; }
    // The slot through which signals reach this layout; the emitter connects it.
    CSlot* GetSlot() { return &m_Slot; }

protected:
    // Interfaces by name, filled by the layout kinds that offer some; not owned.
    CMapStringToOb m_Interfaces;

private:
    class XSignalHandler : public ISignalHandler
    {
    public:
        explicit XSignalHandler(CAbstractLayout* pLayout);
        void OnSignal(CSlot* pSlot, CSignalParameter* pParameter) override;

    private:
        CAbstractLayout* m_pLayout;
    };

    XSignalHandler m_xSignalHandler;
    int m_nTag = 1;
    CSlot m_Slot;
    CDistanceDefinition m_Margins;
};
