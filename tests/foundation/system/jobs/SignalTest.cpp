/*
 * Checks how signals, slots and handlers behave when connections change, above all while an
 * emission is running. A signal calls its connected slots in the order of connection, a slot
 * passes the call to its handler, and the test receiver records the slot and the parameter. Some
 * tests use the receiver's callback to disconnect slots or destroy the signal from inside a call;
 * the records then show who was still reached.
 */
#include "foundation/system/jobs/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// A receiver with one slot per signal; it records which slot each call came through.
class CReceiver
{
public:
    class CHandler : public ISignalHandler
    {
    public:
        // The function given to the base answers GetInterface: 77 yields the owner's m_answer,
        // other numbers yield null. It holds the owner by reference, which works because the
        // handler is a member of that owner.
        explicit CHandler(CReceiver& owner)
            : ISignalHandler([&owner](int n) { return n == 77 ? &owner.m_answer : nullptr; }), m_owner(owner)
        {
        }
        void OnSignal(CSlot* pSlot, CSignalParameter* pParameter) override
        {
            m_owner.calls.push_back(pSlot);
            m_owner.parameters.push_back(pParameter);
            if (m_owner.onSignal)
                m_owner.onSignal(pSlot);
        }

    private:
        CReceiver& m_owner;
    };

    // Links both directions: the signal gets the slot, and the slot gets the signal as well as its
    // handler.
    void Connect(CSignal& signal, CSlot& slot)
    {
        signal.Connect(&slot);
        slot.SetHandler(&I_SignalHandler);
        slot.AddSignal(&signal);
    }

    class CAnswer : public CObject
    {
    } m_answer;
    CHandler I_SignalHandler{*this};
    std::vector<CSlot*> calls;
    std::vector<CSignalParameter*> parameters;
    std::function<void(CSlot*)> onSignal;
};
} // namespace

TEST(Signal, WithoutSlotsEmittingDoesNothing)
{
    CSignal signal;
    signal.Emit(nullptr);
}

TEST(Signal, ConnectingTwiceGivesOneCallPerEmission)
{
    CSignal signal;
    CSlot slot;
    CReceiver receiver;
    receiver.Connect(signal, slot);
    // The slot is already connected through the receiver; a second connection must not add another
    // entry.
    signal.Connect(&slot);
    CSignalParameter parameter;
    signal.Emit(&parameter);
    ASSERT_EQ(receiver.calls.size(), 1u);
    EXPECT_EQ(receiver.calls[0], &slot);
    EXPECT_EQ(receiver.parameters[0], &parameter);
}

TEST(Signal, SlotOnTwoSignalsStillHearsTheOtherAfterOneIsDestroyed)
{
    CSlot slot;
    CReceiver receiver;
    CSignal b;
    {
        CSignal a;
        receiver.Connect(a, slot);
        receiver.Connect(b, slot);
        a.Emit(nullptr);
        EXPECT_EQ(receiver.calls.size(), 1u);
    }
    // Signal a is gone, but b still has the slot, so the total rises from 1 to 2.
    b.Emit(nullptr);
    EXPECT_EQ(receiver.calls.size(), 2u);
}

TEST(Signal, DestroyedSlotIsNoLongerCalled)
{
    CSignal signal;
    CReceiver receiver;
    {
        CSlot slot;
        receiver.Connect(signal, slot);
        EXPECT_TRUE(signal.IsConnected(&slot));
    }
    signal.Emit(nullptr);
    EXPECT_TRUE(receiver.calls.empty());
}

TEST(Signal, HandlerThatDestroysTheEmittersOwnerEndsTheEmission)
{
    struct CControl
    {
        CSignal changed;
    };
    auto control = std::make_unique<CControl>();
    CReceiver first;
    CReceiver second;
    CSlot firstSlot;
    CSlot secondSlot;
    first.Connect(control->changed, firstSlot);
    second.Connect(control->changed, secondSlot);
    // This destroys the signal while its Emit is still on the stack. Emit has to notice that and
    // return without touching its members again.
    first.onSignal = [&](CSlot*) { control.reset(); };
    control->changed.Emit(nullptr);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_TRUE(second.calls.empty());
}

TEST(Signal, HandlerThatDisconnectsAnEarlierSlotSkipsNoLaterOne)
{
    CSignal signal;
    CReceiver receiver;
    CSlot slots[3];
    for (CSlot& slot : slots)
        receiver.Connect(signal, slot);
    receiver.onSignal = [&](CSlot* pSlot)
    {
        // In a plain list, removing slot 0 during the call of slot 1 moves slot 2 down to index 1.
        // A loop that simply counted on to index 2 would miss it.
        if (pSlot == &slots[1])
            signal.Disconnect(&slots[0]);
    };
    signal.Emit(nullptr);
    EXPECT_EQ(receiver.calls, (std::vector<CSlot*>{&slots[0], &slots[1], &slots[2]}));
}

TEST(Signal, SlotDisconnectedDuringTheEmissionIsSkipped)
{
    CSignal signal;
    CReceiver receiver;
    CSlot slots[3];
    for (CSlot& slot : slots)
        receiver.Connect(signal, slot);
    receiver.onSignal = [&](CSlot* pSlot)
    {
        // Slot 1 is still waiting for its call here, so a copy of the connections taken at the
        // start would not be enough.
        if (pSlot == &slots[0])
            signal.Disconnect(&slots[1]);
    };
    signal.Emit(nullptr);
    EXPECT_EQ(receiver.calls, (std::vector<CSlot*>{&slots[0], &slots[2]}));
}

TEST(Signal, HandlerCountsWithoutDyingAndAsksItsReceiver)
{
    CReceiver receiver;
    ISignalHandler& handler = receiver.I_SignalHandler;
    // The handler is a member of its receiver and must not be deleted by Release, so both calls
    // answer a constant 1.
    EXPECT_EQ(handler.AddRef(), 1u);
    EXPECT_EQ(handler.Release(), 1u);
    EXPECT_EQ(handler.Release(), 1u);
    EXPECT_EQ(handler.GetName(), CString(L"Interface"));
    EXPECT_EQ(handler.GetInterface(77), &receiver.m_answer);
    EXPECT_EQ(handler.GetInterface(78), nullptr);
}

TEST(InterfaceNumbers, SignalHandlerHoldsOneAndLaterKindsDrawTheNext)
{
    EXPECT_EQ(ISignalHandler::GetInterfaceNumber(), 1);
    // Other draws may have happened earlier in the process, so the test fixes just the lower bound
    // and the step of 1.
    const int first = DrawInterfaceNumber();
    const int second = DrawInterfaceNumber();
    EXPECT_GT(first, 1);
    EXPECT_EQ(second, first + 1);
}
