/*
 * Checks the registries that pass events about records and documents on to subscribers. A
 * subscription pairs a callback with a subscriber object, and the address of that object, turned
 * into text by PtrKeyStr, is the key under which it is replaced or removed. The registries are
 * shared by the whole program while the callbacks refer to local variables, so a test has to
 * remove its subscriptions before it ends.
 */
#include "../foundation/system/CStringPrinter.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "model/ObserverRegistries.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Needs no content, since a subscriber is known by its address alone.
class CSubscriber : public CObject
{
};
} // namespace

TEST(ObserverRegistries, ASecondSubscriptionReplacesTheFirst)
{
    CSubscriber subscriber;
    std::vector<std::string> calls;
    SubscribeEntryContentChanged([&](CTreeEntry*, CObject*) { calls.push_back("first"); }, &subscriber);
    // Same subscriber, hence same key: this callback takes the place of the first one instead of
    // joining it.
    SubscribeEntryContentChanged([&](CTreeEntry*, CObject*) { calls.push_back("second"); }, &subscriber);
    int records = 0;
    NotifyEntryContentChanged(
        [&](CTreeEntryNotify* pNotify, const CString& key)
        {
            // The registry may hold subscriptions of others, so only the one of this test is
            // counted.
            if (pNotify->GetSubscriber() == &subscriber)
            {
                ++records;
                EXPECT_EQ(key, PtrKeyStr(&subscriber));
            }
        });
    EXPECT_EQ(records, 1);
    CTreeEntry record;
    FireEntryContentChanged(&record);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // Answers 1 for a removed subscription. The callbacks write to the local vector, which must
    // not be reached after the test.
    EXPECT_EQ(UnsubscribeEntryContentChanged(PtrKeyStr(&subscriber)), 1);
}

TEST(ObserverRegistries, UnsubscribingAnUnknownKeyAnswersZero)
{
    CSubscriber subscriber;
    EXPECT_EQ(UnsubscribeEntryContentChanged(PtrKeyStr(&subscriber)), 0);
    EXPECT_EQ(UnsubscribeDocumentClosed(PtrKeyStr(&subscriber)), 0);
    EXPECT_EQ(UnsubscribeDocumentOpened(PtrKeyStr(&subscriber)), 0);
    // These two take the subscriber itself instead of its key, and a null or unknown one is simply
    // passed over.
    UnsubscribeEntryChanged(nullptr);
    UnsubscribeEntryDeleted(&subscriber);
}

TEST(ObserverRegistries, TheEntryRegistriesCallWithTheRecordAndNull)
{
    CSubscriber subscriber;
    struct Call
    {
        std::string registry;
        CTreeEntry* entry;
        CObject* object;
        // Lets whole lists of calls be compared, with registry, record and object together.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    auto recorder = [&](const char* registry) {
        // The returned callback outlives this call, so it copies the pointer to the name and keeps
        // a reference only to the list, which lives until the test ends.
        return [&calls, registry](CTreeEntry* e, CObject* o) { calls.push_back({registry, e, o}); };
    };
    SubscribeEntryChanged(recorder("changed"), &subscriber);
    SubscribeEntryDeleted(recorder("deleted"), &subscriber);
    SubscribeSelectionChanged(recorder("selection"), &subscriber);
    CTreeEntry record;
    FireEntryChanged(&record);
    FireEntryDeleted(&record);
    FireSelectionChanged(&record);
    UnsubscribeEntryChanged(&subscriber);
    UnsubscribeEntryDeleted(&subscriber);
    UnsubscribeSelectionChanged(&subscriber);
    // Fired again after the removal: the list must stay at the three calls of the first round.
    FireEntryChanged(&record);
    FireEntryDeleted(&record);
    FireSelectionChanged(&record);
    EXPECT_EQ(calls, (std::vector<Call>{{"changed", &record, nullptr},
                                        {"deleted", &record, nullptr},
                                        {"selection", &record, nullptr}}));
}

TEST(ObserverRegistries, TheDocumentRegistriesCallWithTheDocument)
{
    CTreeDocument documentObject;
    CTreeDocument* document = &documentObject;
    CSubscriber subscriber;
    std::vector<std::pair<std::string, CTreeDocument*>> calls;
    SubscribeDocumentClosed([&](CTreeDocument* d) { calls.emplace_back("closed", d); }, &subscriber);
    SubscribeDocumentOpened([&](CTreeDocument* d) { calls.emplace_back("opened", d); }, &subscriber);
    FireDocumentOpened(document);
    FireDocumentClosed(document);
    EXPECT_EQ(UnsubscribeDocumentClosed(PtrKeyStr(&subscriber)), 1);
    EXPECT_EQ(UnsubscribeDocumentOpened(PtrKeyStr(&subscriber)), 1);
    // Nobody is subscribed any more, so this must not add a third call.
    FireDocumentClosed(document);
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, CTreeDocument*>>{{"opened", document},
                                                                          {"closed", document}}));
}

// A subscriber that leaves while the registry is fired, taking another one with it,
// must not break the walk over the registry.
TEST(ObserverRegistries, SubscribersMayLeaveWhileTheRegistryIsFired)
{
    CSubscriber first;
    CSubscriber second;
    int secondCalls = 0;
    int firstCalls = 0;
    SubscribeEntryContentChanged(
        [&](CTreeEntry*, CObject*)
        {
            ++firstCalls;
            // The callback removes its own subscription while it is running, then that of a
            // subscriber whose turn is still to come. The walk must pass over the removed one,
            // which is why second is never called.
            UnsubscribeEntryContentChanged(PtrKeyStr(&first));
            UnsubscribeEntryContentChanged(PtrKeyStr(&second));
        },
        &first);
    SubscribeEntryContentChanged([&](CTreeEntry*, CObject*) { ++secondCalls; }, &second);
    CTreeEntry record;
    FireEntryContentChanged(&record);
    // Finds neither subscription, so firstCalls stays at 1.
    FireEntryContentChanged(&record);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}
