#pragma once
// Signals and slots: a control holds a CSignal, each window that listens holds a CSlot
// per control and a nested ISignalHandler. Emitting calls every connected slot's handler
// with that slot and a parameter that lives for the emission only. User-interface thread only.

#include "foundation/system/objects/Interface.h"

#include <functional>
#include <memory>
#include <vector>

class CSignal;
class CSlot;

class CSignalParameter
{
public:
    virtual ~CSignalParameter() = default;
};

class ISignalHandler : public CInterface
{
public:
    // The receiver's own interface lookup, asked by GetInterface; may be empty.
    explicit ISignalHandler(std::function<CObject*(int nInterface)> outerLookup = {});

    static int GetInterfaceNumber();

    // The handler lives and dies with its receiver: the count never deletes it.
    ULONG AddRef() override;
    ULONG Release() override;
    CObject* GetInterface(int nInterface) override;

    virtual void OnSignal(CSlot* pSlot, CSignalParameter* pParameter) = 0;

private:
    LONG m_nRefCount = 0;
    std::function<CObject*(int)> m_outerLookup;
};

class CSlot : public CObject
{
public:
    CSlot() = default;
    // Disconnects from every signal in its list.
    ~CSlot() override;

    virtual ISignalHandler* GetHandler() const { return m_pHandler; }
    void SetHandler(ISignalHandler* pHandler) { m_pHandler = pHandler; }
    // Records a signal it is connected to; a signal may be recorded more than once.
    void AddSignal(CSignal* pSignal) { m_signals.push_back(pSignal); }
    void RemoveSignal(CSignal* pSignal);

private:
    std::vector<CSignal*> m_signals;
    ISignalHandler* m_pHandler = nullptr;
};

class CSignal : public CObject
{
public:
    CSignal() = default;
    // Removes itself from the lists of its slots; the slots stay alive.
    ~CSignal() override;

    // Ignored for a slot that is connected already.
    virtual void Connect(CSlot* pSlot);
    // Calls the handlers of the slots connected when the emission starts, in order of
    // connection; a slot disconnected meanwhile is skipped, and the emission ends when
    // a handler destroys the signal.
    virtual void Emit(CSignalParameter* pParameter);
    virtual void Disconnect(CSlot* pSlot);

    bool IsConnected(const CSlot* pSlot) const;

private:
    std::vector<CSlot*> m_slots;
    // Set to false by the destructor, so a running emission notices.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
